// Track 7: the spinner banks in alternate directions and their speeds, the
// slow-down zone's pull per arrangement, the 31 entry points that arrivals and
// returns share in turn, the finish's body changes, and short seeded races
// that must finish.
#include <cmath>

#include <gtest/gtest.h>

#include "course_fixture.h"
#include "engine/physics/RigidBody.h"
#include "game/RaceFlow.h"
#include "game/tracks/Track_7.h"

namespace {

using engine::Vec2;
using game::Track_7;
using Route = Track_7::Route;

struct Track7 : course_test::OnGateRowTrack<Track_7> {
    Track7() : OnGateRowTrack("7") {}
    engine::Area* slow_down() const { return track->find_as<engine::Area>("A_SlowDown"); }
    // After a step, every spinner turns as its bank does at speed s.
    void expect_spinners(int s) {
        tree.step();
        const auto& sticks = track->sticks();
        for (std::size_t i = 0; i < sticks.size(); ++i)
            EXPECT_NEAR(sticks[i]->angular_velocity(), Track_7::spin_of(i, s), 1e-3) << i;
    }
};

TEST(CourseTrack7, BanksOfTenTurnInAlternateDirections) {
    struct Case {
        std::size_t spinner;  // position among the spinners, from 0
        int speed;
        float spin;
    };
    // 25 spinners: the first ten and the last five turn one way, 11 to 20 the other.
    const Case cases[] = {{0, 5, 5},  {9, 5, 5}, {10, 5, -5}, {19, 5, -5}, {20, 5, 5},
                          {24, 5, 5}, {0, 1, 1}, {10, 1, -1}, {24, 1, 1},  {30, 5, -5}};
    for (const Case& c : cases)
        EXPECT_EQ(Track_7::spin_of(c.spinner, c.speed), c.spin) << c.spinner << " at " << c.speed;
}

TEST(CourseTrack7, SpinnersArePinnedHeavyArmsThatNoLayerSees) {
    Track7 t;
    ASSERT_NE(t.track, nullptr);
    const auto& sticks = t.track->sticks();
    ASSERT_EQ(sticks.size(), 30u);
    for (const engine::RigidBody* stick : sticks) {
        EXPECT_EQ(stick->inertia(), Track_7::kStickInertia);
        EXPECT_EQ(stick->mass(), Track_7::kStickMass);
        EXPECT_EQ(stick->collision_layer(), 0u);
    }
    const Vec2 pivot = sticks[0]->global_position();
    t.run_seconds(1);
    t.expect_spinners(5);
    EXPECT_LT(sticks[0]->global_position().distance_to(pivot), 1.0f);  // held by its pin
}

TEST(CourseTrack7, SpotsGoneSlowTheSpinnersAndStrengthenThePull) {
    struct Case {
        const char* what;
        bool final_lap;
        int spots;  // before the finish
        engine::Color tint;
    };
    for (const Case& c :
         {Case{"the last spot of a normal lap", false, 1, engine::colors::kRed},
          Case{"the final lap's second to last finish", true, 2, engine::colors::kLime}}) {
        SCOPED_TRACE(c.what);
        Track7 t;
        t.expect_gates(engine::colors::kLime, Route::Return, engine::colors::kRed);
        EXPECT_EQ(t.slow_down()->gravity(), (Vec2{0, Track_7::kGentlePull}));
        EXPECT_TRUE(t.slow_down()->gravity_override());

        t.app->race().num_countries = t.app->race().countries_left = 10;
        t.app->race().final_lap = c.final_lap;
        t.app->race().spots_left = c.spots;
        game::CountryMarble* m = t.marble(0);
        m->set_mass(1);
        m->set_friction(0);
        t.gate("1")->body_entered.emit(m);
        EXPECT_EQ(t.app->race().spots_left, c.spots - 1);
        EXPECT_EQ(m->mass(), game::Track::kMarbleMass);
        EXPECT_EQ(m->friction(), 1);
        EXPECT_NE(t.track->arrangement(), game::Track::Arrangement::Enabled);
        t.expect_gates(c.tint, Route::Finish, c.tint);
        EXPECT_EQ(t.track->spinner_vel, Track_7::kSlowSpinners);
        EXPECT_EQ(t.track->spinner_vel2, Track_7::kSlowSpinners);
        EXPECT_EQ(t.slow_down()->gravity(), (Vec2{0, Track_7::kStrongPull}));
        t.expect_spinners(1);

        t.track->arrange(game::Track::Arrangement::Enabled);
        t.expect_gates(engine::colors::kLime, Route::Return, engine::colors::kRed);
        EXPECT_EQ(t.slow_down()->gravity(), (Vec2{0, Track_7::kGentlePull}));
        t.expect_spinners(5);
    }
}

TEST(CourseTrack7, ArrivalsAndReturnsTakeTheEntryPointsInTurn) {
    Track7 t;
    auto* entry = t.track->find_as<engine::Area>("A_TrackTP");
    ASSERT_NE(entry, nullptr);
    const int spots = t.app->race().spots_left;
    for (int k = 0; k < Track_7::kEntryPoints + 3; ++k) {
        SCOPED_TRACE(k);
        game::CountryMarble* m = t.marble(static_cast<std::size_t>(k));
        m->set_gravity_scale(-1);
        m->set_linear_velocity({40, -300});
        if (k % 3 != 2) {
            entry->body_entered.emit(m);
            EXPECT_EQ(m->gravity_scale(), 1);
            EXPECT_EQ(m->mass(), 1);
        } else {
            t.gate(k % 2 ? "2" : "9")->body_entered.emit(m);  // a red gate sends it round again
        }
        EXPECT_TRUE(m->teleport);
        EXPECT_EQ(m->teleport_pos, t.entry(k % Track_7::kEntryPoints + 1));
        EXPECT_EQ(m->linear_velocity(), (Vec2{0, 0}));
        if (k == 10)
            t.track->arrange(game::Track::Arrangement::Enabled);  // a new lap keeps the count
    }
    EXPECT_EQ(t.app->race().spots_left, spots);
}

// A marble that a red gate has sent round twice in a lap comes in above the
// finish from then on; the next lap counts afresh.
TEST(CourseTrack7, AfterTwoRoundsAMarbleComesInAboveTheFinish) {
    Track7 t;
    const engine::Vec2 above = t.track->find_as<engine::Node2D>("P_AboveFinish")->global_position();
    // Above the middle of the finish gate, below the forest.
    EXPECT_NEAR(above.x, (t.entry(1).x + t.entry(Track_7::kEntryPoints).x) / 2, 1);
    EXPECT_GT(above.y, t.entry(1).y + 600);
    game::CountryMarble* m = t.marble(0);
    const auto send_round = [&] {
        m->set_linear_velocity({40, 300});
        t.gate("3")->body_entered.emit(m);
        return m->teleport_pos;
    };
    EXPECT_NE(send_round(), above);
    EXPECT_NE(send_round(), above);
    EXPECT_EQ(send_round(), above);
    EXPECT_EQ(m->linear_velocity(), (Vec2{0, 0}));
    EXPECT_EQ(send_round(), above);
    t.track->arrange(game::Track::Arrangement::Enabled);
    EXPECT_NE(send_round(), above);
}

// Dropped there, a marble falls into the finish gate whatever the spinners'
// phase.
TEST(CourseTrack7, AMarbleComingInAboveTheFinishFallsIntoIt) {
    for (int phase = 0; phase < 8; ++phase) {
        SCOPED_TRACE(phase);
        Track7 t;
        t.map()->check_stuck_marbles = true;  // a lap has started: the map leaves the course alone
        const engine::Vec2 above =
            t.track->find_as<engine::Node2D>("P_AboveFinish")->global_position();
        game::CountryMarble* m = t.marble(0);
        std::string entered;
        for (const char* name : {"1", "2", "3", "4", "5", "6", "7", "8", "9"})
            t.gate(name)->body_entered.connect([&entered, m, name](engine::PhysicsBody* b) {
                if (b == m && entered.empty()) entered = name;
            });
        t.tree.run_steps(phase * 9);
        m->teleport = true;
        m->teleport_pos = above;
        m->set_linear_velocity({0, 0});
        for (int i = 0; i < 600 && entered.empty(); ++i) t.tree.step();
        EXPECT_EQ(entered, "1") << "the finish gate";
    }
}

}  // namespace
