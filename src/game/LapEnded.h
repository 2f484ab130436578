#pragma once

#include <string>
#include <vector>

#include "engine/core/Child.h"
#include "engine/time/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "game/RaceModel.h"
#include "game/TakesGameContext.h"

namespace game {

// The between-laps screen (a child of UI). Offers the next lap, a replay of
// the lap for a heart when the followed marble lost in it, and after the
// final lap the finale, the ranking copied for sharing, and the way back to
// the menu; each button asks the race flow (RaceFlow) and shows what it did.
class LapEnded : public engine::Control, public TakesGameContext {
public:
    explicit LapEnded(std::string name = "LapEnded");
    std::string_view type_name() const override { return "LapEnded"; }

    // Button handlers (each runs on release of its button).
    void next_lap();
    void replay_lap();
    void menu();
    void menu2();
    // Puts the final ranking on the device's clipboard (see results_text).
    void copy_results();
    // The final ranking as tab-separated text, a line a marble: place, code
    // and name in the current language. Empty before the race is over.
    std::string results_text() const;
    // The long-race heart was earned: the reward panel replaces the options.
    void show_reward();

    engine::Control* lap_options() const { return lap_options_; }
    engine::Button* b_next_lap() const { return b_next_lap_; }
    engine::Button* b_replay_lap() const { return b_replay_lap_; }
    engine::Button* b_menu() const { return b_menu_; }
    engine::Label* l_eliminated() const { return l_eliminated_; }
    engine::Control* reward() const { return reward_; }
    engine::Button* b_menu2() const { return b_menu2_; }
    engine::Button* b_copy_results() const { return b_copy_results_; }

    void ready() override;

private:
    void reload_game();
    // The screen over the ended lap: the next lap, or the replay offer when
    // the followed marble lost in it.
    void show_lap_end(const RaceModel::LapEnd& end);
    // After the final lap: the finale's button and the followed marble's place.
    void show_race_end();
    // In the finale: "Your marble: 4th of 44" when the followed marble is ranked.
    void show_final_place();
    // A draw's finale: the marble its rule picks, announced large.
    void show_draw_winner();

    engine::Child<engine::Control> lap_options_{this, "LapOptions"};
    engine::Child<engine::Button> b_next_lap_{this, "LapOptions/B_NextLap"};
    engine::Child<engine::Button> b_replay_lap_{this, "LapOptions/B_ReplayLap"};
    engine::Child<engine::Button> b_menu_{this, "LapOptions/B_Menu"};
    engine::Child<engine::Label> l_eliminated_{this, "LapOptions/L_Eliminated"};
    engine::Child<engine::Control> reward_{this, "Reward"};
    engine::Child<engine::Button> b_menu2_{this, "B_Menu2"};
    engine::Child<engine::Button> b_copy_results_{this, "LapOptions/B_CopyResults"};
    engine::Child<engine::Label> l_draw_winner_{this, "L_DrawWinner"};
    RaceModel::Connections model_links_;
};

}  // namespace game
