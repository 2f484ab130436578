// Whole races through the course: fields larger than the usual 197 (every
// country, and every country with subdivision marbles) must wait in the tunnel
// and all leave it when a lap opens, so that every lap keeps its arithmetic; and a
// replay of lap 1 restarts that lap once, with its own numbers.
#include <set>

#include <gtest/gtest.h>

#include "game/App.h"
#include "game/ParticipantPresets.h"
#include "game/presets_fixture.h"
#include "race_fixture.h"

namespace {

using Lap = game::RaceRunner::Lap;

std::vector<std::string> all_countries() {
    std::vector<std::string> codes;
    for (const std::string& iso : testing_support::packaged_presets().all_isos())
        codes.push_back(iso);
    return codes;
}

// The first n subdivision marbles, taken from each folder in turn.
std::vector<std::string> subdivisions(const game::App& app, std::size_t n) {
    std::vector<std::string> codes;
    const auto& folders = app.catalogue().state_scene_files();
    for (std::size_t k = 0; codes.size() < n; ++k) {
        bool any = false;
        for (const auto& folder : folders) {
            const auto& files = folder.second;
            if (k >= files.size() || codes.size() == n) continue;
            codes.push_back(
                files[k].substr(0, files[k].size() - std::string_view(".scene").size()));
            any = true;
        }
        if (!any) break;
    }
    return codes;
}

void expect_lap_arithmetic(const std::vector<Lap>& laps) {
    for (std::size_t i = 0; i < laps.size(); ++i) {
        SCOPED_TRACE(::testing::Message() << "lap " << laps[i].lap << " (row " << i << ")");
        const bool final_lap = i + 1 == laps.size();
        if (final_lap) {
            EXPECT_EQ(laps[i].eliminated, 0);
        } else {
            EXPECT_EQ(laps[i].eliminated, laps[i].marbles - laps[i].spots);
        }
        if (i > 0 && !laps[i - 1].replayed) {
            EXPECT_EQ(laps[i].marbles, laps[i - 1].spots);
        }
    }
}

// A marble finishing twice in a lap, or held in the tunnel when the lap
// starts, shows as a lap with more (or fewer) eliminated than its spots allow,
// and usually as a stall a lap or two later.
TEST(CourseRace, LargeFieldsKeepEveryLapsArithmetic) {
    struct Case {
        const char* what;
        std::size_t subdivision_marbles;
        int elim;
    };
    for (const Case& c :
         {Case{"every country", 0, 40}, Case{"every country and 20 more", 20, 40}}) {
        SCOPED_TRACE(c.what);
        race_test::Content content;
        game::GameOptions options;
        options.participants = all_countries();
        {
            race_test::GameScene scene(1);
            for (auto& code : subdivisions(*scene.app, c.subdivision_marbles))
                options.participants.push_back(code);
        }
        ASSERT_EQ(options.participants.size(), 256 + c.subdivision_marbles);
        options.follow = options.participants.front();
        options.elim_per_lap = c.elim;
        options.seed = 2;
        game::RaceRunner runner(options);
        ASSERT_TRUE(runner.launch()) << runner.error();
        const auto outcome = runner.run();
        EXPECT_FALSE(outcome.stalled) << outcome.note;
        ASSERT_TRUE(outcome.completed) << outcome.note;
        ASSERT_FALSE(outcome.laps.empty());
        EXPECT_EQ(outcome.laps.front().marbles, static_cast<int>(options.participants.size()));
        expect_lap_arithmetic(outcome.laps);
        EXPECT_EQ(outcome.ranking.size(), options.participants.size());
    }
}

// Replaying lap 1 runs lap 1 again with its starting numbers and no extra lap
// start: the marbles re-created for it and the qualifiers that came back fall
// through the tunnel's entry counter, which must not start a lap of its own.
TEST(CourseRace, ReplayOfLapOneRunsThatLapAgainAndTheRaceCompletes) {
    race_test::Content content;
    game::GameOptions options;
    options.participants = testing_support::packaged_presets().preset_codes(0);
    ASSERT_EQ(options.participants.size(), 197u);
    options.elim_per_lap = 20;
    options.seed = 1;

    // Which marble loses lap 1 with this seed (following a marble changes
    // nothing in the race itself).
    std::string loser;
    {
        game::RaceRunner runner(options);
        ASSERT_TRUE(runner.launch()) << runner.error();
        runner.run([&](const Lap& lap) {
            if (lap.lap == 1) loser = runner.app()->race().results.at(0).front();
            return false;
        });
    }
    ASSERT_FALSE(loser.empty());

    options.follow = loser;
    options.replays = 1;
    game::RaceRunner runner(options);
    ASSERT_TRUE(runner.launch()) << runner.error();
    const auto outcome = runner.run();
    EXPECT_FALSE(outcome.stalled) << outcome.note;
    ASSERT_TRUE(outcome.completed) << outcome.note;
    ASSERT_GE(outcome.laps.size(), 3u);
    struct Row {
        int lap, marbles, spots, eliminated;
        bool replayed;
    };
    const Row expected[] = {
        {1, 197, 180, 17, true}, {1, 197, 180, 17, false}, {2, 180, 160, 20, false}};
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(::testing::Message() << "row " << i);
        const Lap& lap = outcome.laps[i];
        EXPECT_EQ(lap.lap, expected[i].lap);
        EXPECT_EQ(lap.marbles, expected[i].marbles);
        EXPECT_EQ(lap.spots, expected[i].spots);
        EXPECT_EQ(lap.eliminated, expected[i].eliminated);
        EXPECT_EQ(lap.replayed, expected[i].replayed);
    }
    EXPECT_EQ(outcome.laps.back().lap, 10);
    expect_lap_arithmetic(outcome.laps);
    EXPECT_EQ(std::set<std::string>(outcome.ranking.begin(), outcome.ranking.end()),
              std::set<std::string>(options.participants.begin(), options.participants.end()));
}

}  // namespace
