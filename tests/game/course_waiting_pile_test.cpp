// The field waiting behind the closed barrier rests frozen, out of the solver,
// and the barrier's opening releases all of it.
#include <gtest/gtest.h>

#include "engine/physics/PhysicsWorld.h"
#include "game/CountryMarble.h"
#include "game/MapTemplate.h"
#include "game/ParticipantPresets.h"
#include "race_fixture.h"

namespace {

TEST(CourseWaitingPile, QualifiersRestFrozenInTheTunnelUntilTheBarrierOpens) {
    race_test::Content content;
    game::GameOptions options;
    options.track = "1";
    const auto all = game::ParticipantPresets::load(content.resources()).preset_codes(0);
    options.participants.assign(all.begin(), all.begin() + 100);
    options.follow = options.participants.front();
    options.seed = 3;
    game::RaceRunner runner(options, content.services);
    ASSERT_TRUE(runner.launch()) << runner.error();
    game::App* app = runner.app();
    game::MapTemplate* map = app->map_template();
    ASSERT_NE(map, nullptr);
    engine::PhysicsWorld& physics = runner.tree().physics();
    const auto frozen = [&physics] {
        int n = 0;
        for (const engine::RigidBody* b : physics.rigid_bodies()) n += b->frozen() ? 1 : 0;
        return n;
    };

    // When each lap starts nothing is frozen any more: the field leaves as it rests.
    int lap_starts = 0, frozen_at_a_start = 0;
    app->race_model().lap_started.connect([&](int) {
        ++lap_starts;
        frozen_at_a_start += frozen();
    });
    int laps = 0;
    const auto outcome = runner.run([&](const game::RaceRunner::Lap& lap) -> bool {
        ++laps;
        SCOPED_TRACE(lap.lap);
        // The lap's qualifiers wait behind the closed barrier; those that have
        // come to rest are frozen, and nothing else is.
        EXPECT_TRUE(map->sb_startbarrier->visible());
        const int qualifiers = lap.marbles - lap.eliminated;
        int frozen_in_tunnel = 0;
        for (const engine::RigidBody* b : physics.rigid_bodies()) {
            if (!b->frozen()) continue;
            const auto* marble = dynamic_cast<const game::CountryMarble*>(b);
            if (!marble) {
                ADD_FAILURE() << "a frozen body that is no marble";
                continue;
            }
            EXPECT_TRUE(map->in_tunnel(b->global_position())) << marble->code();
            EXPECT_NE(marble->booked_step, game::RaceEntrant::kNeverBooked) << marble->code();
            ++frozen_in_tunnel;
        }
        EXPECT_GE(2 * frozen_in_tunnel, qualifiers)
            << frozen_in_tunnel << " of " << qualifiers << " qualifiers frozen";
        return laps < 3;
    });
    EXPECT_FALSE(outcome.stalled);
    EXPECT_EQ(laps, 3);
    EXPECT_EQ(lap_starts, 3);
    EXPECT_EQ(frozen_at_a_start, 0);
}

}  // namespace
