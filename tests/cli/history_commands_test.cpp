// The race history from the command line: `race --json`, `race --data-dir`
// booking the finished race, and `stats` reporting what was booked.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "cli/RaceCommand.h"
#include "cli/StatsCommand.h"
#include "cli_fixture.h"
#include "engine/resources_fixture.h"
#include "game/RaceHistory.h"

namespace {

namespace fs = std::filesystem;
using cli_test::Outcome;
using cli_test::run;
using cli_test::Words;
using nlohmann::json;
using testing_support::TempDir;

// There is no seed here, so each test appends its own and can repeat a race or vary it. ITA is
// followed so that `followed_places` has something to report, and the five marbles are what the
// counts of 5 below rest on.
const Words kShortRace = {"--marbles", "FRA,DEU,ITA,ESP,US-CA", "--elim", "2", "--follow", "ITA"};

// Takes the first list by value, so the shared constant is copied and stays as it is for the next
// test.
Words with(Words words, const Words& more) {
    words.insert(words.end(), more.begin(), more.end());
    return words;
}

// The ranking the text lines print ("1 FRA" ...).
std::vector<std::string> text_ranking(const std::string& out) {
    // A line counts when its first word is exactly the next place due, so the list builds itself
    // in order: "1 FRA" is taken while the list is empty, then "2 DEU" once it holds one. Index i
    // is therefore place i + 1.
    std::vector<std::string> ranking;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        const auto space = line.find(' ');
        // Lines without a space have no place to read, and the lap and report lines are skipped
        // before their first word is looked at.
        if (space == std::string::npos || line.starts_with("lap") || line.starts_with("race"))
            continue;
        if (std::to_string(ranking.size() + 1) == line.substr(0, space))
            ranking.push_back(line.substr(space + 1));
    }
    return ranking;
}

// The marbles the lap lines say were eliminated.
int text_eliminated(const std::string& out) {
    int total = 0;
    std::istringstream in(out);
    // The offset 11 is the length of "eliminated ". `stoi` stops at the first character that is no
    // digit, so whatever follows the number on the line does no harm; it throws if no number
    // follows.
    for (std::string line; std::getline(in, line);)
        if (const auto at = line.find("eliminated "); line.starts_with("lap") && at != line.npos)
            total += std::stoi(line.substr(at + 11));
    return total;
}

TEST(CommandRaceJson, OneDocumentWithTheLapsTheRankingAndTheSummary) {
    // The text run is the yardstick for the JSON run: both race seed 3, so ranking and
    // eliminations can be compared without writing a result into the test.
    const Outcome text = run(cli::run_race, with(kShortRace, {"--seed", "3"}));
    const Outcome r = run(cli::run_race, with(kShortRace, {"--seed", "3", "--json"}));
    ASSERT_EQ(r.rc, 0) << r.err;
    // With `false` as the third argument a parse error gives a discarded value instead of an
    // exception, so the failure message can show what was printed.
    const json doc = json::parse(r.out, nullptr, false);
    ASSERT_FALSE(doc.is_discarded()) << "stdout is one JSON document:\n" << r.out;
    EXPECT_EQ(doc["race"]["seed"], 3);
    EXPECT_EQ(doc["race"]["follow"], "ITA");
    EXPECT_EQ(doc["race"]["marbles"], 5);
    EXPECT_EQ(doc["ranking"].get<std::vector<std::string>>(), text_ranking(text.out))
        << "the same seeded race as the text lines";
    ASSERT_TRUE(doc["laps"].is_array());
    // Has to stop the test here, since `back()` below may not be called on an empty array.
    ASSERT_FALSE(doc["laps"].empty());
    int eliminated = 0;
    for (const auto& lap : doc["laps"]) {
        EXPECT_EQ(lap["track"], "1");
        eliminated += lap["eliminated"].get<int>();
    }
    EXPECT_EQ(eliminated, text_eliminated(text.out));
    // Two totals of zero would agree as well, so the comparison above proves something just when
    // marbles did go out.
    EXPECT_GT(eliminated, 0);
    // Compared with the number the last lap carries, not with how many laps the array holds.
    EXPECT_EQ(doc["summary"]["laps"], doc["laps"].back()["lap"]);
    EXPECT_EQ(doc["summary"]["completed"], true);
    EXPECT_EQ(doc["summary"]["stalled"], false);
    EXPECT_EQ(doc["summary"]["seed"], 3);
}

