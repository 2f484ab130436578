// A finished race as the game shares it: booked into the data folder's race
// history once, through the game's own recorder, and its ranking copied to
// the clipboard from the final board.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "engine/services/Services.h"
#include "engine/settings/ConfigFile.h"
#include "engine/ui/Button.h"
#include "game/App.h"
#include "game/HistoryRecorder.h"
#include "game/LapEnded.h"
#include "game/RaceHistory.h"
#include "game/RaceRunner.h"
#include "race_fixture.h"

namespace {

namespace fs = std::filesystem;
using game::RaceHistory;

game::GameOptions short_race(std::uint64_t seed) {
    game::GameOptions options;
    options.participants = {"FRA", "DEU", "ITA", "ESP", "US-CA"};
    options.follow = "ITA";
    options.elim_per_lap = 2;
    options.seed = seed;
    return options;
}

RaceHistory read_history(const engine::Resources& res) {
    return RaceHistory::read(RaceHistory::default_path(res), RaceHistory::packaged_marbles(res));
}

// The race is booked when its finale opens, with what the race state says;
// a run that replays laps (the final one too when the followed marble lost
// it) still books one race, with the ranking that stood at the end.
TEST(RaceSharing, TheGameBooksItsFinishedRaceOnce) {
    struct Case {
        std::uint64_t seed;
        int replays;
    };
    for (const Case c : {Case{3, 0}, Case{11, 2}}) {
        SCOPED_TRACE(c.seed);
        race_test::Content content;
        // With a settings file each replay costs one of its hearts.
        engine::ConfigFile::write_keys(game::App::settings_path(content.resources()),
                                       {{"hearts", c.replays}});
        game::GameOptions options = short_race(c.seed);
        options.replays = c.replays;
        options.record_history = true;
        game::RaceRunner runner(options, content.services);
        ASSERT_TRUE(runner.launch()) << runner.error();
        const auto outcome = runner.run();
        ASSERT_TRUE(outcome.completed) << outcome.note;
        EXPECT_TRUE(runner.app()->history_recorder().recorded());

        const RaceHistory history = read_history(content.resources());
        ASSERT_EQ(history.races().size(), 1u);
        const RaceHistory::Race& race = history.races().front();
        EXPECT_EQ(race.seed, c.seed);
        EXPECT_EQ(race.field, 5);
        EXPECT_EQ(race.elim_per_lap, 2);
        EXPECT_EQ(race.tracks, (std::vector<std::string>{"1"}));
        EXPECT_EQ(race.followed, "ITA");
        const auto at = std::find(outcome.ranking.begin(), outcome.ranking.end(), "ITA");
        EXPECT_EQ(race.followed_place, static_cast<int>(at - outcome.ranking.begin()) + 1);
        EXPECT_EQ(race.podium,
                  (std::vector<std::string>(outcome.ranking.begin(), outcome.ranking.begin() + 3)));
        int laps = 0, eliminated = 0;
        for (const auto& lap : outcome.laps) {
            laps = std::max(laps, lap.lap);
            if (!lap.replayed) eliminated += lap.eliminated;
        }
        EXPECT_EQ(race.laps, laps);
        if (c.replays > 0) {
            ASSERT_GE(outcome.laps.size(), 2u);
            const auto& replayed = outcome.laps[outcome.laps.size() - 2];
            EXPECT_TRUE(replayed.replayed && replayed.lap == laps) << "the final lap was replayed";
        }
        EXPECT_EQ(race.eliminated, eliminated);
        EXPECT_GT(race.sim_seconds, 0);
        EXPECT_LE(race.sim_seconds, outcome.sim_seconds + 0.05) << "booked in tenths";
        for (std::size_t i = 0; i < outcome.ranking.size(); ++i) {
            const RaceHistory::Marble* m = history.marble(outcome.ranking[i]);
            ASSERT_NE(m, nullptr) << outcome.ranking[i];
            EXPECT_EQ(m->races, 1);
            EXPECT_EQ(m->best, static_cast<int>(i) + 1);
        }
    }
}

// Without a data folder asked for, a headless race writes nothing.
TEST(RaceSharing, AHeadlessRaceWritesNoHistoryUnlessAsked) {
    race_test::Content content;
    game::RaceRunner runner(short_race(3), content.services);
    ASSERT_TRUE(runner.launch()) << runner.error();
    ASSERT_TRUE(runner.run().completed);
    EXPECT_FALSE(runner.app()->history_recorder().recorded());
    EXPECT_FALSE(fs::exists(RaceHistory::default_path(content.resources())));
}

// The final board's "Copy results" puts the ranking on the clipboard, a
// tab-separated line a marble with its name in the game's language.
TEST(RaceSharing, CopyResultsPutsTheRankingOnTheClipboard) {
    race_test::Content content;
    game::RaceRunner runner(short_race(4), content.services);
    ASSERT_TRUE(runner.launch()) << runner.error();
    game::LapEnded* screen = runner.app()->find_lap_ended();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->b_copy_results(), nullptr);

    // Offered at the final ranking only.
    int offered_early = 0;
    const auto outcome = runner.run([&](const game::RaceRunner::Lap&) {
        const bool over = !runner.app()->race().final_results.empty();
        offered_early += !over && screen->b_copy_results()->is_visible_in_tree();
        return true;
    });
    ASSERT_TRUE(outcome.completed) << outcome.note;
    EXPECT_EQ(offered_early, 0);
    ASSERT_TRUE(screen->b_copy_results()->is_visible_in_tree());
    EXPECT_EQ(screen->b_copy_results()->text(), "Copy results");
    ASSERT_TRUE(screen->b_copy_results()->press());

    const std::string copied = content.services.device().clipboard_text();
    const std::vector<std::string>& ranking = runner.app()->race().final_results;
    std::istringstream lines(copied);
    std::size_t n = 0;
    for (std::string line; std::getline(lines, line); ++n) {
        ASSERT_LT(n, ranking.size());
        std::istringstream fields(line);
        std::string place, code, name;
        std::getline(fields, place, '\t');
        std::getline(fields, code, '\t');
        std::getline(fields, name);
        EXPECT_EQ(place, std::to_string(n + 1));
        EXPECT_EQ(code, ranking[n]);
        EXPECT_FALSE(name.empty());
        EXPECT_EQ(name.find('\t'), std::string::npos);
    }
    EXPECT_EQ(n, ranking.size());
    EXPECT_NE(copied.find("\tFRA\tFrance\n"), std::string::npos) << copied;
    EXPECT_NE(copied.find("\tUS-CA\tCalifornia\n"), std::string::npos) << copied;
    EXPECT_EQ(screen->b_copy_results()->text(), "Copied!");
}

}  // namespace
