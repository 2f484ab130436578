// Races of names from the command line: a file of names races as its own
// marbles, lap for lap the same with the same seed, beside flags when asked,
// and a draw names the place its rule picks; the race books its names in
// the history like flags.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/RaceCommand.h"
#include "cli/StatsCommand.h"
#include "cli_fixture.h"
#include "engine/resources/Resources.h"
#include "engine/resources_fixture.h"
#include "game/RaceHistory.h"

namespace {

using cli_test::Outcome;
using cli_test::run;
using cli_test::Words;
using testing_support::TempDir;

Outcome race(Words words) {
    return run(cli::run_race, std::move(words));
}

// The race's lines without the wall-clock figures.
std::string steady(const std::string& out) {
    // From " wall_s=" on, the rest of a line is dropped, including anything printed after the
    // figure. Each line kept gets a newline, even a last one that had none, so two outputs compare
    // equal when their steady parts do.
    std::string kept;
    std::size_t at = 0;
    while (at < out.size()) {
        std::size_t end = out.find('\n', at);
        // The last line may lack its newline; it then runs to the end of the text, and the step
        // past it ends the loop.
        if (end == std::string::npos) end = out.size();
        std::string line = out.substr(at, end - at);
        if (auto w = line.find(" wall_s="); w != std::string::npos) line.resize(w);
        kept += line + "\n";
        at = end + 1;
    }
    return kept;
}

// Reads the codes in the order printed, from each line whose first word is all digits. Only the
// first space splits the line, so "1 ~Ada Lovelace" gives "~Ada Lovelace" with its inner space
// kept. The search starts behind a newline, so the very first line of the output is never
// considered.
std::vector<std::string> ranking(const std::string& out) {
    std::vector<std::string> codes;
    std::size_t at = 0;
    while ((at = out.find('\n', at)) != std::string::npos) {
        ++at;
        // This space may belong to a later line when the current one has none. The supposed place
        // then contains a newline, fails the digit test below, and the line is passed over.
        const std::size_t space = out.find(' ', at);
        const std::size_t end = out.find('\n', at);
        // A last line without its newline ends the search and is not counted.
        if (space == std::string::npos || end == std::string::npos) break;
        const std::string place = out.substr(at, space - at);
        // The test for empty is needed because an empty string has no character that is not a
        // digit, so a line starting with a space would pass as a place.
        if (!place.empty() && place.find_first_not_of("0123456789") == std::string::npos)
            codes.push_back(out.substr(space + 1, end - space - 1));
    }
    return codes;
}

const char* const kNames =
    "Ada Lovelace\nAlan Turing\nGrace Hopper\n李小龙\nمحمد علي\nАнна Каренина\nनमस्ते\n"
    "Emmy Noether\nMarie Curie\nNiels Bohr\nLise Meitner\nCarl Gauss\n\nAda Lovelace\n";

TEST(CommandRaceNames, ANamesFileRacesTheSameLapsTwice) {
    TempDir dir;
    dir.write("names.txt", kNames);
    // One list for both runs, seed included, so any difference between them comes from the race
    // itself.
    const Words words = {"--names", dir.file("names.txt"), "--elim", "4", "--seed", "1"};
    const Outcome first = race(words);
    const Outcome second = race(words);
    ASSERT_EQ(first.rc, 0) << first.err;
    EXPECT_EQ(steady(first.out), steady(second.out));
    // No `--follow` is given, and the first name of the file is the one followed.
    EXPECT_NE(first.out.find("race: track 1, 12 marbles, follow ~Ada Lovelace"), std::string::npos)
        << first.out;
    // Twelve marbles with four to go out leave 12 - 4 = 8 spots.
    EXPECT_NE(first.out.find("lap 1: track 1, marbles 12, spots 8, eliminated 4"),
              std::string::npos)
        << first.out;
    // The lines left out are noted, and the race goes on without them.
    EXPECT_NE(first.err.find("line 13: empty, left out"), std::string::npos) << first.err;
    EXPECT_NE(first.err.find("line 14 (Ada Lovelace): already in the list, left out"),
              std::string::npos)
        << first.err;
    const auto ranked = ranking(first.out);
    ASSERT_EQ(ranked.size(), 12u) << first.out;
    // The leading ~ marks a name; flags keep their bare code, as the next test shows.
    for (const auto& code : ranked) EXPECT_EQ(code.front(), '~') << code;

    // A shared link's drum steps are part of the race: the same again, another than none.
    Words later = words;
    // The same words and seed with drum steps added: two such runs must agree with each other, yet
    // rank differently from the race without them.
    later.insert(later.end(), {"--drum-steps", "120"});
    const Outcome turned = race(later);
    ASSERT_EQ(turned.rc, 0) << turned.err;
    EXPECT_EQ(steady(turned.out), steady(race(later).out));
    EXPECT_NE(ranking(turned.out), ranked);
}

TEST(CommandRaceNames, NamesRaceBesideFlagsAndAreFollowedByName) {
    TempDir dir;
    dir.write("names.txt", kNames);
    // Twelve names and three flags make the 15 marbles expected below. `--follow` takes the name
    // as written in the file, without the ~ that the output puts before it.
    const Outcome mixed =
        race({"--names", dir.file("names.txt"), "--marbles", "FRA,DEU,JPN", "--follow",
              "Marie Curie", "--elim", "5", "--track", "3", "--seed", "2"});
    ASSERT_EQ(mixed.rc, 0) << mixed.err;
    EXPECT_NE(mixed.out.find("15 marbles, follow ~Marie Curie"), std::string::npos) << mixed.out;
    const auto ranked = ranking(mixed.out);
    ASSERT_EQ(ranked.size(), 15u);
    for (const char* flag : {"FRA", "DEU", "JPN"})
        EXPECT_NE(std::find(ranked.begin(), ranked.end(), flag), ranked.end()) << flag;
}

TEST(CommandRaceNames, TheDrawNamesThePlaceItsRulePicks) {
    TempDir dir;
    dir.write("names.txt", kNames);
    const Words base = {"--names", dir.file("names.txt"), "--elim", "4", "--seed", "3"};
    struct Case {
        const char* rule;
        std::size_t place;
    };
    // With twelve marbles, "last" and "12" must name the same place, and so must "first" and "1";
    // 5 covers a place between the ends.
    for (const Case& c :
         {Case{"first", 1}, Case{"last", 12}, Case{"5", 5}, Case{"1", 1}, Case{"12", 12}}) {
        Words words = base;
        words.insert(words.end(), {"--draw", c.rule});
        const Outcome r = race(words);
        ASSERT_EQ(r.rc, 0) << c.rule << ": " << r.err;
        const auto ranked = ranking(r.out);
        ASSERT_EQ(ranked.size(), 12u) << c.rule;
        // Places count from 1 and the ranking from 0, so place 5 is `ranked[4]`; `substr(1)` takes
        // off the ~, which the draw line does not print. The newline at the end makes sure the
        // name is complete.
        const std::string expected =
            "place " + std::to_string(c.place) + " of 12: " + ranked[c.place - 1].substr(1) + "\n";
        EXPECT_NE(r.out.find(expected), std::string::npos) << c.rule << ":\n" << r.out;
    }
    struct Refused {
        Words extra;
        const char* reason;
    };
    // 13 is a well-formed place but one more than the field has, so its reason differs from that
    // of 0 and "middle", which are no places at all.
    const Refused refused[] = {
        {{"--draw", "13"}, "needs as many marbles"},
        {{"--draw", "0"}, "--draw wants first, last or a place"},
        {{"--draw", "middle"}, "--draw wants first, last or a place"},
        {{"--follow", "Nobody"}, "is not a participant"},
    };
    for (const Refused& c : refused) {
        Words words = base;
        words.insert(words.end(), c.extra.begin(), c.extra.end());
        const Outcome r = race(words);
        EXPECT_EQ(r.rc, 2) << c.reason;
        EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
    }
    // A file that opens but has only blank lines is told apart by its message from one that is not
    // there; both give 2.
    dir.write("empty.txt", "\n\n");
    const Outcome empty = race({"--names", dir.file("empty.txt")});
    EXPECT_EQ(empty.rc, 2);
    EXPECT_NE(empty.err.find("holds no name"), std::string::npos) << empty.err;
    const Outcome missing = race({"--names", dir.file("none.txt")});
    EXPECT_EQ(missing.rc, 2);
}

TEST(CommandRaceNames, AFinishedRaceOfNamesIsBookedInTheHistory) {
    TempDir dir;
    dir.write("names.txt", kNames);
    const Outcome r = race({"--names", dir.file("names.txt"), "--elim", "4", "--seed", "1",
                            "--data-dir", dir.file("data")});
    ASSERT_EQ(r.rc, 0) << r.err;
    // Reading the history back takes the packaged marbles, and these come from the asset folders,
    // so the roots are set before `read`.
    engine::Resources res;
    res.set_roots({QUANDREL_ASSETS_DIR, QUANDREL_STAGED_ASSETS_DIR});
    game::RaceHistory::Reading reading;
    const auto history = game::RaceHistory::read(
        dir.file("data/history.json"), game::RaceHistory::packaged_marbles(res), &reading);
    // A name that the reader did not accept would show up here as dropped, even if the race itself
    // had been written.
    EXPECT_EQ(reading.dropped, 0u);
    ASSERT_EQ(history.races().size(), 1u);
    EXPECT_EQ(history.races()[0].podium.front(), ranking(r.out).front());
    ASSERT_EQ(history.marbles().size(), 12u);
    // The history looks names up with their ~, in the same form as the ranking prints them.
    EXPECT_NE(history.marble("~李小龙"), nullptr);
    EXPECT_NE(history.marble("~नमस्ते"), nullptr);
}

}  // namespace
