// Track 4: the spinning arms, the alternating entry and routing teleports
// with their labels and timers, the finish and its body changes, the
// eliminating and final arrangements, the stuck-marble areas, and short
// seeded races on the real course.
#include <gtest/gtest.h>

#include "course_fixture.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Label2D.h"
#include "engine/time/Timer.h"
#include "game/RaceFlow.h"
#include "game/RaceRunner.h"
#include "game/tracks/Track_4.h"

namespace {

using engine::Vec2;
using game::Track_4;
using Route = Track_4::Route;

struct Track4 : course_test::OnTrack<Track_4> {
    Track4() : OnTrack("4") {}
    Vec2 point(int n) const {
        return track->find_as<engine::Node2D>("TP_Positions/" + std::to_string(n))
            ->global_position();
    }
    engine::Area* area(const std::string& path) const { return track->find_as<engine::Area>(path); }
    engine::RigidBody* arm(int k) const {
        return track->find_as<engine::RigidBody>("Spinners/Spinner" + std::to_string(k) +
                                                 "/Stick1");
    }
    std::string label(int k) const {
        return track->find_as<engine::Label2D>("L_ISO" + std::to_string(k))->text();
    }
    engine::Timer* timer(int k) const {
        return track->find_as<engine::Timer>("Timer" + std::to_string(k));
    }
    // A marble running on the course: light and frictionless, as the entry leaves it.
    game::CountryMarble* runner(std::size_t i) const {
        game::CountryMarble* m = marble(i);
        m->set_mass(Track_4::kCourseMass);
        m->set_friction(Track_4::kCourseFriction);
        m->set_linear_velocity({120, -80});
        return m;
    }
    void expect_all(Route route, engine::Color tint) const {
        for (std::size_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(track->route(i), route);
            EXPECT_EQ(track->teleport(i)->modulate(), tint);
        }
    }
};

TEST(CourseTrack4, AttachedEnabledWithArmsTurningAtTheirSpeed) {
    Track4 t;
    ASSERT_NE(t.track, nullptr);
    EXPECT_TRUE(t.track->missing_children().empty());
    EXPECT_EQ(t.track->arrangement(), game::Track::Arrangement::Enabled);
    EXPECT_TRUE(t.track->tp_alternate_1 && t.track->tp_alternate_2 && t.track->tp_alternate_3);
    EXPECT_EQ(t.track->route(0), Route::Routing);
    EXPECT_EQ(t.track->route(1), Route::Routing);
    EXPECT_EQ(t.track->route(2), Route::Finish);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(t.track->teleport(i)->modulate(), engine::colors::kLime);
    Vec2 pivots[3];
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(t.arm(k)->inertia(), Track_4::kArmInertia) << k;
        pivots[k - 1] = t.arm(k)->global_position();
    }
    const float start = t.arm(1)->rotation();
    t.run_seconds(1);
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(t.arm(k)->angular_velocity(), Track_4::kArmSpeed, 1e-3f);
        // Pinned at its centre: it turns about its pivot and stays there.
        EXPECT_LT(t.arm(k)->global_position().distance_to(pivots[k - 1]), 0.5f);
    }
    EXPECT_NE(t.arm(1)->rotation(), start);
}

// Arrivals a step apart are let in at once (a burst waits its turn, as on
// Track 3): made light, alternating the two points, dropped in.
TEST(CourseTrack4, EntryMakesMarblesLightAndAlternatesItsTwoPoints) {
    Track4 t;
    engine::Area* entry = t.area("A_TrackTP");
    for (int k = 0; k < 4; ++k) {
        if (k > 0) t.tree.step();
        game::CountryMarble* m = t.marble(static_cast<std::size_t>(k));
        m->set_gravity_scale(-1);
        m->set_linear_velocity({0, -400});
        entry->body_entered.emit(m);
        SCOPED_TRACE(k);
        EXPECT_EQ(m->gravity_scale(), 1);
        EXPECT_EQ(m->mass(), Track_4::kCourseMass);
        EXPECT_EQ(m->friction(), Track_4::kCourseFriction);
        EXPECT_TRUE(m->teleport);
        EXPECT_EQ(m->teleport_pos, t.point(k % 2 == 0 ? 1 : 2));
        EXPECT_EQ(m->linear_velocity(), (Vec2{0, Track_4::kEntryDropSpeed}));
    }
}

