// `race --record` as a shell runs it: the clip's options refused before the
// race, and the race's own lines the same with and without a clip.

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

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

// The report without its wall time and speed (they differ from run to run).
std::string without_wall_time(const std::string& out) {
    // Cuts out the stretch from " wall_s=" up to " stalled=" and keeps both sides, so the stalled
    // flag is still compared. The second search starts at the first hit, and `substr` throws if "
    // stalled=" does not follow it.
    const auto at = out.find(" wall_s=");
    if (at == std::string::npos) return out;
    return out.substr(0, at) + out.substr(out.find(" stalled=", at));
}

// The seed is part of the list, so every race started from it is the same race and outputs can be
// compared directly.
const Words kShortRace = {"--track", "1", "--marbles", "FRA,DEU,ITA,ESP",
                          "--elim",  "2", "--seed",    "3"};

Words with(Words words, const Words& more) {
    words.insert(words.end(), more.begin(), more.end());
    return words;
}

TEST(CommandRecord, BadClipOptionsAreRefusedBeforeTheRace) {
    TempDir dir;
    // A clip path that is fine in itself, so in the cases using it the refusal must come from the
    // option beside it.
    const std::string ok = (dir.path() / "ok.webm").string();
    struct Case {
        Words words;
        const char* says;
    };
    // Each case pairs its options with a piece of the message expected, so a refusal for some
    // other reason does not pass. The folder with a trailing slash has no file name, and so no
    // ending either.
    const Case cases[] = {
        {{"--record", (dir.path() / "clip.avi").string()}, ".webm or .mp4"},
        {{"--record", (dir.path() / "missing" / "clip.webm").string()}, "does not exist"},
        {{"--record", dir.path().string() + "/"}, ".webm or .mp4"},
        {{"--record", ok, "--size", "800x600"}, "--size"},
        {{"--record", ok, "--size", "1280x720x2"}, "--size"},
        {{"--record", ok, "--fps", "25"}, "--fps"},
        {{"--record", ok, "--laps", "3-2"}, "--laps"},
        {{"--record", ok, "--laps", "0"}, "--laps"},
        {{"--record", ok, "--laps", "1-x"}, "--laps"},
        {{"--record", ok, "--laps", "1", "--finale"}, "not both"},
        {{"--size", "1280x720"}, "need --record"},
        {{"--finale"}, "need --record"},
        {{"--record-jobs", "2"}, "need --record"},
        {{"--record", ok, "--record-jobs", "0"}, "--record-jobs"},
        {{"--record", ok, "--window"}, "no --window"},
    };
    for (const Case& c : cases) {
        const Outcome r = race(with(kShortRace, c.words));
        EXPECT_EQ(r.rc, 2) << c.words.back();
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "") << "nothing raced";
    }
    // Many of the refused commands named this file, and none of them may have left it behind.
    EXPECT_FALSE(fs::exists(ok));
}

TEST(CommandRecord, TheRaceIsTheSameWithAndWithoutAClip) {
    TempDir dir;
    const fs::path clip = dir.path() / "lap.webm";
    const Outcome plain = race(kShortRace);
    // The clip covers lap 2 alone, but the race has to run and report in full, as the comparison
    // with the plain run shows.
    const Outcome recorded = race(with(kShortRace, {"--record", clip.string(), "--laps", "2"}));
    ASSERT_EQ(plain.rc, 0) << plain.err;
    ASSERT_EQ(recorded.rc, 0) << recorded.err;
    EXPECT_EQ(without_wall_time(recorded.out), without_wall_time(plain.out));
    // Progress goes to stderr, which leaves stdout free to match the race without a clip.
    EXPECT_NE(recorded.err.find("recording:"), std::string::npos) << "plain progress lines";
    EXPECT_NE(recorded.err.find("wrote " + clip.string()), std::string::npos) << recorded.err;
    // A floor on the size, so a file that was merely created does not count as a clip.
    EXPECT_GT(fs::file_size(clip), 10000u);
}

}  // namespace
