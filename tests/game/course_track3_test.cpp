// Track 3: the paddle ramps (their masses, pins and speeds), the entry's
// alternation, the teleports' sorting by side and by direction, the finish,
// the eliminating and final arrangements with the tints kept in each
// teleport's shape, and short races through the real course.
#include <gtest/gtest.h>

#include "course_fixture.h"
#include "engine/physics/PinJoint.h"
#include "engine/physics/RigidBody.h"
#include "game/RaceFlow.h"
#include "game/tracks/Track_3.h"

namespace {

using engine::Vec2;
using game::Track_3;
using Route = Track_3::Route;

struct Track3 : course_test::OnTrack<Track_3> {
    Track3() : OnTrack("3") {}
    Vec2 point(const std::string& name) const {
        return track->find_as<engine::Node2D>("TP_Positions/" + name)->global_position();
    }
    engine::Area* entry() const { return track->find_as<engine::Area>("A_TrackTP"); }
    engine::CollisionShape* col_shape(int n) const {
        return track->teleport(n)->find_as<engine::CollisionShape>("ColShape");
    }
    // Marble i on the course as the entry leaves it: light and frictionless.
    game::CountryMarble* course_marble(std::size_t i, Vec2 world, Vec2 velocity) const {
        game::CountryMarble* m = marble(i);
        m->set_mass(Track_3::kCourseMarbleMass);
        m->set_friction(0);
        m->set_global_position(world);
        m->set_linear_velocity(velocity);
        return m;
    }
    // The ramps of both banks, each with the speed its motor is given.
    std::vector<std::pair<engine::Node*, float>> ramps() const {
        std::vector<std::pair<engine::Node*, float>> out;
        for (const auto& [bank, speed] : {std::pair{"Ramps_Left", Track_3::kLeftMotorSpeed},
                                          std::pair{"Ramps_Right", -Track_3::kLeftMotorSpeed}})
            for (const auto& ramp : track->find(bank)->children())
                out.emplace_back(ramp.get(), speed);
        return out;
    }
};

TEST(CourseTrack3, RampsAreHeavyMotorsPinnedToTheWorldWithTwoSticksHungOnThem) {
    Track3 t;
    ASSERT_NE(t.track, nullptr);
    ASSERT_TRUE(t.track->missing_children().empty());
    const auto ramps = t.ramps();
    ASSERT_GE(ramps.size(), 4u);
    for (const auto& [ramp, speed] : ramps) {
        SCOPED_TRACE(ramp->path());
        auto* motor = ramp->find_as<engine::RigidBody>("Motor");
        EXPECT_EQ(motor->inertia(), Track_3::kMotorInertia);
        for (const char* part : {"Motor", "Stick1", "Stick2"})
            EXPECT_EQ(ramp->find_as<engine::RigidBody>(part)->mass(), Track_3::kRampPartMass)
                << part;
        // The motor hangs on the world; each stick on the motor.
        int on_world = 0, on_motor = 0;
        for (const auto& child : ramp->children()) {
            auto* pin = dynamic_cast<engine::PinJoint*>(child.get());
            if (!pin) continue;
            EXPECT_TRUE(pin->connected());
            on_world += pin->body_a() == motor && !pin->body_b();
            on_motor += pin->body_b() == motor;
        }
        EXPECT_EQ(on_world, 1);
        EXPECT_EQ(on_motor, 2);
    }
    // Every step the left bank turns clockwise, the right one the other way,
    // whatever the sticks and marbles do to them.
    t.run_seconds(2);
    for (const auto& [ramp, speed] : ramps) {
        auto* motor = ramp->find_as<engine::RigidBody>("Motor");
        EXPECT_NEAR(motor->angular_velocity(), speed, 1e-3) << ramp->path();
    }
}

// Arrivals are let in one a step, alternating between the top points and
// dropped in: a burst of them waits at the channel's top as it came (a
// marble reported twice waits once), instead of landing on one another.
TEST(CourseTrack3, ArrivalsAreLetInOneAStepAlternatingBetweenTheTopPoints) {
    Track3 t;
    t.map()->check_stuck_marbles = true;  // a lap has started: the map leaves the course alone
    std::vector<game::CountryMarble*> burst;
    for (std::size_t k = 0; k < 4; ++k) {
        game::CountryMarble* m = t.marble(k);
        m->set_gravity_scale(-1);
        m->set_linear_velocity({30, -400});
        t.entry()->body_entered.emit(m);
        burst.push_back(m);
    }
    t.entry()->body_entered.emit(burst[2]);
    // On the point, or on its way there.
    const auto let_in = [&](const game::CountryMarble* m, const char* point) {
        const auto near = [&](Vec2 at) { return (at - t.point(point)).length() < 25; };
        return near(m->global_position()) || (m->teleport && near(m->teleport_pos));
    };
    for (std::size_t k = 0; k < burst.size(); ++k) {
        SCOPED_TRACE(k);
        game::CountryMarble* m = burst[k];
        EXPECT_TRUE(let_in(m, k % 2 == 0 ? "1" : "8"));
        EXPECT_EQ(m->mass(), Track_3::kCourseMarbleMass);
        EXPECT_EQ(m->friction(), 0);
        EXPECT_EQ(m->gravity_scale(), 1);
        if (k == 0) {
            EXPECT_EQ(m->linear_velocity(), (Vec2{0, Track_3::kEntryDropSpeed}));
        }
        for (std::size_t later = k + 1; later < burst.size(); ++later) {
            EXPECT_EQ(burst[later]->gravity_scale(), -1) << later << " was let in early";
            EXPECT_FALSE(burst[later]->teleport) << later;
        }
        t.tree.step();
    }
}

TEST(CourseTrack3, TeleportsSortBySideOrByDirectionOfTravel) {
    Track3 t;
    struct Case {
        int teleport;
        float x, vx;
        const char* point;
    };
    // Exactly at the split goes right; at rest horizontally goes to the
    // higher-numbered point.
    const Case cases[] = {
        {1, 1109, -50, "1"}, {1, 1110, -50, "8"}, {1, 1111, 50, "8"}, {1, 700, 50, "1"},
        {2, 700, 5, "2"},    {2, 700, -5, "7"},   {2, 700, 0, "7"},   {3, 1200, 5, "3"},
        {3, 1200, -5, "6"},  {3, 1200, 0, "6"},   {4, 900, 80, "4"},  {4, 900, -80, "5"},
        {4, 900, 0, "5"},
    };
    std::size_t i = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "teleport " << c.teleport << " x " << c.x << " vx " << c.vx);
        ASSERT_EQ(t.track->route(c.teleport), Route::Own);
        game::CountryMarble* m = t.course_marble(i++, {c.x, -1500}, {c.vx, 300});
        const int spots = t.app->race().spots_left;
        t.track->teleport(c.teleport)->body_entered.emit(m);
        EXPECT_TRUE(m->teleport);
        EXPECT_EQ(m->teleport_pos, t.point(c.point));
        EXPECT_EQ(m->linear_velocity(), (Vec2{0, 0}));
        EXPECT_EQ(m->mass(), Track_3::kCourseMarbleMass);  // still on the course
        EXPECT_EQ(t.app->race().spots_left, spots);
    }
}