// Races with a data folder are booked in its history; `stats` agrees with
// the rankings the races printed, and a race without one writes nothing.
TEST(CommandStats, AgreesWithTheRacesRecorded) {
    TempDir dir;
    const std::string data = dir.path().string();
    // What the rankings printed, gathered race by race: for each code its places in the order
    // raced, and the same for ITA alone. The statistics are worked out from these below,
    // independently of the history code.
    std::map<std::string, std::vector<int>> places;
    std::vector<int> followed;
    int eliminated = 0;
    for (const char* seed : {"1", "2", "3"}) {
        const Outcome r =
            run(cli::run_race, with(kShortRace, {"--seed", seed, "--data-dir", data}));
        ASSERT_EQ(r.rc, 0) << r.err;
        const auto ranking = text_ranking(r.out);
        eliminated += text_eliminated(r.out);
        // A ranking read short would give wrong places to everything below, so the test ends here
        // with the output shown.
        ASSERT_EQ(ranking.size(), 5u) << r.out;
        for (std::size_t i = 0; i < ranking.size(); ++i) {
            places[ranking[i]].push_back(static_cast<int>(i) + 1);
            if (ranking[i] == "ITA") followed.push_back(static_cast<int>(i) + 1);
        }
    }
    const Outcome s = run(cli::run_stats, {"--data-dir", data, "--json"});
    ASSERT_EQ(s.rc, 0) << s.err;
    const json doc = json::parse(s.out, nullptr, false);
    ASSERT_FALSE(doc.is_discarded()) << s.out;
    EXPECT_EQ(doc["totals"]["races"], 3);
    EXPECT_EQ(doc["totals"]["eliminated"], eliminated);
    EXPECT_EQ(doc["totals"]["long_races"], 0);
    // Vectors compare in order, so the places must come in the order of the races, seeds 1, 2 and
    // 3, and not sorted.
    EXPECT_EQ(doc["followed_places"].get<std::vector<int>>(), followed);
    ASSERT_EQ(doc["marbles"].size(), places.size());
    for (const auto& row : doc["marbles"]) {
        const std::string code = row["code"];
        SCOPED_TRACE(code);
        // `at` throws for a code that no ranking printed, where `[]` would add an empty entry and
        // hide it.
        const std::vector<int>& p = places.at(code);
        // 99 lies above any place in a field of five, so the first place seen replaces it. Places
        // 1, 3 and 4, for example, give one win, two podiums, a best of 1 and a sum of 8.
        int wins = 0, podiums = 0, best = 99, sum = 0;
        for (int place : p) {
            wins += place == 1;
            podiums += place <= 3;
            best = std::min(best, place);
            sum += place;
        }
        EXPECT_EQ(row["races"], 3);
        EXPECT_EQ(row["wins"], wins);
        EXPECT_EQ(row["podiums"], podiums);
        EXPECT_EQ(row["best"], best);
        // The tolerance leaves room for a mean rounded to two decimals: a sum of 8 is 2.6667, and
        // 2.67 is 0.0033 away.
        EXPECT_NEAR(row["mean"].get<double>(), sum / 3.0, 0.005);
    }
    const auto races = doc["races"];
    ASSERT_EQ(races.size(), 3u);
    // The first entry is the race run first, so the list goes from oldest to newest.
    EXPECT_EQ(races[0]["seed"], 1);
    EXPECT_EQ(races[0]["field"], 5);
    EXPECT_EQ(races[0]["tracks"], json::array({"1"}));

    // The text form says the same totals.
    const Outcome text = run(cli::run_stats, {"--data-dir", data});
    EXPECT_EQ(text.rc, 0);
    // The space after the 3 is part of the check: without it `races=30` would pass too.
    EXPECT_NE(text.out.find("totals: races=3 "), std::string::npos) << text.out;

    // No data folder: nothing is booked anywhere we can see, and the folder
    // given before keeps its three races.
    ASSERT_EQ(run(cli::run_race, with(kShortRace, {"--seed", "4"})).rc, 0);
    const auto again = json::parse(run(cli::run_stats, {"--data-dir", data, "--json"}).out);
    EXPECT_EQ(again["totals"]["races"], 3);
}

TEST(CommandStats, AnEmptyFolderAndBadArguments) {
    TempDir dir;
    // A folder that exists but holds no history is no error: the document is complete, with zero
    // races and an empty list of marbles.
    const Outcome empty = run(cli::run_stats, {"--data-dir", dir.path().string(), "--json"});
    EXPECT_EQ(empty.rc, 0);
    const json doc = json::parse(empty.out, nullptr, false);
    ASSERT_FALSE(doc.is_discarded());
    EXPECT_EQ(doc["totals"]["races"], 0);
    EXPECT_TRUE(doc["marbles"].empty());
    EXPECT_TRUE(fs::is_empty(dir.path())) << "reading writes nothing";

    // An unknown option gives 2 and leaves stdout empty, while help that was asked for is a
    // success and goes to stdout.
    const Outcome bad = run(cli::run_stats, {"--frobnicate"});
    EXPECT_EQ(bad.rc, 2);
    EXPECT_TRUE(bad.out.empty());
    const Outcome help = run(cli::run_stats, {"--help"});
    EXPECT_EQ(help.rc, 0);
    EXPECT_TRUE(help.out.starts_with("usage: quandrel stats")) << help.out;
}

}  // namespace
