// Track 6: one lime finish among red gates, the eight entry points that
// arrivals and returns share in turn, the switch to the eliminating and final
// arrangements, and short seeded races that must finish.
#include <gtest/gtest.h>

#include "course_fixture.h"
#include "game/RaceFlow.h"
#include "game/tracks/Track_6.h"

namespace {

using engine::Vec2;
using game::Track_6;
using Route = Track_6::Route;

struct Track6 : course_test::OnGateRowTrack<Track_6> {
    Track6() : OnGateRowTrack("6") {}
};

TEST(CourseTrack6, OneLimeFinishAmongRedGatesThenEveryGateFinishes) {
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
        Track6 t;
        ASSERT_NE(t.track, nullptr);
        ASSERT_GE(t.track->teleport_count(), 3u);
        t.expect_gates(engine::colors::kLime, Route::Return, engine::colors::kRed);
        EXPECT_EQ(t.track->arrangement(), game::Track::Arrangement::Enabled);

        t.app->race().num_countries = t.app->race().countries_left = 10;
        t.app->race().final_lap = c.final_lap;
        t.app->race().spots_left = c.spots;
        game::CountryMarble* m = t.marble(0);
        m->set_friction(0);
        t.gate("1")->body_entered.emit(m);
        EXPECT_EQ(t.app->race().spots_left, c.spots - 1);
        EXPECT_EQ(m->friction(), 1);
        EXPECT_NE(t.track->arrangement(), game::Track::Arrangement::Enabled);
        t.expect_gates(c.tint, Route::Finish, c.tint);

        // The next lap (or a replay) starts from the enabled arrangement.
        t.track->arrange(game::Track::Arrangement::Enabled);
        EXPECT_EQ(t.track->arrangement(), game::Track::Arrangement::Enabled);
        t.expect_gates(engine::colors::kLime, Route::Return, engine::colors::kRed);
    }
}

TEST(CourseTrack6, ArrivalsAndReturnsTakeTheEightPointsInTurnAcrossLaps) {
    Track6 t;
    auto* entry = t.track->find_as<engine::Area>("A_TrackTP");
    ASSERT_NE(entry, nullptr);
    const int spots = t.app->race().spots_left;
    // Arrivals and returns alternate; each takes the next point.
    for (int k = 0; k < 12; ++k) {
        SCOPED_TRACE(k);
        game::CountryMarble* m = t.marble(static_cast<std::size_t>(k));
        m->set_gravity_scale(-1);
        m->set_friction(1);
        m->set_linear_velocity({40, -300});
        if (k % 2 == 0) {
            entry->body_entered.emit(m);
            EXPECT_EQ(m->gravity_scale(), 1);
            EXPECT_EQ(m->friction(), 0);
        } else {
            t.gate(k % 4 == 1 ? "2" : "9")->body_entered.emit(m);
            EXPECT_EQ(m->gravity_scale(), -1);  // a return leaves the gravity alone
        }
        EXPECT_TRUE(m->teleport);
        EXPECT_EQ(m->teleport_pos, t.entry(k % 8 + 1));
        EXPECT_EQ(m->linear_velocity(), (Vec2{0, 0}));
        if (k == 5)
            t.track->arrange(game::Track::Arrangement::Enabled);  // a new lap keeps the count
    }
    EXPECT_EQ(t.track->tp_alternate, 12 % 8 + 1);
    EXPECT_EQ(t.app->race().spots_left, spots);
}

}  // namespace