TEST(CourseTrack3, FinishGivesBackTheMarblesWeightAndGripAndBooksIt) {
    Track3 t;
    t.app->race().num_countries = t.app->race().countries_left = 10;
    t.app->race().spots_left = 5;
    game::CountryMarble* m = t.course_marble(0, {920, -1300}, {0, 200});
    t.track->teleport(5)->body_entered.emit(m);
    EXPECT_EQ(m->mass(), Track_3::kMarbleMass);
    EXPECT_EQ(m->friction(), Track_3::kMarbleFriction);
    EXPECT_EQ(t.app->race().spots_left, 4);
    EXPECT_EQ(m->teleport_pos, t.p_marbles_tp());  // qualified: back to the tunnel
    EXPECT_EQ(t.track->arrangement(), game::Track::Arrangement::Enabled);

    // A body that is no marble is not booked, but gets the same changes.
    auto* crate = dynamic_cast<engine::RigidBody*>(
        t.track->add_child(std::make_unique<engine::RigidBody>("Crate")));
    crate->set_mass(1);
    t.track->teleport(5)->body_entered.emit(crate);
    EXPECT_EQ(crate->mass(), Track_3::kMarbleMass);
    EXPECT_EQ(t.app->race().spots_left, 4);
}

TEST(CourseTrack3, ArrangementsRouteAndTintFromEachTeleportsShape) {
    Track3 t;
    // Enabled as built: every teleport on its own route, in its shape's tint.
    for (int n = 1; n <= Track_3::kTeleports; ++n) {
        EXPECT_EQ(t.track->route(n), Route::Own) << n;
        EXPECT_EQ(t.track->teleport(n)->modulate(), t.col_shape(n)->modulate()) << n;
    }
    EXPECT_EQ(t.col_shape(5)->modulate(), engine::colors::kLime);
    // Those that sort or finish change colour when they start to eliminate
    // ("1", which sends marbles back up, is red either way).
    for (int n = 2; n <= Track_3::kTeleports; ++n)
        EXPECT_NE(t.col_shape(n)->modulate(), t.col_shape(n)->self_modulate()) << n;

    // The finish that takes the last spot qualifies and switches every teleport
    // to a finish in its eliminating tint.
    t.app->race().num_countries = t.app->race().countries_left = 10;
    t.app->race().spots_left = 1;
    game::CountryMarble* last = t.course_marble(0, {920, -1300}, {0, 200});
    t.track->teleport(5)->body_entered.emit(last);
    EXPECT_EQ(last->teleport_pos, t.p_marbles_tp());
    EXPECT_NE(t.track->arrangement(), game::Track::Arrangement::Enabled);
    for (int n = 1; n <= Track_3::kTeleports; ++n) {
        EXPECT_EQ(t.track->route(n), Route::Finish) << n;
        EXPECT_EQ(t.track->teleport(n)->modulate(), t.col_shape(n)->self_modulate()) << n;
    }
    // A routing teleport now books the marble (eliminated) instead of sorting it.
    game::CountryMarble* late = t.course_marble(1, {700, -1300}, {40, 200});
    t.track->teleport(2)->body_entered.emit(late);
    EXPECT_EQ(t.app->race().spots_left, -1);
    EXPECT_EQ(late->mass(), Track_3::kMarbleMass);
    EXPECT_NE(late->teleport_pos, t.point("2"));

    // The next lap (or a replay) starts again from the enabled arrangement.
    t.track->arrange(game::Track::Arrangement::Enabled);
    EXPECT_EQ(t.track->arrangement(), game::Track::Arrangement::Enabled);
    for (int n = 1; n <= Track_3::kTeleports; ++n) {
        EXPECT_EQ(t.track->route(n), Route::Own) << n;
        EXPECT_EQ(t.track->teleport(n)->modulate(), t.col_shape(n)->modulate()) << n;
    }
}

