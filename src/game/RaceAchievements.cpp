/*
 * Listens to two events of the race model and unlocks achievements from the race state at that
 * moment. A booked finish can unlock the two that depend on a single lap, while the start of the
 * finale settles those for the final place. The games service is looked up anew on each event, and
 * without one the event is passed over.
 */
#include "game/RaceAchievements.h"

#include "game/App.h"
#include "game/GameServices.h"
#include "game/RaceModel.h"

namespace game {
namespace {

// A field of every country.
constexpr int kFullField = 197;

}  // namespace

RaceAchievements::RaceAchievements(App& app) : app_(app) {
    RaceModel& model = app.race_model();
    model.finish_booked.connect([this](const RaceModel::Finish& f) {
        GameServices* gs = app_.game_services();
        const RaceState& race = app_.race();
        if (!gs || !f.followed || race.num_countries < kFullField) return;
        // The same place as in the lap before.
        if (f.trend == "right") gs->unlock_achievement(gs->a_odds);
        if (f.eliminated && race.current_lap == 1) gs->unlock_achievement(gs->a_unlucky);
    });
    model.finale_started.connect([this] {
        GameServices* gs = app_.game_services();
        if (!gs) return;
        // Unlocked ahead of the field check, so a race with fewer than 197 countries earns it too.
        gs->unlock_achievement(gs->a_quandrel);
        const RaceState& race = app_.race();
        if (race.num_countries < kFullField) return;
        const int place = race.player_result;
        // The tiers add up: place 3 unlocks top 100, top 50, top 10 and bronze, place 60 only top
        // 100.
        if (place <= 100) {
            gs->unlock_achievement(gs->a_top100);
            if (place <= 50) {
                gs->unlock_achievement(gs->a_top50);
                if (place <= 10) gs->unlock_achievement(gs->a_top10);
            }
        }
        if (place == 3) gs->unlock_achievement(gs->a_bronze);
        if (place == 2) gs->unlock_achievement(gs->a_silver);
        if (place == 1) gs->unlock_achievement(gs->a_gold);
    });
}

}  // namespace game
