// The command-line modes as a shell runs them: arguments in, exit code and
// the lines on stdout and stderr out.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/PlayCommand.h"
#include "cli/RaceCommand.h"
#include "cli_fixture.h"
#include "engine/resources_fixture.h"

namespace {

namespace fs = std::filesystem;
using cli_test::Outcome;
using cli_test::run;
using cli_test::Words;
using testing_support::TempDir;

Outcome race(Words words) {
    return run(cli::run_race, std::move(words));
}
Outcome play(Words words) {
    return run(cli::run_play, std::move(words));
}

// A data folder the game cannot use makes both modes stop at once with one
// line saying why, exit 2.
TEST(CommandDataDir, AnUnusableFolderIsABadArgument) {
    TempDir dir;
    fs::create_directory_symlink(dir.path() / "loop", dir.path() / "loop");
    dir.write("file", "x");
    struct Case {
        const char* name;
        std::string path;
        const char* reason;
    };
    const Case cases[] = {
        {"too long a name", (dir.path() / std::string(300, 'd')).string(), "File name too long"},
        {"a symlink loop", (dir.path() / "loop").string(), "symbolic links"},
        {"under a file", (dir.path() / "file" / "data").string(), "Not a directory"},
        {"a file", (dir.path() / "file").string(), "Not a directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* mode : {"race", "play"}) {
            SCOPED_TRACE(mode);
            const Outcome r =
                std::string(mode) == "race"
                    ? race({"--data-dir", c.path, "--marbles", "FRA,DEU", "--elim", "1"})
                    : play({"--data-dir", c.path});
            EXPECT_EQ(r.rc, 2);
            EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
            EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;  // one line
        }
    }
}

TEST(CommandArgs, HelpPrintsTheUsageAndARepeatedFlagIsRefused) {
    const Outcome race_help = race({"--help"});
    EXPECT_EQ(race_help.rc, 0);
    EXPECT_TRUE(race_help.out.starts_with("usage: quandrel race")) << race_help.out;
    EXPECT_NE(race_help.out.find("Exit codes"), std::string::npos);
    const Outcome play_help = play({"--help"});
    EXPECT_EQ(play_help.rc, 0);
    EXPECT_TRUE(play_help.out.starts_with("usage: quandrel play")) << play_help.out;

    struct Case {
        Words words;
        const char* error;
    };
    const Case cases[] = {
        {{"--seed", "1", "--seed", "2"}, "quandrel race: --seed is repeated\n"},
        {{"--window", "--elim", "2", "--window"}, "quandrel race: --window is repeated\n"},
        // The window's size is the window's: refused for a headless race,
        // and bounded as SDL's window sizes are.
        {{"--height", "1080"},
         "quandrel race: --frames, --screenshot, --pause, --script, --width and --height need "
         "--window\n"},
        {{"--window", "--width", "100"},
         "quandrel race: --width takes a whole number from 320 to 7680, not '100'\n"},
    };
    for (const auto& c : cases) {
        const Outcome r = race(c.words);
        EXPECT_EQ(r.rc, 2) << c.error;
        EXPECT_EQ(r.err, c.error);
    }
    const Outcome r = play({"--frames", "5", "--frames", "6"});
    EXPECT_EQ(r.rc, 2);
    EXPECT_EQ(r.err, "quandrel play: --frames is repeated\n");
    const Outcome tall = play({"--height", "5000"});
    EXPECT_EQ(tall.rc, 2);
    EXPECT_EQ(tall.err,
              "quandrel play: --height takes a whole number from 180 to 4320, not '5000'\n");
}

// The drum's turning before the launch is part of the seeded race: the same
// command gives the same race, and the marbles it mixed finish in another
// order than the unmixed drum's.
TEST(CommandRace, DrumSecondsArePartOfTheSeededRace) {
    const Words field = {"--marbles", "FRA,DEU,ITA,ESP,PRT,BEL,NLD,AUT,POL,CZE",
                         "--elim",    "3",
                         "--track",   "1",
                         "--seed",    "7"};
    const auto ranking = [](const Outcome& r) {
        const auto from = r.out.find("\n1 ");
        return r.out.substr(from, r.out.find("summary:") - from);
    };
    const Outcome at_once = race(field);
    Words mixed_words = field;
    mixed_words.insert(mixed_words.end(), {"--drum-seconds", "5"});
    const Outcome mixed = race(mixed_words);
    const Outcome again = race(mixed_words);
    ASSERT_EQ(at_once.rc, 0) << at_once.err;
    ASSERT_EQ(mixed.rc, 0) << mixed.err;
    EXPECT_EQ(ranking(mixed), ranking(again));
    EXPECT_NE(ranking(mixed), ranking(at_once));
    const Outcome refused = race({"--drum-seconds", "601"});
    EXPECT_EQ(refused.rc, 2);
    EXPECT_NE(refused.err.find("--drum-seconds"), std::string::npos) << refused.err;
}

// Files that used to crash or hang a race: each race now ends cleanly.
TEST(CommandRace, DamagedSettingsFilesStillRaceToTheEnd) {
    struct Case {
        const char* name;
        std::string settings;
    };
    const Case cases[] = {
        {"a value nested 50,000 deep",
         "[Settings]\nx=" + std::string(50000, '[') + std::string(50000, ']') + "\n"},
        {"random tracks over ids without a scene",
         "[Settings]\nrandom_tracks=true\nunlocked_tracks=[\"1\",\"2\",\"99\",\"abc\"]\n"},
        {"race progress in the settings",
         "[Settings]\ncurrent_lap=3\nfinal_lap=true\nrace_ended=true\nspots_left=0\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        dir.write("settings.cfg", c.settings);
        const Outcome r = race({"--data-dir", dir.path().string(), "--marbles", "FRA,DEU,ITA",
                                "--elim", "1", "--seed", "3"});
        EXPECT_EQ(r.rc, 0) << r.err;
        EXPECT_NE(r.out.find("\n3 "), std::string::npos) << r.out;  // three marbles ranked
        EXPECT_NE(r.out.find("summary: laps=2 "), std::string::npos) << r.out;
    }
}

// The windowed game with a pointer script: a failed step ends the game with
// exit 4; a script that ends with quit ends it with 0 and no complaint.
TEST(CommandPlay, ScriptOutcomesBecomeExitCodes) {
    if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    TempDir dir;
    struct Case {
        const char* name;
        const char* script;
        int rc;
        const char* err;  // a piece of stderr, or "" for none at all
    };
    const Case cases[] = {
        {"a failed check", "expect-shown UI/NoSuchScreen\n", 4,
         "script: line 1: UI/NoSuchScreen is not shown"},
        {"ends with quit", "wait-shown UI/MainMenu\nexpect-shown UI/MainMenu\nquit\n", 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dir.write("script.txt", c.script);
        // --frames bounds a game that would otherwise wait for its window to close.
        const Outcome r = play({"--script", dir.file("script.txt"), "--data-dir", dir.file("data"),
                                "--seed", "3", "--frames", "900"});
        if (r.rc == 3) GTEST_SKIP() << "no window can be opened here";
        EXPECT_EQ(r.rc, c.rc) << r.err;
        if (*c.err) {
            EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
        } else {
            EXPECT_EQ(r.err, "");
        }
    }
}

}  // namespace
