// Track 8: spinners and the elevator staircase, the pulsing jump and go
// areas, the entry and the areas that make riding marbles light, the finish
// route's body changes and the arrangements that turn the jump areas into
// finishes; short races finish.
#include <cmath>

#include <gtest/gtest.h>

#include "course_fixture.h"
#include "engine/physics/KinematicBody.h"
#include "engine/physics/RigidBody.h"
#include "engine/time/PathFollower.h"
#include "game/RaceFlow.h"
#include "game/RaceRunner.h"
#include "game/tracks/Track_8.h"

namespace {

using engine::Vec2;
using game::Track_8;
using Route = Track_8::Route;

struct Track8 : course_test::OnTrack<Track_8> {
    Track8() : OnTrack("8") {}
    engine::Area* area(const std::string& path) const { return track->find_as<engine::Area>(path); }
    engine::KinematicBody* elevator(int n) const {
        return track->find_as<engine::KinematicBody>("PathElevators/" + std::to_string(n) +
                                                     "/Follower/Elevator");
    }
    engine::Color sb_jump_tint() const {
        return track->find_as<engine::Node2D>("SB_Jump")->modulate();
    }
    void expect_teleports(engine::Color tint) const {
        for (engine::Area* tp : track->teleports()) EXPECT_EQ(tp->modulate(), tint) << tp->name();
    }
    void expect_jump_routes(Route route) const {
        for (const char* name : {"A_Jump_Right", "A_Jump_Left", "A_Jump_High"})
            EXPECT_EQ(track->route(name), route) << name;
    }
};

TEST(CourseTrack8, SpinnersTurnTheirWayWithAHugeInertia) {
    Track8 t;
    ASSERT_NE(t.track, nullptr);
    EXPECT_TRUE(t.track->missing_children().empty());
    engine::Node* spinners = t.track->find("Spinners");
    ASSERT_NE(spinners, nullptr);
    ASSERT_GE(spinners->child_count(), 2u);
    t.tree.run_steps(30);
    for (const auto& spinner : spinners->children()) {
        SCOPED_TRACE(spinner->name());
        auto* stick = spinner->find_as<engine::RigidBody>("Stick1");
        ASSERT_NE(stick, nullptr);
        EXPECT_EQ(stick->inertia(), 1e10f);
        const bool right = spinner->name().find("Right") != std::string::npos;
        EXPECT_FLOAT_EQ(stick->angular_velocity(), right ? 3.0f : -3.0f);
    }
}

// The elevators make a staircase only if every step moves against both its
// neighbours, across the middle where the second six run the other way
// round; and they move by velocity, so that they lift what stands on them.
TEST(CourseTrack8, NeighbouringElevatorsRunHalfATurnApart) {
    Track8 t;
    for (int n = 1; n <= 12; ++n) {
        auto* f = t.track->find_as<engine::PathFollower>("PathElevators/" + std::to_string(n) +
                                                         "/Follower");
        ASSERT_NE(f, nullptr) << n;
        ASSERT_NE(t.elevator(n), nullptr) << n;
        EXPECT_TRUE(t.elevator(n)->animated()) << n;
    }
    // A quarter and three quarters into the run, away from the turns.
    for (int steps : {15, 45, 75}) {
        t.tree.run_steps(steps == 15 ? 15 : 30);
        for (int n = 1; n < 12; ++n) {
            SCOPED_TRACE(::testing::Message()
                         << "step " << steps << ", elevators " << n << " and " << n + 1);
            const float a = t.elevator(n)->linear_velocity().y;
            const float b = t.elevator(n + 1)->linear_velocity().y;
            EXPECT_GT(std::abs(a), 50.0f);
            EXPECT_LT(a * b, 0.0f);
        }
    }
    // One whole turn of the path each run of 2 s, over and over.
    const float start =
        t.track->find_as<engine::PathFollower>("PathElevators/1/Follower")->unit_offset();
    t.tree.run_steps(240);
    EXPECT_NEAR(t.track->find_as<engine::PathFollower>("PathElevators/1/Follower")->unit_offset(),
                start, 1e-3f);
}

TEST(CourseTrack8, PulsingAreasSwitchEverySixStepsToTheOtherLayer) {
    Track8 t;
    struct Case {
        const char* area;
        std::uint32_t before, after;
    };
    const Case cases[] = {{"JumpAreas/A_Jump_Right", 4, 0},
                          {"JumpAreas/A_Jump_High", 0, 4},
                          {"GoLeftAreas/A_GoLeft1", 7, 4},
                          {"GoRightAreas/A_GoRight1", 4, 0}};
    for (const Case& k : cases) {
        t.area(k.area)->set_collision_layer(k.before);
        t.area(k.area)->set_collision_mask(k.before);
    }
    t.tree.run_steps(5);  // not yet
    for (const Case& k : cases) EXPECT_EQ(t.area(k.area)->collision_layer(), k.before) << k.area;
    t.tree.run_steps(1);  // the sixth step
    for (const Case& k : cases) {
        SCOPED_TRACE(k.area);
        EXPECT_EQ(t.area(k.area)->collision_layer(), k.after);
        EXPECT_EQ(t.area(k.area)->collision_mask(), k.after);
    }
    t.tree.run_steps(6);
    for (const Case& k : cases) {
        const std::uint32_t back = k.after == 4 ? 0 : 4;
        EXPECT_EQ(t.area(k.area)->collision_layer(), back) << k.area;
    }
}

TEST(CourseTrack8, JumpAndGoAreasFireMarblesWithinTheirRanges) {
    Track8 t;
    struct Case {
        const char* area;
        Vec2 lo, hi;  // the velocity afterwards, component by component
    };
    const Vec2 before{30, 120};
    const Case cases[] = {{"JumpAreas/A_Jump_Right", {100, -600}, {400, -300}},
                          {"JumpAreas/A_Jump_Left", {-200, -600}, {-50, -300}},
                          {"JumpAreas/A_Jump_High", {30, -1400}, {30, -1400}},
                          {"GoRightAreas/A_GoRight1", {200, 120}, {400, 120}},
                          {"GoRightAreas/A_GoRight2", {350, 120}, {500, 120}},
                          {"GoLeftAreas/A_GoLeft1", {-400, 120}, {-100, 120}}};
    game::CountryMarble* m = t.marble(0);
    const int spots = t.app->race().spots_left;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.area);
        Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
        for (int i = 0; i < 100; ++i) {
            t.track->arrange(game::Track::Arrangement::Enabled);  // a new lap: no floor jumps yet
            m->set_linear_velocity(before);
            t.area(k.area)->body_entered.emit(m);
            const Vec2 v = m->linear_velocity();
            lo = {std::min(lo.x, v.x), std::min(lo.y, v.y)};
            hi = {std::max(hi.x, v.x), std::max(hi.y, v.y)};
        }
        EXPECT_GE(lo.x, k.lo.x - 0.01f);
        EXPECT_GE(lo.y, k.lo.y - 0.01f);
        EXPECT_LE(hi.x, k.hi.x + 0.01f);
        EXPECT_LE(hi.y, k.hi.y + 0.01f);
        // Drawn across the range, not stuck at one end.
        EXPECT_GE(hi.x - lo.x, 0.7f * (k.hi.x - k.lo.x));
        EXPECT_GE(hi.y - lo.y, 0.7f * (k.hi.y - k.lo.y));
    }
    EXPECT_EQ(t.app->race().spots_left, spots);  // nothing was booked
}

