// Track 5: the routes by gravity that keep a marble's speed, the flip and
// the inverted-only finish, the jump pads switched by layer and their jumps,
// the movers running to and fro, the arrangements, a marble still upright
// when the spots run out (it comes back inverted and is booked in the lap),
// and short seeded races that must finish.
#include <gtest/gtest.h>

#include "course_fixture.h"
#include "engine/physics/RigidBody.h"
#include "engine/time/PathFollower.h"
#include "game/RaceFlow.h"
#include "game/tracks/Track_5.h"

namespace {

using engine::Vec2;
using game::Track_5;
using Route = Track_5::Route;

struct Track5 : course_test::OnTrack<Track_5> {
    Track5() : OnTrack("5") {}
    Vec2 point(const std::string& name) const {
        return track->find_as<engine::Node2D>("TP_Positions/" + name)->global_position();
    }
    engine::Area* area(const std::string& path) const { return track->find_as<engine::Area>(path); }
    engine::Area* teleport(int n) const { return area("Teleports/" + std::to_string(n)); }
    engine::Color stored_tint(int n) const {
        return teleport(n)->find_as<engine::CollisionShape>("ColShape")->self_modulate();
    }
    game::CountryMarble* marble_with(std::size_t i, float gravity, Vec2 v = {120, -340}) const {
        game::CountryMarble* m = marble(i);
        m->set_gravity_scale(gravity);
        m->set_linear_velocity(v);
        return m;
    }
    // Takes the last spot of a normal lap at "6": the eliminating arrangement.
    void run_out_of_spots() {
        app->race().num_countries = app->race().countries_left = 10;
        app->race().spots_left = 1;
        teleport(6)->body_entered.emit(marble_with(40, -1));
        ASSERT_NE(track->arrangement(), game::Track::Arrangement::Enabled);
    }
};

TEST(CourseTrack5, RoutesByGravityKeepTheMarblesSpeed) {
    struct Case {
        int teleport;
        float gravity;
        const char* point;  // nullptr: not moved
    };
    const Case cases[] = {{1, 1, "1"}, {1, -1, nullptr}, {2, -1, "4"}, {2, 1, nullptr},
                          {3, 1, "2"}, {3, -1, nullptr}, {4, -1, "3"}, {4, 1, nullptr}};
    Track5 t;
    ASSERT_NE(t.track, nullptr);
    std::size_t i = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "teleport " << c.teleport << " gravity " << c.gravity);
        game::CountryMarble* m = t.marble_with(i++, c.gravity);
        t.teleport(c.teleport)->body_entered.emit(m);
        EXPECT_EQ(m->teleport, c.point != nullptr);
        if (c.point) {
            EXPECT_EQ(m->teleport_pos, t.point(c.point));
        }
        EXPECT_NEAR(m->linear_velocity().x, 120, 0.01);
        EXPECT_NEAR(m->linear_velocity().y, -340, 0.01);
        EXPECT_EQ(m->gravity_scale(), c.gravity);
    }
}

TEST(CourseTrack5, TheFlipOpensTheFinishWhichTakesOnlyInvertedMarbles) {
    Track5 t;
    for (int n = 1; n <= 6; ++n) EXPECT_EQ(t.teleport(n)->modulate(), t.stored_tint(n)) << n;
    EXPECT_NE(t.stored_tint(6), engine::colors::kLime);

    game::CountryMarble* m = t.marble_with(0, 1);
    t.teleport(5)->body_entered.emit(m);
    EXPECT_EQ(m->gravity_scale(), -1);
    EXPECT_EQ(m->collision_mask(), Track_5::kInvertedMask);
    EXPECT_FALSE(m->teleport);
    EXPECT_EQ(t.teleport(6)->modulate(), engine::colors::kLime);

    // An upright marble passes through the finish.
    const int spots = t.app->race().spots_left;
    game::CountryMarble* upright = t.marble_with(1, 1);
    t.teleport(6)->body_entered.emit(upright);
    EXPECT_EQ(t.app->race().spots_left, spots);
    EXPECT_FALSE(upright->teleport);

    // The inverted one is booked with every value given back.
    m->set_collision_layer(0);
    m->set_mass(1);
    m->set_friction(0);
    t.teleport(6)->body_entered.emit(m);
    EXPECT_EQ(t.app->race().spots_left, spots - 1);
    EXPECT_EQ(m->teleport_pos, t.p_marbles_tp());
    EXPECT_EQ(m->gravity_scale(), 1);
    EXPECT_EQ(m->collision_layer(), game::Track::kMarbleBits);
    EXPECT_EQ(m->collision_mask(), game::Track::kMarbleBits);
    EXPECT_EQ(m->mass(), game::Track::kMarbleMass);
    EXPECT_EQ(m->friction(), 1);

    // The next lap shows the finish's own colour again until the next flip.
    t.track->arrange(game::Track::Arrangement::Enabled);
    EXPECT_EQ(t.teleport(6)->modulate(), t.stored_tint(6));
}

