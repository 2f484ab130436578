// `quandrel championship`: a whole season headless, the same by seed, each
// race the very race `quandrel race` runs with that race's track and seed.
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/ChampionshipCommand.h"
#include "cli/RaceCommand.h"
#include "cli_fixture.h"

namespace {

using cli_test::Outcome;
using cli_test::run;
using cli_test::Words;

Outcome championship(Words words) {
    return run(cli::run_championship, std::move(words));
}

// The season shared by the first two tests. The second repeats its marbles and --elim by hand for
// the single races, so a change here must be made there too.
const Words kSeason = {"--races", "3", "--marbles", "FRA,DEU,ITA,ESP,PRT,BEL,NLD,POL",
                       "--elim",  "2", "--seed",    "11"};

// Cuts from the heading to the end of the output. A missing heading gives an empty string, and two
// empty strings compare equal, so the caller first asserts that there is a table.
std::string standings_of(const std::string& out) {
    const auto from = out.find("final standings:");
    return from == std::string::npos ? std::string() : out.substr(from);
}

TEST(CommandChampionship, AThreeRaceSeasonPrintsTheSameStandingsTwice) {
    const Outcome first = championship(kSeason);
    const Outcome second = championship(kSeason);
    ASSERT_EQ(first.rc, 0) << first.err;
    ASSERT_EQ(second.rc, 0) << second.err;
    ASSERT_FALSE(standings_of(first.out).empty()) << first.out;
    EXPECT_EQ(standings_of(first.out), standings_of(second.out));
    // Stricter than the line above: the race lines before the standings must repeat as well.
    EXPECT_EQ(first.out, second.out);
    // Eight marbles, each with a place in each of the three races.
    const std::regex row(R"(\n +\d+ [A-Z]{3} +\d+ +\d+ +\d+ +\d+ +\d+ +\d+)");
    // The regex iterators point into this string, so it must be a named copy that outlives them.
    const std::string table = standings_of(first.out);
    EXPECT_EQ(std::distance(std::sregex_iterator(table.begin(), table.end(), row),
                            std::sregex_iterator()),
              8)
        << table;

    // The same season but for the seed, 12 for 11. Without it, a command that ignored its seed
    // would pass the checks above.
    const Outcome other_seed =
        championship({"--races", "3", "--marbles", "FRA,DEU,ITA,ESP,PRT,BEL,NLD,POL", "--elim", "2",
                      "--seed", "12"});
    ASSERT_EQ(other_seed.rc, 0) << other_seed.err;
    EXPECT_NE(standings_of(other_seed.out), standings_of(first.out));
}

// Takes the track and seed the season reports for each race, runs that race alone, and compares
// the finishing orders place by place.
TEST(CommandChampionship, EachRaceIsTheRaceOfItsTrackAndSeed) {
    Words words = kSeason;
    words.push_back("--json");
    const Outcome season = championship(words);
    ASSERT_EQ(season.rc, 0) << season.err;
    const auto doc = nlohmann::json::parse(season.out);
    // Asserted before the loop, which would check nothing on an empty list.
    ASSERT_EQ(doc["races"].size(), 3u);
    for (const auto& race : doc["races"]) {
        SCOPED_TRACE(race["race"].get<int>());
        // The seed is read as 64 bits unsigned, so that a large one reaches the single race
        // unchanged.
        const Outcome alone =
            run(cli::run_race, {"--marbles", "FRA,DEU,ITA,ESP,PRT,BEL,NLD,POL", "--elim", "2",
                                "--track", race["track"].get<std::string>(), "--seed",
                                std::to_string(race["seed"].get<std::uint64_t>()), "--json"});
        ASSERT_EQ(alone.rc, 0) << alone.err;
        const auto ranking = nlohmann::json::parse(alone.out)["ranking"];
        // The loop below indexes both lists by the ranking's length, so a difference in size has
        // to stop the test here.
        ASSERT_EQ(race["top_ten"].size(), ranking.size());
        for (std::size_t i = 0; i < ranking.size(); ++i)
            EXPECT_EQ(race["top_ten"][i]["code"], ranking[i]) << "place " << i + 1;
    }
    // The standings' points are the races' points added up.
    std::map<std::string, int> sums;
    for (const auto& race : doc["races"])
        for (const auto& row : race["top_ten"]) sums[row["code"]] += row["points"].get<int>();
    // A code that appears in no race gets a sum of 0 from the map, so its standing must show 0
    // points too.
    for (const auto& s : doc["standings"])
        EXPECT_EQ(s["points"].get<int>(), sums[s["code"]]) << s["code"];
}

// Track 5 is named twice and out of numeric order, so sorting the list or dropping repeats would
// fail. The comma searched for after the number keeps 5 from matching 50.
TEST(CommandChampionship, TracksNamedAreRacedInTheirOrder) {
    const Outcome r = championship({"--races", "3", "--tracks", "5,2,5", "--marbles",
                                    "FRA,DEU,ITA,ESP", "--elim", "2", "--seed", "3"});
    ASSERT_EQ(r.rc, 0) << r.err;
    EXPECT_NE(r.out.find("race 1/3: track 5,"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("race 2/3: track 2,"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("race 3/3: track 5,"), std::string::npos) << r.out;
}

// Each row must end with exit code 2, give its reason on stderr and print nothing on stdout.
TEST(CommandChampionship, BadArgumentsAreRefusedWithTheReason) {
    struct Case {
        Words words;
        const char* says;
    };
    // 2 and 17 races are refused from either side of the allowed range; the other rows with a
    // count use 3, so that another argument is what gets refused.
    const Case cases[] = {
        {{"--marbles", "FRA,DEU"}, "--races N is needed"},
        {{"--races", "2"}, "--races"},
        {{"--races", "17"}, "--races"},
        {{"--races", "3", "--tracks", "1,2"}, "lists 2 tracks for 3 races"},
        {{"--races", "3", "--tracks", "1,2,404"}, "no track '404'"},
        {{"--races", "3", "--preset", "1", "--marbles", "FRA,DEU"}, "either --preset or --marbles"},
        {{"--races", "3", "--marbles", "FRA,XXX"}, "no marble scene for code 'XXX'"},
        {{"--races", "3", "--marbles", "FRA,DEU", "--elim", "1", "--follow", "ITA"},
         "not in the field"},
        {{"--races", "3", "--marbles", "FRA,DEU", "--elim", "1", "--points", "10,x"},
         "--points lists 'x'"},
        {{"--races", "3", "--marbles", "FRA,DEU", "--elim", "1", "--points", "10,-2"}, "0 to 1000"},
        {{"--races", "3", "--marbles", "FRA,DEU,ITA", "--elim", "5"}, "cannot race"},
    };
    for (const Case& c : cases) {
        // Names the row in a failure message, as all rows share the same checks.
        SCOPED_TRACE(c.says);
        const Outcome r = championship(c.words);
        EXPECT_EQ(r.rc, 2);
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
    // Help is no refusal: it exits with 0 and goes to stdout.
    const Outcome help = championship({"--help"});
    EXPECT_EQ(help.rc, 0);
    EXPECT_TRUE(help.out.starts_with("usage: quandrel championship")) << help.out;
}

}  // namespace
