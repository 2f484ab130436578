// championship.json: a season written and read back whole, and every damaged
// form set aside (never overwritten) with the reason, the game going on as
// without a season.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/resources_fixture.h"
#include "game/ChampionshipFile.h"

namespace {

namespace fs = std::filesystem;
using game::Championship;
using game::ChampionshipFile;
using testing_support::TempDir;

// ESP is known here but stays out of the field a_season() builds. The damaged cases that follow or
// rank ESP therefore pass the check for known codes and are refused for not being in the field.
const std::set<std::string> kMarbles = {"FRA", "DEU", "ITA", "ESP", "US-CA"};
const std::set<std::string> kTracks = {"1", "2", "3", "4"};

// The set is keyed by std::string with the default ordering, so the view has to be turned into a
// string before it can be looked up.
bool known_marble(std::string_view c) {
    return kMarbles.contains(std::string(c));
}
bool known_track(std::string_view t) {
    return kTracks.contains(std::string(t));
}

// A season caught in the middle: two of four races booked, the third under way, and both standings
// already shown. The flags and the lap-one code are set away from their empty values, so one that
// is dropped on the way through the file shows in the comparison.
ChampionshipFile::Saved a_season() {
    Championship::Setup setup;
    setup.field = {"FRA", "DEU", "ITA", "US-CA"};
    setup.followed = "US-CA";
    setup.tracks = {"3", "1", "4", "2"};
    setup.elim_per_lap = 2;
    setup.points = {10, 6, 3};
    setup.fastest_lap_point = true;
    setup.seed = 18446744073709551615ull;  // the largest seed survives the file
    ChampionshipFile::Saved saved;
    saved.season = Championship(setup);
    // These are EXPECT and not ASSERT because ASSERT returns without a value, which a function
    // returning Saved cannot do.
    EXPECT_TRUE(saved.season.add_result({"3", {"DEU", "US-CA", "FRA", "ITA"}, "FRA"}));
    EXPECT_TRUE(saved.season.add_result({"1", {"US-CA", "FRA", "DEU", "ITA"}, ""}));
    saved.started_utc = "2027-01-04T22:00:00Z";
    saved.race_running = true;
    saved.running_lap_one_first = "ITA";
    saved.standings_shown = 2;
    return saved;
}

TEST(ChampionshipFile, ASeasonReadsBackAsItWasWritten) {
    TempDir dir;
    const std::string path = dir.file(ChampionshipFile::kFileName);
    const ChampionshipFile::Saved saved = a_season();
    ASSERT_TRUE(ChampionshipFile::write(path, saved).ok());
    const auto reading = ChampionshipFile::read(path, known_marble, known_track);
    // The check must stop the test here, since the next line dereferences the optional, which is
    // filled only for a season that was read.
    ASSERT_EQ(reading.state, ChampionshipFile::Reading::State::Read) << reading.problem;
    const ChampionshipFile::Saved& back = *reading.saved;
    // Comparing the two texts covers everything to_text writes. A value that to_text itself left
    // out would be missing from both sides, so the checks below look at the values one by one.
    EXPECT_EQ(ChampionshipFile::to_text(back), ChampionshipFile::to_text(saved));
    const Championship::Setup& s = back.season.setup();
    EXPECT_EQ(s.field, saved.season.setup().field);
    EXPECT_EQ(s.tracks, saved.season.setup().tracks);
    EXPECT_EQ(s.points, (std::vector<int>{10, 6, 3}));
    // This is 2^64 - 1: too large for a signed 64-bit number, and rounded by a double, so it only
    // comes back if the seed stays unsigned all the way.
    EXPECT_EQ(s.seed, 18446744073709551615ull);
    EXPECT_TRUE(s.fastest_lap_point);
    EXPECT_EQ(back.season.races_run(), 2);
    EXPECT_EQ(back.season.next_track(), "4");
    EXPECT_EQ(back.season.results()[0].lap_one_first, "FRA");
    EXPECT_TRUE(back.race_running);
    EXPECT_EQ(back.running_lap_one_first, "ITA");
    EXPECT_EQ(back.standings_shown, 2);
    // US-CA leads with 6 + 10 = 16 points, ahead of DEU with 10 + 3 = 13 and FRA with 3 + 1 + 6 =
    // 10, where the 1 is the lap-1 point of the first race.
    EXPECT_EQ(back.season.standings().front().code, "US-CA");
    EXPECT_FALSE(fs::exists(path + ".bad"));
}

TEST(ChampionshipFile, NoFileIsNoSeasonAndNothingIsWritten) {
    TempDir dir;
    const auto reading = ChampionshipFile::read(dir.file(ChampionshipFile::kFileName));
    EXPECT_EQ(reading.state, ChampionshipFile::Reading::State::Missing);
    EXPECT_FALSE(reading.saved);
    // Neither a new season file nor a .bad copy may appear from merely looking for one.
    EXPECT_TRUE(fs::is_empty(dir.path()));
}

// The good file with one change made to its JSON.
std::string spoiled(void (*change)(nlohmann::json&)) {
    // Each call parses a fresh copy, so one case's change never reaches the next. The lambdas
    // passed in must capture nothing, or they would not convert to a function pointer.
    nlohmann::json j = nlohmann::json::parse(ChampionshipFile::to_text(a_season()));
    change(j);
    return j.dump(1);
}

TEST(ChampionshipFile, ADamagedFileIsSetAsideWithTheReason) {
    using nlohmann::json;
    const std::string good = ChampionshipFile::to_text(a_season());
    struct Case {
        const char* name;
        std::string text;
        // A fragment of the expected problem text, searched for and not compared whole, so the
        // wording around it may change.
        const char* says;
    };
    // Each text departs from the good file in one way, so that the reason given can be tied to
    // that damage. The oversized one is still valid JSON, padded with spaces, and is refused for
    // its length alone.
    const Case cases[] = {
        {"empty", "", "not a JSON object"},
        {"cut short", good.substr(0, good.size() / 2), "not a JSON object"},
        {"a list", "[1, 2]", "not a JSON object"},
        {"another version", spoiled([](json& j) { j["version"] = 2; }), "version 2, not 1"},
        {"no version", spoiled([](json& j) { j.erase("version"); }), "no version"},
        {"no setup", spoiled([](json& j) { j.erase("setup"); }), "no setup"},
        {"an unknown marble in the field", spoiled([](json& j) { j["setup"]["field"][2] = "XXX"; }),
         "names what"},
        {"an unknown track", spoiled([](json& j) { j["setup"]["tracks"][0] = "99"; }),
         "names what"},
        {"two races", spoiled([](json& j) {
             // A braced list of two plain strings becomes a JSON array; it would become an object
             // only if each element were itself a pair starting with a string.
             j["setup"]["tracks"] = {"3", "1"};
         }),
         "cannot run"},
        {"a negative place", spoiled([](json& j) { j["setup"]["points"][0] = -10; }), "0 to 1000"},
        {"points of text", spoiled([](json& j) { j["setup"]["points"][0] = "10"; }),
         "not a number"},
        {"a follower outside the field", spoiled([](json& j) { j["setup"]["followed"] = "ESP"; }),
         "not in the field"},
        {"a seed below zero", spoiled([](json& j) { j["setup"]["seed"] = -1; }), "incomplete"},
        {"a result ranking a marble outside the field",
         spoiled([](json& j) { j["results"][0]["ranking"][0] = "ESP"; }), "does not fit"},
        {"a result ranking a marble twice",
         spoiled([](json& j) { j["results"][0]["ranking"][0] = "FRA"; }), "does not fit"},
        {"a result without its track", spoiled([](json& j) { j["results"][1].erase("track"); }),
         "incomplete"},
        {"more results than races", spoiled([](json& j) {
             // Two results are there already, so three more make five for a season of four races.
             for (int i = 0; i < 3; ++i) j["results"].push_back(j["results"][0]);
         }),
         "does not fit"},
        {"no progress", spoiled([](json& j) { j["race_running"] = 1; }), "progress"},
        {"too large", good + std::string(ChampionshipFile::kMaxFileBytes, ' '), "larger than"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case, so that a .bad file found below can only come from this
        // case.
        TempDir dir;
        dir.write(ChampionshipFile::kFileName, c.text);
        const std::string path = dir.file(ChampionshipFile::kFileName);
        const auto reading = ChampionshipFile::read(path, known_marble, known_track);
        EXPECT_EQ(reading.state, ChampionshipFile::Reading::State::SetAside);
        EXPECT_FALSE(reading.saved);
        EXPECT_NE(reading.problem.find(c.says), std::string::npos) << reading.problem;
        // The file must be moved, not copied: the old path is free again and the .bad file holds
        // the same bytes.
        EXPECT_FALSE(fs::exists(path));
        EXPECT_EQ(dir.read(std::string(ChampionshipFile::kFileName) + ".bad"), c.text);
        // The next season is written in its place, the damaged one kept.
        ASSERT_TRUE(ChampionshipFile::write(path, a_season()).ok());
        EXPECT_EQ(ChampionshipFile::read(path, known_marble, known_track).state,
                  ChampionshipFile::Reading::State::Read);
        EXPECT_EQ(dir.read(std::string(ChampionshipFile::kFileName) + ".bad"), c.text);
    }
}

TEST(ChampionshipFile, AFolderInThePlaceOfTheFileIsSetAsideToo) {
    TempDir dir;
    const std::string path = dir.file(ChampionshipFile::kFileName);
    fs::create_directories(path);
    const auto reading = ChampionshipFile::read(path);
    EXPECT_EQ(reading.state, ChampionshipFile::Reading::State::SetAside);
    EXPECT_EQ(reading.problem, "not a file");
    // The folder is renamed as a whole, which frees the path for a season file.
    EXPECT_TRUE(fs::is_directory(path + ".bad"));
}

TEST(ChampionshipFile, AFinishedSeasonHasNoRaceRunning) {
    // The two results added below finish the season, while race_running stays true and the running
    // lap-one code stays "ITA" from a_season(). The round trip through text has to drop both.
    ChampionshipFile::Saved saved = a_season();
    ASSERT_TRUE(saved.season.add_result({"4", {"FRA", "DEU", "ITA", "US-CA"}, ""}));
    ASSERT_TRUE(saved.season.add_result({"2", {"FRA", "DEU", "ITA", "US-CA"}, ""}));
    const auto back = ChampionshipFile::parse(ChampionshipFile::to_text(saved));
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->season.finished());
    EXPECT_FALSE(back->race_running) << "no race of a finished season can be running";
    EXPECT_EQ(back->running_lap_one_first, "");
}

}  // namespace