TEST(CourseTrack5, SpotsGoneEveryTeleportBooksInvertedMarblesOnly) {
    struct Case {
        const char* what;
        bool final_lap;
        int spots;
        engine::Color tint;
    };
    for (const Case& c : {Case{"eliminating", false, 1, engine::colors::kRed},
                          Case{"final", true, 2, engine::colors::kLime}}) {
        SCOPED_TRACE(c.what);
        Track5 t;
        t.app->race().num_countries = t.app->race().countries_left = 10;
        t.app->race().final_lap = c.final_lap;
        t.app->race().spots_left = c.spots;
        t.teleport(6)->body_entered.emit(t.marble_with(0, -1));
        EXPECT_NE(t.track->arrangement(), game::Track::Arrangement::Enabled);
        for (std::size_t i = 0; i < t.track->teleport_count(); ++i) {
            EXPECT_EQ(t.track->route(i), Route::Finish) << i;
            EXPECT_EQ(t.track->teleport(i)->modulate(), c.tint) << i;
        }
        // The flip no longer turns anything round; routes no longer move.
        game::CountryMarble* upright = t.marble_with(1, 1);
        for (int n = 1; n <= 6; ++n) t.teleport(n)->body_entered.emit(upright);
        EXPECT_EQ(upright->gravity_scale(), 1);
        EXPECT_FALSE(upright->teleport);
        EXPECT_EQ(t.app->race().spots_left, c.spots - 1);
        // An inverted marble is booked at the first teleport it enters.
        game::CountryMarble* inverted = t.marble_with(2, -1);
        t.teleport(1)->body_entered.emit(inverted);
        EXPECT_EQ(t.app->race().spots_left, c.spots - 2);
        EXPECT_EQ(inverted->gravity_scale(), 1);
    }
}

// Once the spots are gone, an upright marble runs through every teleport; it
// drops into a pit, goes back through the start area's gravity changer and
// is booked on its way up the exit channel, inverted.
TEST(CourseTrack5, AMarbleUprightWhenTheSpotsRunOutComesBackInvertedAndIsBooked) {
    Track5 t;
    t.map()->check_stuck_marbles = true;  // the lap has started
    t.run_out_of_spots();
    const int spots = t.app->race().spots_left;
    game::CountryMarble* m = t.marble_with(3, 1, {0, 0});
    m->set_collision_mask(Track_5::kInvertedMask);  // it had been inverted before
    // On the left column's floor, above its first hole.
    m->request_move(t.map()->to_global({548, 690}));
    bool seen_inverted = false;
    for (int step = 0; step < 10 * 60 && t.app->race().spots_left == spots; ++step) {
        t.tree.step();
        seen_inverted = seen_inverted || m->gravity_scale() == -1;
    }
    EXPECT_TRUE(seen_inverted);
    EXPECT_EQ(t.app->race().spots_left, spots - 1);
}

