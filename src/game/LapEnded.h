#pragma once

#include <string>
#include <vector>

#include "engine/time/Task.h"
#include "engine/ui/Control.h"
#include "game/RaceModel.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

class App;

// The between-laps screen (a child of UI). Offers the next lap, a replay of
// the lap for a heart when the followed marble lost in it, and after the
// final lap the finale and the way back to the menu. Keeps the lap's starting
// numbers and the bag of tracks still to be raced when random tracks are on.
class LapEnded : public engine::Control {
public:
    // Where the replay puts the marbles it re-creates, world px.
    static constexpr engine::Vec2 replay_followed_pos{405, -1118};
    static constexpr float replay_finalist_spacing = 20;
    static constexpr engine::Vec2 replay_drop_pos{1876, -2174};
    // Pause between two re-created eliminated marbles, s.
    static constexpr double replay_spawn_interval = 0.25;
    // Delay before the barrier opens: next lap and replay, s.
    static constexpr double next_lap_delay = 1.0;
    static constexpr double replay_delay = 3.0;
    // Laps from which a finished race earns a heart.
    static constexpr int long_race_laps = 10;

    explicit LapEnded(std::string name = "LapEnded");
    std::string_view type_name() const override { return "LapEnded"; }

    // Button handlers (each runs on release of its button).
    void next_lap();
    engine::Task replay_lap();
    void menu();
    void menu2();
    // The long-race heart: from 10 laps the reward panel replaces the options.
    void check_reward();
    // Swaps the map's track for the next id of the bag.
    void change_track();

    engine::Control* lap_options() const { return lap_options_; }
    engine::Button* b_next_lap() const { return b_next_lap_; }
    engine::Button* b_replay_lap() const { return b_replay_lap_; }
    engine::Button* b_menu() const { return b_menu_; }
    engine::Label* l_eliminated() const { return l_eliminated_; }
    engine::Control* reward() const { return reward_; }
    engine::Button* b_menu2() const { return b_menu2_; }

    engine::ChildDeclarations declared_children() const override;

    void ready() override;

private:
    App* app() const;
    void reload_game();
    // The screen over the ended lap: the next lap, or the replay offer when
    // the followed marble lost in it.
    void show_lap_end(const RaceModel::LapEnd& end);
    // After the final lap: the finale's button and the followed marble's place.
    void show_race_end();

    engine::Control* lap_options_ = nullptr;
    engine::Button* b_next_lap_ = nullptr;
    engine::Button* b_replay_lap_ = nullptr;
    engine::Button* b_menu_ = nullptr;
    engine::Label* l_eliminated_ = nullptr;
    engine::Control* reward_ = nullptr;
    engine::Button* b_menu2_ = nullptr;
    RaceModel::Connections model_links_;
};

}  // namespace game