// The floor's two jumps fire a marble twice a lap each way round; after
// that they send it on towards the lower finish, and the next lap counts
// afresh.
TEST(CourseTrack8, TheFloorJumpsLetAMarbleGoOnAfterTwoJumps) {
    Track8 t;
    game::CountryMarble* m = t.marble(0);
    const Vec2 before{30, 120};
    const auto fire = [&](const char* area) {
        m->set_linear_velocity(before);
        t.area(area)->body_entered.emit(m);
        return m->linear_velocity();
    };
    EXPECT_LT(fire("JumpAreas/A_Jump_High").y, -1000);
    EXPECT_LT(fire("JumpAreas/A_Jump_Left").x, 0);
    for (const char* area : {"JumpAreas/A_Jump_Left", "JumpAreas/A_Jump_High"}) {
        SCOPED_TRACE(area);
        const Vec2 v = fire(area);
        EXPECT_GE(v.x, Track_8::kGoRightFloor.lo);
        EXPECT_LE(v.x, Track_8::kGoRightFloor.hi);
        EXPECT_NEAR(v.y, before.y, 0.01f);
    }
    // The top jump into the upper finish is not counted.
    EXPECT_LT(fire("JumpAreas/A_Jump_Right").y, 0);
    t.track->arrange(game::Track::Arrangement::Enabled);
    EXPECT_LT(fire("JumpAreas/A_Jump_Left").x, 0);
}

