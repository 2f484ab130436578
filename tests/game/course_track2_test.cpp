// Track 2: what each area does to a marble, the moving zones on their paths,
// the arrangements (tints, zones switched off) and the switch rule without a
// flag; a marble through the real course, and short seeded races.
#include <gtest/gtest.h>

#include "course_fixture.h"
#include "engine/time/PathFollower.h"
#include "game/RaceFlow.h"
#include "game/tracks/Track_2.h"

namespace {

using engine::Vec2;
using game::Track_2;

struct Track2 : course_test::OnTrack<Track_2> {
    Track2() : OnTrack("2") {
        map()->check_stuck_marbles = true;  // laps have started: the map leaves the course alone
    }
    engine::Area* area(const std::string& name) const { return track->find_as<engine::Area>(name); }
    std::vector<engine::Area*> end_tps() const { return {area("A_EndTP"), area("A_EndTP2")}; }
    // Zones on: shown, on layer and mask 2. Off: hidden, on no layer.
    void expect_zones(bool on) const {
        for (int n = 1; n <= Track_2::kMovingZones; ++n) {
            SCOPED_TRACE(n);
            engine::Area* zone = track->moving_zone(n);
            ASSERT_NE(zone, nullptr);
            EXPECT_EQ(zone->visible(), on);
            EXPECT_EQ(zone->collision_layer(), on ? 2u : 0u);
            EXPECT_EQ(zone->collision_mask(), on ? 2u : 0u);
        }
    }
    void expect_end_tint(engine::Color tint) const {
        for (engine::Area* tp : end_tps()) EXPECT_EQ(tp->modulate(), tint) << tp->name();
    }
    // A marble as the updraft leaves it, somewhere on the course.
    game::CountryMarble* rising_marble(std::size_t i, Vec2 map_pos) {
        game::CountryMarble* m = marble(i);
        m->set_global_position(map()->to_global(map_pos));
        m->set_linear_velocity({0, 0});
        m->set_gravity_scale(Track_2::kUpdraftGravityScale);
        m->set_mass(Track_2::kUpdraftMass);
        return m;
    }
};

TEST(CourseTrack2, BuiltInItsEnabledArrangementWithTheZonesOnTheirWay) {
    Track2 t;
    ASSERT_NE(t.track, nullptr);
    EXPECT_TRUE(t.track->missing_children().empty());
    t.expect_end_tint(engine::colors::kLime);
    t.expect_zones(true);
    // Odd paths run from their start, even ones from their end; a full run
    // takes 4 s.
    t.run_seconds(1);
    for (int n = 1; n <= Track_2::kMovingZones; ++n) {
        SCOPED_TRACE(n);
        ASSERT_NE(t.track->moving_zone_follower(n), nullptr);
        const float now = t.track->moving_zone_follower(n)->unit_offset();
        const float expected = n % 2 == 1 ? 0.25f : 0.75f;
        EXPECT_NEAR(now, expected, 0.02f);
    }
}

TEST(CourseTrack2, WhatEachAreaDoesToAMarble) {
    struct Case {
        const char* area;
        float gravity_scale, mass, friction;
        std::uint32_t layer;
        Vec2 velocity;  // from (40, -80)
    };
    const float kM = Track_2::kMarbleMass;
    const Case cases[] = {
        {"A_GravityUp", -0.17f, 6553, 0.5f, 7, {10, -20}},
        {"A_GravityDownShaft", 1, kM, 0.5f, 7, {40, -80}},
        {"A_GravityDownExit", 1, kM, 0.5f, 7, {40, -80}},
        {"GravityDownPaths/1/Follower/A_GravityDown", 1, kM, 0.5f, 7, {40, -80}},
        {"GravityDownPaths/8/Follower/A_GravityDown", 1, kM, 0.5f, 7, {40, -80}},
        {"A_NoSelfCollision", -0.5f, 100, 0, 0, {40, -80}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.area);
        Track2 t;
        game::CountryMarble* m = t.marble(0);
        m->set_gravity_scale(-0.5f);
        m->set_mass(100);
        m->set_friction(0.5f);
        m->set_linear_velocity({40, -80});
        engine::Area* a = t.area(c.area);
        ASSERT_NE(a, nullptr);
        a->body_entered.emit(m);
        EXPECT_FLOAT_EQ(m->gravity_scale(), c.gravity_scale);
        EXPECT_FLOAT_EQ(m->mass(), c.mass);
        EXPECT_FLOAT_EQ(m->friction(), c.friction);
        EXPECT_EQ(m->collision_layer(), c.layer);
        EXPECT_EQ(m->collision_mask(), 7u);
        EXPECT_NEAR(m->linear_velocity().x, c.velocity.x, 1e-3f);
        EXPECT_NEAR(m->linear_velocity().y, c.velocity.y, 1e-3f);
        EXPECT_FALSE(m->teleport);
    }
}

TEST(CourseTrack2, EntryPutsTheMarbleAtTheStartWithNormalGravityAndNoFriction) {
    Track2 t;
    game::CountryMarble* m = t.marble(0);
    m->set_gravity_scale(-1);
    m->set_linear_velocity({30, -600});
    t.area("A_TrackTP")->body_entered.emit(m);
    EXPECT_EQ(m->gravity_scale(), 1);
    EXPECT_EQ(m->friction(), 0);
    EXPECT_TRUE(m->teleport);
    EXPECT_EQ(m->teleport_pos, t.track->find_as<engine::Node2D>("P_Start")->global_position());
    EXPECT_EQ(m->linear_velocity(), (Vec2{0, 0}));
}

TEST(CourseTrack2, RandomNudgeLeavesAtMostOnePixelPerSecondEitherWay) {
    Track2 t;
    game::CountryMarble* m = t.marble(0);
    int left = 0, right = 0;
    for (int k = 0; k < 400; ++k) {
        m->set_linear_velocity({250, 300});
        t.area("A_RandVel")->body_entered.emit(m);
        const Vec2 v = m->linear_velocity();
        ASSERT_LE(std::abs(v.x), 1.f);
        ASSERT_EQ(v.y, 300);
        (v.x < 0 ? left : right) += 1;
    }
    EXPECT_GT(left, 150);
    EXPECT_GT(right, 150);
}

TEST(CourseTrack2, FinishGivesBackTheStandardValuesAndSwitchesOnEveryLaterFinish) {
    Track2 t;
    t.app->race().num_countries = t.app->race().countries_left = 10;
    t.app->race().spots_left = 2;
    game::CountryMarble* m = t.marble(0);
    m->set_gravity_scale(-0.17f);
    m->set_mass(6553);
    m->set_friction(0);
    m->set_collision_layer(0);
    t.area("A_EndTP")->body_entered.emit(m);
    EXPECT_EQ(m->gravity_scale(), 1);
    EXPECT_EQ(m->mass(), 65535);
    EXPECT_EQ(m->friction(), 1);
    EXPECT_EQ(m->collision_layer(), 7u);
    EXPECT_EQ(t.app->race().spots_left, 1);
    EXPECT_EQ(m->teleport_pos, t.p_marbles_tp());  // qualified
    t.expect_end_tint(engine::colors::kLime);
    t.expect_zones(true);

    // The last spot still qualifies, and the track turns eliminating at once.
    t.area("A_EndTP2")->body_entered.emit(t.marble(1));
    EXPECT_EQ(t.app->race().spots_left, 0);
    EXPECT_EQ(t.marble(1)->teleport_pos, t.p_marbles_tp());
    t.expect_end_tint(engine::colors::kRed);
    t.expect_zones(false);

    // With no flag to stop it the eliminating call comes again on every
    // finish: it changes nothing, and a retint in between is undone.
    t.area("A_EndTP")->set_modulate(engine::colors::kLime);
    t.area("A_EndTP")->body_entered.emit(t.marble(2));
    t.expect_end_tint(engine::colors::kRed);
    t.expect_zones(false);

    // The next lap (or a replay) starts from the enabled arrangement.
    t.track->arrange(game::Track::Arrangement::Enabled);
    t.expect_end_tint(engine::colors::kLime);
    t.expect_zones(true);
}

TEST(CourseTrack2, FinalLapSwitchesTheZonesOffAndKeepsTheTint) {
    // The final arrangement comes once fewer than two spots are left: after
    // the first finish of two runners, the second of three.
    for (int runners : {2, 3}) {
        SCOPED_TRACE(runners);
        Track2 t;
        t.app->race().num_countries = t.app->race().countries_left = runners;
        t.app->race().final_lap = true;
        t.app->race().spots_left = runners;
        for (int k = 0; k + 1 < runners; ++k) {
            t.expect_zones(true);
            t.area("A_EndTP2")->body_entered.emit(t.marble(static_cast<std::size_t>(k)));
        }
        EXPECT_EQ(t.app->race().spots_left, 1);
        t.expect_zones(false);
        t.expect_end_tint(engine::colors::kLime);
        // Called again after the last finish, it changes nothing.
        t.area("A_EndTP")->body_entered.emit(t.marble(5));
        t.expect_zones(false);
        t.expect_end_tint(engine::colors::kLime);
    }
}

// The moving zones act through their collision bits: they reach the marbles
// while on layer 2 and nothing once switched off.
TEST(CourseTrack2, AMovingZoneCatchesARisingMarbleOnlyWhileOn) {
    for (bool on : {true, false}) {
        SCOPED_TRACE(on ? "on" : "off");
        Track2 t;
        if (!on) t.track->arrange(game::Track::Arrangement::Final);
        t.tree.step();  // the bits change after the step
        engine::Area* zone = t.track->moving_zone(5);
        game::CountryMarble* m = t.rising_marble(0, t.map()->to_local(zone->global_position()));
        t.tree.run_steps(3);
        EXPECT_EQ(m->gravity_scale(), on ? 1.f : Track_2::kUpdraftGravityScale);
    }
}

// With the zones off (the last marbles of a lap), a marble entering the
// course rises through the column and reaches an end teleport on its own:
// the course is one connected route, and the end teleports still see a
// marble that no longer collides with the others.
TEST(CourseTrack2, AMarbleRunsTheCourseToAnEndTeleport) {
    Track2 t;
    t.app->race().num_countries = t.app->race().countries_left = 10;
    t.app->race().spots_left = 5;
    t.track->arrange(game::Track::Arrangement::Final);
    game::CountryMarble* m = t.marble(0);
    m->set_gravity_scale(-1);
    t.area("A_TrackTP")->body_entered.emit(m);
    bool rose = false, passed_through = false;
    for (int step = 0; step < 25 * 60 && t.app->race().spots_left == 5; ++step) {
        t.tree.step();
        rose = rose || m->gravity_scale() < 0;
        passed_through = passed_through || m->collision_layer() == 0;
    }
    const Vec2 at = t.map()->to_local(m->global_position());
    EXPECT_EQ(t.app->race().spots_left, 4) << "still at map (" << at.x << ", " << at.y << ")";
    EXPECT_TRUE(rose);
    EXPECT_TRUE(passed_through);
}

}  // namespace