// Teleports "1" and "2" each alternate their own pair of points, whatever
// the entry and the other one did in between, and show the marble's code.
TEST(CourseTrack4, RoutingTeleportsAlternateIndependentlyAndShowTheCode) {
    Track4 t;
    struct Pass {
        const char* area;  // where the marble goes through
        int point;         // where it is sent
        int label;         // the label showing its code (0: none)
    };
    const Pass passes[] = {{"Teleports/1", 3, 1}, {"A_TrackTP", 1, 0},   {"Teleports/2", 5, 2},
                           {"Teleports/1", 4, 1}, {"Teleports/1", 3, 1}, {"A_TrackTP", 2, 0},
                           {"Teleports/2", 6, 2}, {"Teleports/2", 5, 2}, {"Teleports/1", 4, 1}};
    std::size_t i = 0;
    for (const Pass& p : passes) {
        SCOPED_TRACE(::testing::Message() << "pass " << i << " through " << p.area);
        game::CountryMarble* m = t.runner(i++);
        const int spots = t.app->race().spots_left;
        t.area(p.area)->body_entered.emit(m);
        EXPECT_EQ(m->teleport_pos, t.point(p.point));
        const bool entry = p.label == 0;
        EXPECT_EQ(m->linear_velocity(), (Vec2{0, entry ? Track_4::kEntryDropSpeed : 0}));
        EXPECT_EQ(t.app->race().spots_left, spots);
        if (p.label) {
            EXPECT_EQ(t.label(p.label), m->code());
            EXPECT_FALSE(t.timer(p.label)->is_stopped());
        }
        t.tree.step();  // the next arrival at the entry is due
    }
    EXPECT_EQ(t.label(3), "");
}

// A label keeps the last code until its own timer runs out; a new marble
// through the same teleport replaces the code and restarts the timer.
TEST(CourseTrack4, LabelsClearWhenTheirOwnTimerRunsOut) {
    Track4 t;
    const double wait = t.timer(1)->wait_time();
    ASSERT_GT(wait, 0.5);
    ASSERT_EQ(t.timer(2)->wait_time(), wait);
    game::CountryMarble* first = t.runner(0);
    game::CountryMarble* second = t.runner(1);
    t.area("Teleports/1")->body_entered.emit(first);
    t.area("Teleports/2")->body_entered.emit(t.runner(2));
    t.run_seconds(wait / 2);
    t.area("Teleports/1")->body_entered.emit(second);
    EXPECT_EQ(t.label(1), second->code());
    t.run_seconds(wait / 2 + 0.1);
    EXPECT_EQ(t.label(2), "");              // its own timer ran out
    EXPECT_EQ(t.label(1), second->code());  // restarted half-way
    t.run_seconds(wait / 2);
    EXPECT_EQ(t.label(1), "");
}

TEST(CourseTrack4, FinishRestoresTheMarbleAndBooksIt) {
    Track4 t;
    game::CountryMarble* m = t.runner(0);
    const int spots = t.app->race().spots_left;
    t.area("Teleports/3")->body_entered.emit(m);
    EXPECT_EQ(t.app->race().spots_left, spots - 1);
    EXPECT_EQ(m->mass(), Track_4::kMarbleMass);
    EXPECT_EQ(m->friction(), Track_4::kMarbleFriction);
    EXPECT_EQ(m->teleport_pos, t.p_marbles_tp());  // qualified
    EXPECT_EQ(t.label(3), m->code());
    EXPECT_FALSE(t.timer(3)->is_stopped());
    EXPECT_EQ(t.track->arrangement(), game::Track::Arrangement::Enabled);
}

