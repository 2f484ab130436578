#include <algorithm>
#include <set>

#include "engine/ui/Control.h"
#include "game/App.h"
#include "race_fixture.h"

namespace {

struct RaceResult {
    game::RaceRunner::Outcome outcome;
    std::vector<std::string> participants;
    std::vector<std::string> lap1_eliminated;  // in finishing order, read when lap 1 ended
};

RaceResult run_race(int marbles, int elim, std::uint64_t seed) {
    race_test::Content content;
    game::GameOptions options;
    options.participants = race_test::catalogue_codes(marbles);
    options.follow = options.participants.front();
    options.elim_per_lap = elim;
    options.seed = seed;
    RaceResult result;
    result.participants = options.participants;
    game::RaceRunner runner(options, content.services);
    EXPECT_TRUE(runner.launch()) << runner.error();
    // The race runs with the menus out of the way, as after the setup screens.
    const engine::Node* menu = runner.app()->ui()->find("MainMenu");
    EXPECT_TRUE(menu && !menu->visible());
    result.outcome = runner.run([&](const game::RaceRunner::Lap& lap) {
        if (lap.lap == 1 && !runner.app()->race().race_ended)
            result.lap1_eliminated = runner.app()->race().results[0];
        return true;
    });
    return result;
}

// Whole races on Track 1 run the referee's laps: their lap lines and the
// final ranking they give. (The rule table for many fields and eliminations
// per lap runs without a scene in race_model_test.)
TEST(RaceLaps, LapArithmeticAndFinalRankingThroughRealRaces) {
    struct Case {
        const char* what;
        int marbles, elim;
        std::vector<std::pair<int, int>> laps;
    };
    const std::vector<Case> cases = {
        {"5 with 1", 5, 1, {{5, 4}, {4, 3}, {3, 2}, {2, 0}}},
        {"2 marbles: one final lap", 2, 1, {{2, 0}}},
        {"21 with 20", 21, 20, {{21, 20}, {20, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto r = run_race(c.marbles, c.elim, 1);
        ASSERT_TRUE(r.outcome.completed) << r.outcome.note;
        EXPECT_FALSE(r.outcome.stalled);
        ASSERT_EQ(r.outcome.laps.size(), c.laps.size());
        for (std::size_t i = 0; i < c.laps.size(); ++i) {
            const auto& lap = r.outcome.laps[i];
            EXPECT_EQ(lap.lap, static_cast<int>(i) + 1);
            EXPECT_EQ(lap.marbles, c.laps[i].first) << "lap " << i + 1;
            const bool final_lap = i + 1 == c.laps.size();
            if (!final_lap) {
                EXPECT_EQ(lap.spots, c.laps[i].second) << "lap " << i + 1;
                EXPECT_EQ(lap.eliminated, lap.marbles - lap.spots) << "lap " << i + 1;
            } else {
                EXPECT_EQ(lap.eliminated, 0);
            }
        }
        // Everyone ranked once; lap 1's eliminated marbles close the ranking
        // in the order they finished.
        const auto& ranking = r.outcome.ranking;
        ASSERT_EQ(ranking.size(), r.participants.size());
        EXPECT_EQ(std::set<std::string>(ranking.begin(), ranking.end()),
                  std::set<std::string>(r.participants.begin(), r.participants.end()));
        if (c.laps.size() > 1) {
            const auto& tail = r.lap1_eliminated;
            ASSERT_EQ(tail.size(), static_cast<std::size_t>(c.laps[0].first - c.laps[0].second));
            EXPECT_TRUE(std::equal(tail.begin(), tail.end(), ranking.end() - tail.size()));
        }
    }
}

// A full field on Track 1 finishes for other seeds too.
TEST(RaceLaps, A197MarbleRaceNeverStalls) {
    for (std::uint64_t seed : {2u, 3u}) {
        const auto r = run_race(197, 20, seed);
        EXPECT_TRUE(r.outcome.completed) << "seed " << seed << ": " << r.outcome.note;
        EXPECT_FALSE(r.outcome.stalled) << "seed " << seed;
        EXPECT_EQ(r.outcome.laps.size(), 10u) << "seed " << seed;
    }
}

}  // namespace
