#pragma once

#include <string>

#include "engine/core/Node.h"
#include "engine/core/Signal.h"
#include "engine/services/GamesService.h"
#include "engine/settings/WriteResult.h"
#include "game/TakesGameContext.h"

namespace game {

// The achievements wrapper of the game scene (a child of App): signs the
// player in when the scene is built and passes every report on to the
// platform's games service at once. Every report is also kept on this
// device (AchievementRecord, in the settings file), so that the game can
// list the achievements itself when the platform has no games service; without
// one, the service side of every operation does nothing.
class GameServices : public engine::Node, public engine::GamesListener, public TakesGameContext {
public:
    explicit GameServices(std::string name = "GameServices");
    ~GameServices() override;
    std::string_view type_name() const override { return "Node"; }

    // The games service, nullptr when the platform offers none.
    engine::GamesService* service = nullptr;

    // The achievement identifiers the service issued (config/services.cfg).
    std::string a_quandrel, a_top100, a_top50, a_top10, a_bronze, a_silver, a_gold;
    std::string a_shopping, a_collector, a_odds, a_unlucky;

    // The constant name of an identifier ("a_gold" ...), "" when unknown.
    std::string constant_name(const std::string& id) const;

    void sign_in();
    // Opens the service's achievements screen, or signs in again while the
    // player is signed out (the screen then stays closed).
    void show_achievements();
    void unlock_achievement(const std::string& achievement);
    void increment_achievement(const std::string& achievement, int step);
    // Steps that complete a_collector on this device: every subdivision marble.
    int collector_goal() const;
    // The device's copy of a report could not be written (the game tells
    // it as any failed write of the settings file).
    engine::Signal<const engine::WriteResult&> record_failed;

    void sign_in_succeeded(const std::string& account_id) override;
    void sign_in_failed(int error_code) override;
    void game_saved() override;
    void game_save_failed() override;

    void enter_tree() override;
    void ready() override;
    void exit_tree() override;

private:
    void load_ids();

    void stop_listening();
};

}  // namespace game