// The finish that takes the last spot qualifies its marble and switches to
// the eliminating arrangement; from then on teleports "1" and "2" finish
// too, and show their marbles on the finish line's label.
TEST(CourseTrack4, EliminatingAndFinalArrangements) {
    struct Case {
        const char* what;
        bool final_lap;
        int spots;
        engine::Color tint;
    };
    for (const Case& c : {Case{"eliminating", false, 1, engine::colors::kRed},
                          Case{"final", true, 2, engine::colors::kLime}}) {
        SCOPED_TRACE(c.what);
        Track4 t;
        t.app->race().num_countries = t.app->race().countries_left = 10;
        t.app->race().final_lap = c.final_lap;
        t.app->race().spots_left = c.spots;
        t.area("Teleports/3")->body_entered.emit(t.runner(0));
        EXPECT_NE(t.track->arrangement(), game::Track::Arrangement::Enabled);
        t.expect_all(Route::Finish, c.tint);

        game::CountryMarble* through_one = t.runner(1);
        const int spots = t.app->race().spots_left;
        t.area("Teleports/1")->body_entered.emit(through_one);
        EXPECT_EQ(t.app->race().spots_left, spots - 1);  // booked: a finish
        EXPECT_EQ(t.label(3), through_one->code());
        EXPECT_EQ(t.label(1), "");
        EXPECT_EQ(through_one->mass(), Track_4::kMarbleMass);
        EXPECT_NE(through_one->teleport_pos, t.point(3));
        EXPECT_NE(through_one->teleport_pos, t.point(4));
        t.expect_all(Route::Finish, c.tint);  // repeating the switch changes nothing

        // The next lap, or a replay, starts from the enabled arrangement.
        t.track->arrange(game::Track::Arrangement::Enabled);
        EXPECT_EQ(t.track->arrangement(), game::Track::Arrangement::Enabled);
        EXPECT_EQ(t.track->route(0), Route::Routing);
        EXPECT_EQ(t.track->route(1), Route::Routing);
        EXPECT_EQ(t.track->route(2), Route::Finish);
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(t.track->teleport(i)->modulate(), engine::colors::kLime);
    }
}

// Enabling inverts each alternation flag with an even chance, independently.
TEST(CourseTrack4, EnablingRandomisesEachFlagOnItsOwn) {
    Track4 t;
    int flips[3] = {};
    int together = 0;
    constexpr int kCalls = 400;
    for (int n = 0; n < kCalls; ++n) {
        const bool before[3] = {t.track->tp_alternate_1, t.track->tp_alternate_2,
                                t.track->tp_alternate_3};
        t.track->arrange(game::Track::Arrangement::Enabled);
        const bool flipped[3] = {t.track->tp_alternate_1 != before[0],
                                 t.track->tp_alternate_2 != before[1],
                                 t.track->tp_alternate_3 != before[2]};
        for (int f = 0; f < 3; ++f) flips[f] += flipped[f];
        together += flipped[0] == flipped[1] && flipped[1] == flipped[2];
    }
    for (int f = 0; f < 3; ++f) {
        EXPECT_GT(flips[f], kCalls * 4 / 10) << f;
        EXPECT_LT(flips[f], kCalls * 6 / 10) << f;
    }
    // Independent flags agree all three a quarter of the time.
    EXPECT_GT(together, kCalls * 3 / 20);
    EXPECT_LT(together, kCalls * 7 / 20);
}

// A stuck marble goes, at rest, 135 px below the pivot of its area's spinner,
// and falls from there past the arm into that spinner's teleport.
TEST(CourseTrack4, StuckMarblesDropBelowTheirArmIntoItsTeleport) {
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        Track4 t;
        game::CountryMarble* m = t.runner(0);
        t.area("FixStuck" + std::to_string(k))->body_entered.emit(m);
        const Vec2 below = t.arm(k)->global_position() + Vec2{0, Track_4::kUnstuckDrop};
        EXPECT_EQ(m->teleport_pos, below);
        EXPECT_EQ(m->linear_velocity(), (Vec2{0, 0}));

        bool reached = false;
        t.area("Teleports/" + std::to_string(k))->body_entered.connect([&](engine::PhysicsBody* b) {
            reached = reached || b == m;
        });
        t.map()->check_stuck_marbles = true;  // as while a lap runs: strays are not sent back
        for (int step = 0; step < 5 * 60 && !reached; ++step) t.tree.step();
        EXPECT_TRUE(reached);
    }
}

}  // namespace