TEST(CourseTrack3, FinalArrangementMakesEveryTeleportAFinishAndOnlyTheFirstLime) {
    Track3 t;
    t.app->race().num_countries = t.app->race().countries_left = 2;
    t.app->race().final_lap = true;
    t.app->race().spots_left = 2;
    t.track->teleport(5)->body_entered.emit(t.course_marble(0, {920, -1300}, {0, 200}));
    EXPECT_EQ(t.app->race().spots_left, 1);
    EXPECT_NE(t.track->arrangement(), game::Track::Arrangement::Enabled);
    for (int n = 1; n <= Track_3::kTeleports; ++n) EXPECT_EQ(t.track->route(n), Route::Finish);
    EXPECT_EQ(t.track->teleport(1)->modulate(), engine::colors::kLime);
    for (int n = 2; n <= Track_3::kTeleports; ++n)
        EXPECT_EQ(t.track->teleport(n)->modulate(), t.col_shape(n)->modulate()) << n;
}

TEST(CourseTrack3, EnablingSwapsTheNextEntrySideAboutEveryOtherTime) {
    Track3 t;
    EXPECT_TRUE(t.track->tp_alternate);  // the first marble of the first lap goes left
    int swaps = 0;
    constexpr int kCalls = 400;
    for (int k = 0; k < kCalls; ++k) {
        const bool before = t.track->tp_alternate;
        t.track->arrange(game::Track::Arrangement::Enabled);
        swaps += t.track->tp_alternate != before;
    }
    EXPECT_GT(swaps, kCalls * 4 / 10);
    EXPECT_LT(swaps, kCalls * 6 / 10);
}

}  // namespace