TEST(CourseTrack5, JumpPadsSwitchByLayerEveryElevenSteps) {
    struct Case {
        std::uint32_t layer, next;
    };
    for (const Case& c :
         {Case{4, 0}, Case{0, 4}, Case{8, 16}, Case{16, 8}, Case{2, 2}, Case{12, 12}})
        EXPECT_EQ(Track_5::switched_layer(c.layer), c.next) << c.layer;

    Track5 t;
    engine::Area* first = t.area("JumpAreas/Pad1");
    engine::Area* second = t.area("JumpAreas/Pad4");
    ASSERT_EQ(first->collision_layer(), 4u);
    ASSERT_EQ(second->collision_layer(), 8u);
    engine::Area* other = t.area("JumpAreas/Pad2");
    other->set_collision_layer(2);
    t.track->delta_time = 0;
    const std::uint32_t expected_first[] = {4, 0, 4, 0}, expected_second[] = {8, 16, 8, 16};
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(first->collision_layer(), expected_first[round]);
        EXPECT_EQ(first->collision_mask(), expected_first[round]);
        EXPECT_EQ(second->collision_layer(), expected_second[round]);
        EXPECT_EQ(other->collision_layer(), 2u);
        t.tree.run_steps(11);
    }
}

TEST(CourseTrack5, JumpsGoUpAndRightOrMirroredForInvertedMarbles) {
    Track5 t;
    engine::Area* pad = t.area("JumpAreas/Pad1");
    for (int k = 0; k < 40; ++k) {
        const bool upright = k % 2 == 0;
        game::CountryMarble* m = t.marble_with(static_cast<std::size_t>(k), upright ? 1 : -1);
        pad->body_entered.emit(m);
        const Vec2 v = m->linear_velocity();
        const float sign = upright ? 1 : -1;
        EXPECT_GE(v.x * sign, 100);
        EXPECT_LE(v.x * sign, 400);
        EXPECT_GE(-v.y * sign, 200);
        EXPECT_LE(-v.y * sign, 600);
    }
}

TEST(CourseTrack5, MoversRunBackAndForthAndSpinnersTurnByTheirScale) {
    Track5 t;
    auto* up = t.track->find_as<engine::PathFollower>("PathsUp/Path1/Follower");
    auto* down = t.track->find_as<engine::PathFollower>("PathsDown/Path1/Follower");
    ASSERT_NE(up, nullptr);
    ASSERT_NE(down, nullptr);
    const double run = Track_5::path_dur;
    struct Stop {
        double at;  // s since attachment
        float up, down;
    };
    double now = 0;
    for (const Stop& s :
         {Stop{run / 2, 0.5f, 0.5f}, Stop{run, 1, 0}, Stop{run * 2, 0, 1}, Stop{run * 3, 1, 0}}) {
        t.run_seconds(s.at - now);
        now = s.at;
        SCOPED_TRACE(now);
        EXPECT_NEAR(up->unit_offset(), s.up, 0.02);
        EXPECT_NEAR(down->unit_offset(), s.down, 0.02);
    }
    // The mover's body follows by velocity, carried along its rail.
    auto* mover = up->find_as<engine::PhysicsBody>("Mover");
    EXPECT_LT(mover->global_position().distance_to(up->global_position()), 2.0f);

    for (const char* name : {"Spinner1", "Spinner2"}) {
        auto* spinner = t.track->find_as<engine::Node2D>(std::string("Spinners/") + name);
        auto* stick = spinner->find_as<engine::RigidBody>("Stick1");
        EXPECT_EQ(stick->inertia(), Track_5::kStickInertia);
        const float spin = spinner->scale() == Vec2{1, 1} ? Track_5::kSpin : -Track_5::kSpin;
        EXPECT_NEAR(stick->angular_velocity(), spin, 1e-3) << name;
    }
}

TEST(CourseTrack5, EntryAndCourseAreasChangeTheMarble) {
    Track5 t;
    game::CountryMarble* m = t.marble_with(0, -1, {30, -700});
    t.area("A_GravityChanger")->body_entered.emit(m);
    EXPECT_EQ(m->gravity_scale(), 1);
    EXPECT_EQ(m->linear_velocity(), (Vec2{Track_5::kEntrySpeed, -700}));

    t.area("A_NoSelfCollision")->body_entered.emit(m);
    EXPECT_EQ(m->collision_layer(), 0u);
    EXPECT_EQ(m->friction(), 0);
    t.area("A_MassChanger")->body_entered.emit(m);
    EXPECT_EQ(m->mass(), 1);

    t.area("FixStuck")->body_entered.emit(m);
    EXPECT_TRUE(m->teleport);
    EXPECT_EQ(m->teleport_pos, t.area("A_GravityChanger")->global_position());
    EXPECT_EQ(m->linear_velocity(), (Vec2{0, 0}));
}

}  // namespace
