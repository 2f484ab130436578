// Track 9: the rings turn by velocity at their own speeds, the entry and the
// stuck-marble area put marbles into the hub, and once the spots are gone
// rings "1" and "3" fade and let marbles through; short races finish.
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "course_fixture.h"
#include "engine/physics/KinematicBody.h"
#include "engine/time/Tween.h"
#include "game/RaceFlow.h"
#include "game/RaceRunner.h"
#include "game/tracks/Track_9.h"

namespace {

using engine::Vec2;
using game::Track_9;

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

struct Track9 : course_test::OnTrack<Track_9> {
    Track9() : OnTrack("9") {}
    engine::Area* area(const std::string& name) const { return track->find_as<engine::Area>(name); }
    Vec2 hub() const { return area("A_GravityChanger")->global_position(); }
    void expect_teleports(engine::Color tint) const {
        for (engine::Area* tp : track->teleports()) EXPECT_EQ(tp->modulate(), tint) << tp->name();
    }
    // Whether ring `name` is solid for marbles, and its opacity.
    void expect_ring(const char* name, bool solid, float opacity) const {
        SCOPED_TRACE(name);
        engine::KinematicBody* ring = track->ring(name);
        ASSERT_NE(ring, nullptr);
        EXPECT_EQ(ring->collision_mask(), solid ? 2u : 0u);
        EXPECT_FLOAT_EQ(ring->modulate().a, opacity);
    }
};

TEST(CourseTrack9, EveryRingTurnsByVelocityAtItsOwnSpeed) {
    Track9 t;
    ASSERT_NE(t.track, nullptr);
    EXPECT_TRUE(t.track->missing_children().empty());
    // Negative turns counter-clockwise on screen; one whole turn per run.
    struct Case {
        const char* ring;
        float seconds_per_turn;
    };
    const Case cases[] = {{"1", -6.5f}, {"2", 9.0f}, {"3", -11.5f}, {"4", 14.0f}, {"5", -16.5f}};
    // Across the first run's end too, where ring "1" starts over.
    for (int step = 0; step < 420; ++step) {
        t.tree.step();
        if (step % 60 != 30) continue;
        for (const Case& k : cases) {
            SCOPED_TRACE(::testing::Message() << "ring " << k.ring << " step " << step);
            engine::KinematicBody* ring = t.track->ring(k.ring);
            ASSERT_NE(ring, nullptr);
            EXPECT_NEAR(ring->angular_velocity(), kTwoPi / k.seconds_per_turn, 1e-3f);
            EXPECT_EQ(ring->linear_velocity(), (Vec2{0, 0}));
        }
    }
    EXPECT_EQ(Track_9::turn_of("rim").seconds, 3.0);
}

TEST(CourseTrack9, EntryAndStuckMarblesGoToTheHub) {
    Track9 t;
    game::CountryMarble* m = t.marble(0);
    m->set_gravity_scale(-1);
    m->set_linear_velocity({30, -900});
    t.area("A_TrackTP")->body_entered.emit(m);
    EXPECT_TRUE(m->teleport);
    EXPECT_NEAR(m->teleport_pos.x, t.hub().x, 30.0f);
    EXPECT_EQ(m->teleport_pos.y, t.hub().y);
    EXPECT_EQ(m->linear_velocity(), (Vec2{0, 0}));

    m->set_linear_velocity({0, -40});
    t.area("A_GravityChanger")->body_entered.emit(m);
    EXPECT_EQ(m->gravity_scale(), 1);
    EXPECT_FLOAT_EQ(m->linear_velocity().x, 500);
    EXPECT_FLOAT_EQ(m->linear_velocity().y, -40);

    m->teleport = false;
    m->set_linear_velocity({200, 100});
    t.area("FixStuck")->body_entered.emit(m);
    EXPECT_TRUE(m->teleport);
    EXPECT_EQ(m->teleport_pos, t.hub());
    EXPECT_EQ(m->linear_velocity(), (Vec2{0, 0}));
}

TEST(CourseTrack9, ArrangementsFadeAndOpenRingsOneAndThree) {
    Track9 t;
    // Built enabled: lime teleports, every ring solid and opaque.
    EXPECT_EQ(t.track->arrangement(), game::Track::Arrangement::Enabled);
    t.expect_teleports(engine::colors::kLime);
    for (const char* ring : {"1", "2", "3", "4", "5"}) t.expect_ring(ring, true, 1.0f);

    // The last spot of a normal lap: the qualifier goes to the tunnel, the
    // teleports turn red and rings "1" and "3" open.
    t.app->race().num_countries = t.app->race().countries_left = 10;
    t.app->race().spots_left = 1;
    game::CountryMarble* m = t.marble(0);
    t.track->teleports().front()->body_entered.emit(m);
    EXPECT_EQ(t.app->race().spots_left, 0);
    EXPECT_EQ(m->teleport_pos, t.p_marbles_tp());
    EXPECT_NE(t.track->arrangement(), game::Track::Arrangement::Enabled);
    t.expect_teleports(engine::colors::kRed);
    t.expect_ring("1", false, 0.25f);
    t.expect_ring("3", false, 0.25f);
    for (const char* ring : {"2", "4", "5"}) t.expect_ring(ring, true, 1.0f);

    // The next lap starts from the track as built.
    t.track->arrange(game::Track::Arrangement::Enabled);
    EXPECT_EQ(t.track->arrangement(), game::Track::Arrangement::Enabled);
    t.expect_teleports(engine::colors::kLime);
    t.expect_ring("1", true, 1.0f);
    t.expect_ring("3", true, 1.0f);

    // The final lap keeps its lime teleports while the rings open.
    t.app->race().final_lap = true;
    t.app->race().spots_left = 2;
    t.track->teleports().back()->body_entered.emit(t.marble(1));
    EXPECT_NE(t.track->arrangement(), game::Track::Arrangement::Enabled);
    t.expect_teleports(engine::colors::kLime);
    t.expect_ring("1", false, 0.25f);
    t.expect_ring("3", false, 0.25f);
}

// With the rings held still, a marble dropped in the hub rests on ring "1";
// once the ring opens it falls through onto ring "2".
TEST(CourseTrack9, AnOpenedRingLetsMarblesThrough) {
    Track9 t;
    t.track->find_as<engine::Tween>("T_RotAnim")->stop();
    // Both gaps of ring "1" to the sides, ring "2" solid below the hub.
    t.track->ring("1")->set_rotation_degrees(90);
    // The map sends marbles on the course back to the tunnel between laps.
    t.map_area("A_FixMarblesPos")->set_collision_mask(0);
    t.tree.step();
    game::CountryMarble* m = t.marble(0);
    m->set_gravity_scale(1);
    m->set_linear_velocity({0, 0});
    m->request_move(t.hub() + Vec2{0, 50});  // below the entry's push
    auto depth = [&] { return m->global_position().y - t.hub().y; };
    t.run_seconds(1.5);
    EXPECT_NEAR(depth(), 115 - 8 - 9, 3.0f);  // on ring "1"'s inner side

    t.track->arrange(game::Track::Arrangement::Eliminating);
    t.run_seconds(1.5);
    EXPECT_NEAR(depth(), 185 - 8 - 9, 3.0f);  // on ring "2"'s
}

}  // namespace
