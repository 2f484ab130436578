// Track 1: lap patterns and tints, the switch to the eliminating and final
// arrangements, return routes, entry-point rotation and the sections' bounce.
#include <set>

#include <gtest/gtest.h>

#include "course_fixture.h"
#include "game/RaceFlow.h"
#include "game/tracks/Track_1.h"

namespace {

using engine::Vec2;
using game::Track_1;
using Route = Track_1::Route;

// Each test builds its own fixture on track "1" and mostly drives it by emitting body_entered by
// hand, so no marble has to roll there. The outcome is read back from the race counters and from
// the marble's teleport request, which is set at once.
struct Track1 : course_test::OnTrack<Track_1> {
    Track1() : OnTrack("1") {}
    // Entry points are child nodes named by number, counted from 1, unlike the zero-based teleport
    // indices. The found node is dereferenced at once, so n must name an existing one.
    engine::Vec2 entry(int n) const {
        return track->find_as<engine::Node2D>("TP_Tunnels_Pos/" + std::to_string(n))
            ->global_position();
    }
    void expect_all(Route route, engine::Color tint) const {
        for (std::size_t i = 0; i < track->teleport_count(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(track->route(i), route);
            EXPECT_EQ(track->teleport(i)->modulate(), tint);
        }
    }
};

TEST(CourseTrack1, LapPatternsOfTheEnabledArrangement) {
    Track1 t;
    ASSERT_NE(t.track, nullptr);
    ASSERT_EQ(t.track->teleport_count(), 10u);
    // The sets hold teleport indices, not names: every third one in lap 1, the even ones in lap 2,
    // the odd ones in lap 3. Lap 4 expects lap 1's set again, which shows the patterns repeating
    // after three laps.
    struct Case {
        int lap;
        std::set<std::size_t> good;
    };
    const Case cases[] = {
        {1, {0, 3, 6, 9}}, {2, {0, 2, 4, 6, 8}}, {3, {1, 3, 5, 7, 9}}, {4, {0, 3, 6, 9}}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.lap);
        // The lap number goes in before arrange(), as the pattern expected afterwards depends on
        // it.
        t.app->race().current_lap = k.lap;
        t.track->arrange(game::Track::Arrangement::Enabled);
        EXPECT_EQ(t.track->arrangement(), game::Track::Arrangement::Enabled);
        for (std::size_t i = 0; i < 10; ++i) {
            const bool good = k.good.contains(i);
            EXPECT_EQ(t.track->route(i), good ? Route::Finish : Route::Return) << i;
            EXPECT_EQ(t.track->teleport(i)->modulate(),
                      good ? engine::colors::kLime : engine::colors::kRed)
                << i;
        }
    }
}

TEST(CourseTrack1, LastSpotQualifiesAndSwitchesToEliminating) {
    Track1 t;
    t.app->race().num_countries = t.app->race().countries_left = 10;
    t.app->race().spots_left = 1;
    game::CountryMarble* m = t.marble(0);
    // Nothing has called arrange() here: the test relies on the track being built with lap 1's
    // pattern, in which index 0 is a finish.
    t.track->teleport(0)->body_entered.emit(m);  // a finish in lap 1
    EXPECT_EQ(t.app->race().spots_left, 0);
    EXPECT_TRUE(m->teleport);  // qualified: sent to the tunnel
    EXPECT_EQ(m->teleport_pos, t.p_marbles_tp());
    EXPECT_NE(t.track->arrangement(), game::Track::Arrangement::Enabled);
    t.expect_all(Route::Finish, engine::colors::kRed);
    // A replay starts again from the lap's enabled arrangement.
    t.track->arrange(game::Track::Arrangement::Enabled);
    // Index 1 is a finish while eliminating but a return in lap 1, so its route shows the pattern
    // is back. Index 0 is a finish in both, and only its tint tells them apart.
    EXPECT_EQ(t.track->route(1), Route::Return);
    EXPECT_EQ(t.track->teleport(0)->modulate(), engine::colors::kLime);
}

TEST(CourseTrack1, FinalLapTurnsEveryTeleportIntoALimeFinish) {
    Track1 t;
    t.app->race().num_countries = t.app->race().countries_left = 2;
    t.app->race().final_lap = true;
    // With two spots, one arrival still leaves one, so the switch checked below comes from the
    // final lap and not from the spots running out.
    t.app->race().spots_left = 2;
    t.track->teleport(3)->body_entered.emit(t.marble(0));
    EXPECT_EQ(t.app->race().spots_left, 1);
    EXPECT_NE(t.track->arrangement(), game::Track::Arrangement::Enabled);
    t.expect_all(Route::Finish, engine::colors::kLime);
}

TEST(CourseTrack1, BadTeleportReturnsToTheEntryPointOfItsName) {
    Track1 t;
    game::CountryMarble* m = t.marble(0);
    // Upward gravity and a non-zero velocity make the effects visible: a return stops the marble
    // but keeps its gravity scale, whereas the track's entry area resets it to 1.
    m->set_gravity_scale(-1);
    m->set_linear_velocity({50, 60});
    const int spots = t.app->race().spots_left;
    engine::Area* bad = t.track->teleport(1);
    ASSERT_EQ(t.track->route(1), Route::Return);
    bad->body_entered.emit(m);
    EXPECT_TRUE(m->teleport);
    // The destination follows the teleport's name, not its index, so the name has to parse as a
    // number.
    EXPECT_EQ(m->teleport_pos, t.entry(std::stoi(bad->name())));
    EXPECT_EQ(m->linear_velocity(), (Vec2{0, 0}));
    EXPECT_EQ(m->gravity_scale(), -1);
    EXPECT_EQ(t.app->race().spots_left, spots);
}

TEST(CourseTrack1, EntryRotatesOverTheTenPointsFromOne) {
    Track1 t;
    auto* entry = t.track->find_as<engine::Area>("A_TrackTP");
    ASSERT_NE(entry, nullptr);
    // Eleven marbles cover the wrap: k = 9 gives point 10, and k = 10 gives 10 % 10 + 1 = 1.
    for (int k = 0; k < 11; ++k) {
        game::CountryMarble* m = t.marble(static_cast<std::size_t>(k));
        m->set_gravity_scale(-1);
        entry->body_entered.emit(m);
        EXPECT_EQ(m->gravity_scale(), 1);
        EXPECT_EQ(m->teleport_pos, t.entry(k % 10 + 1)) << "marble " << k;
    }
    // The enabled arrangement starts the lap's rotation at "1" again.
    t.track->arrange(game::Track::Arrangement::Enabled);
    // This is the twelfth arrival, which would go to point 2 if the rotation had simply carried
    // on.
    entry->body_entered.emit(t.marble(20));
    EXPECT_EQ(t.marble(20)->teleport_pos, t.entry(1));
}

TEST(CourseTrack1, SectionsDrawTheirBounceFromTheirRanges) {
    Track1 t;
    const char* names[] = {"SB_Track", "SB_Track2", "SB_Track3"};
    // The limits start inverted so that the first sample replaces both.
    float lo[3] = {1e9f, 1e9f, 1e9f}, hi[3] = {-1e9f, -1e9f, -1e9f};
    int changes[3] = {};
    for (int step = 0; step < 400; ++step) {
        float before[3];
        for (int s = 0; s < 3; ++s)
            before[s] = t.track->find_as<engine::StaticBody>(names[s])->bounce();
        t.tree.step();
        for (int s = 0; s < 3; ++s) {
            const float b = t.track->find_as<engine::StaticBody>(names[s])->bounce();
            lo[s] = std::min(lo[s], b);
            hi[s] = std::max(hi[s], b);
            changes[s] += b != before[s];
        }
    }
    // At one redraw in four, 400 steps give about 100 changes with a standard deviation near 8.7,
    // so the limits of 60 and 140 lie more than four deviations out.
    for (int s = 0; s < 3; ++s) {
        SCOPED_TRACE(names[s]);
        EXPECT_GE(lo[s], Track_1::kBounce[s].lo);
        EXPECT_LE(hi[s], Track_1::kBounce[s].hi);
        // About one step in four draws anew: well spread over the range.
        EXPECT_GT(changes[s], 60);
        EXPECT_LT(changes[s], 140);
        EXPECT_GT(hi[s] - lo[s], 0.8f * (Track_1::kBounce[s].hi - Track_1::kBounce[s].lo));
    }
}

}  // namespace