TEST(CourseTrack8, EntryMakesMarblesLightForTheRideAndFinishesRestoreThem) {
    Track8 t;
    game::CountryMarble* m = t.marble(0);
    const Vec2 start = t.area("A_GravityChanger")->global_position();
    m->set_gravity_scale(-1);
    t.area("A_TrackTP")->body_entered.emit(m);
    EXPECT_EQ(m->teleport_pos, start);
    m->set_linear_velocity({0, -300});
    t.area("A_GravityChanger")->body_entered.emit(m);
    EXPECT_EQ(m->gravity_scale(), 1);
    EXPECT_EQ(m->linear_velocity(), (Vec2{500, -300}));

    t.area("A_MassChanger")->body_entered.emit(m);
    EXPECT_EQ(m->mass(), 1);
    EXPECT_EQ(m->collision_layer(), 0u);
    EXPECT_EQ(m->collision_mask(), 7u);  // still meets the course, not the others
    t.area("A_SelfCollision")->body_entered.emit(m);
    EXPECT_EQ(m->collision_layer(), 7u);
    EXPECT_EQ(m->mass(), 1);

    m->teleport = false;
    m->set_linear_velocity({80, 80});
    t.area("FixStuck")->body_entered.emit(m);
    EXPECT_TRUE(m->teleport);
    EXPECT_EQ(m->teleport_pos, start);
    EXPECT_EQ(m->linear_velocity(), (Vec2{0, 0}));

    // A finish gives back the standard mass, layer and friction.
    m->set_mass(1);
    m->set_collision_layer(0);
    m->set_friction(0.2f);
    const int spots = t.app->race().spots_left;
    t.track->teleports().front()->body_entered.emit(m);
    EXPECT_EQ(t.app->race().spots_left, spots - 1);
    EXPECT_EQ(m->mass(), 65535);
    EXPECT_EQ(m->collision_layer(), 7u);
    EXPECT_EQ(m->friction(), 1);
    EXPECT_EQ(m->teleport_pos, t.p_marbles_tp());
}

TEST(CourseTrack8, OnceTheSpotsAreGoneTheJumpAreasFinish) {
    Track8 t;
    // Built enabled.
    t.expect_teleports(engine::colors::kLime);
    EXPECT_EQ(t.sb_jump_tint(), engine::colors::kCyan);
    t.expect_jump_routes(Route::Jump);

    // The last spot of a normal lap.
    t.app->race().num_countries = t.app->race().countries_left = 10;
    t.app->race().spots_left = 1;
    t.track->teleports().back()->body_entered.emit(t.marble(0));
    EXPECT_EQ(t.app->race().spots_left, 0);
    EXPECT_NE(t.track->arrangement(), game::Track::Arrangement::Enabled);
    t.expect_teleports(engine::colors::kRed);
    EXPECT_EQ(t.sb_jump_tint(), engine::colors::kRed);
    t.expect_jump_routes(Route::Finish);

    // A marble reaching a jump pad now is booked and restored, not fired.
    game::CountryMarble* m = t.marble(1);
    m->set_mass(1);
    m->set_collision_layer(0);
    m->set_linear_velocity({20, 20});
    t.area("JumpAreas/A_Jump_High")->body_entered.emit(m);
    EXPECT_EQ(t.app->race().spots_left, -1);
    EXPECT_EQ(m->mass(), 65535);
    EXPECT_EQ(m->collision_layer(), 7u);
    EXPECT_NEAR(m->linear_velocity().y, 20, 0.01f);

    // The next lap: jumps again.
    t.track->arrange(game::Track::Arrangement::Enabled);
    EXPECT_EQ(t.track->arrangement(), game::Track::Arrangement::Enabled);
    t.expect_teleports(engine::colors::kLime);
    EXPECT_EQ(t.sb_jump_tint(), engine::colors::kCyan);
    t.expect_jump_routes(Route::Jump);

    // The final lap: teleports keep lime, the ramp turns lime, pads finish.
    t.app->race().final_lap = true;
    t.app->race().spots_left = 2;
    t.area("JumpAreas/A_Jump_Right")->body_entered.emit(t.marble(2));
    EXPECT_EQ(t.app->race().spots_left, 2);  // still jumping: this was no finish
    t.track->teleports().front()->body_entered.emit(t.marble(2));
    EXPECT_EQ(t.app->race().spots_left, 1);
    t.expect_teleports(engine::colors::kLime);
    EXPECT_EQ(t.sb_jump_tint(), engine::colors::kLime);
    t.expect_jump_routes(Route::Finish);
    t.area("JumpAreas/A_Jump_Right")->body_entered.emit(t.marble(3));
    EXPECT_EQ(t.app->race().spots_left, 0);
}

}  // namespace
