// The settings table: every key the game stores reads back into the field it
// came from, and a damaged value is left alone or brought into range.
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/resources_fixture.h"
#include "engine/settings/ConfigFile.h"
#include "game/GameSettings.h"

namespace {

using engine::Variant;
using game::GameSettings;

// Settings with every field away from its default.
GameSettings changed_settings() {
    GameSettings s;
    s.hearts = 42;
    s.sel_country_iso = "FRA";
    s.sel_track_id = "3";
    s.unlocked_tracks = {"1", "3", "2"};
    s.unlocked_states_isos = {"US-CA", "GB-ENG"};
    s.elim_per_lap = 7;
    s.random_tracks = true;
    s.highlight_country = false;
    s.music_volume = 12.5;
    s.sfx_volume = 0;
    s.saved_presets_idx = 3;
    s.saved_selected_isos = std::vector<std::string>{"FRA", "DEU"};
    return s;
}

TEST(GameSettingsTable, EveryKeyWrittenReadsBack) {
    testing_support::TempDir dir;
    const std::string path = (dir.path() / "settings.cfg").string();
    const GameSettings written = changed_settings();
    ASSERT_TRUE(written.save(path, {}));

    engine::ConfigFile file;
    ASSERT_TRUE(file.load(path));
    std::vector<std::string> stored;
    for (const auto& key : file.section_keys(engine::ConfigFile::kSettingsSection))
        stored.push_back(key);
    const auto table = GameSettings::keys();
    EXPECT_EQ(stored, std::vector<std::string>(table.begin(), table.end()));
    // The mode flag is kept as a number, as older files have it.
    EXPECT_EQ(file.get_value(engine::ConfigFile::kSettingsSection, "random_tracks"), Variant(1));

    GameSettings read;
    EXPECT_EQ(read.load(path).language, std::nullopt);  // no language in it
    EXPECT_EQ(read.values(), written.values());
    EXPECT_EQ(read.saved_presets_idx, 3);
    EXPECT_EQ(read.saved_selected_isos, written.saved_selected_isos);
    EXPECT_EQ(read.music_volume, 12.5);
    EXPECT_FALSE(read.highlight_country);
}

TEST(GameSettingsTable, SavingSomeKeysWritesThoseInTheOrderAsked) {
    const GameSettings s = changed_settings();
    const auto values = s.values({"unlocked_tracks", "hearts"});
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(values[0].first, "unlocked_tracks");
    EXPECT_EQ(values[1], (std::pair<std::string, Variant>{"hearts", 42}));
    // No followed marble is stored as "", an unset selection not at all.
    const GameSettings defaults;
    EXPECT_EQ(defaults.values({"sel_country_iso"}),
              (std::vector<std::pair<std::string, Variant>>{{"sel_country_iso", ""}}));
    EXPECT_TRUE(defaults.values({"ob_presets_idx", "selected_isos"}).empty());
}

TEST(GameSettingsTable, DamagedValues) {
    struct Case {
        const char* key;
        Variant value;
        Variant expected;  // the key's stored form afterwards
    };
    const Variant big = std::int64_t{5'000'000'000};
    const std::vector<Case> cases = {
        {"hearts", "many", 1},
        {"hearts", -5, 0},
        {"hearts", big, GameSettings::max_hearts},
        {"hearts", 2.5, 1},
        {"ob_presets_idx", 12, 8},
        {"ob_presets_idx", "x", Variant()},
        {"selected_isos", Variant::array({"FRA", 3}), Variant()},
        {"sel_country_iso", 5, ""},
        {"sel_track_id", Variant::array({"2"}), "1"},
        {"unlocked_tracks", "1", Variant::array({"1"})},
        {"unlocked_states_isos", Variant::object(), Variant::array()},
        {"elim_per_lap", 0, 1},
        {"elim_per_lap", big, std::numeric_limits<int>::max()},
        {"random_tracks", "yes", 0},
        {"random_tracks", 2, 1},
        {"highlight_country", 0, true},
        {"music_volume", 150, 100.0},
        {"sfx_volume", -1, 0.0},
        {"music_volume", "loud", 50.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.value.dump());
        GameSettings s;
        EXPECT_TRUE(s.assign(c.key, c.value));
        const auto values = s.values({c.key});
        if (c.expected.is_null()) {
            EXPECT_TRUE(values.empty());
        } else {
            ASSERT_EQ(values.size(), 1u);
            EXPECT_EQ(values[0].second, c.expected);
        }
    }
    GameSettings s;
    EXPECT_FALSE(s.assign("spots_left", 3));  // race progress is not a setting
    EXPECT_FALSE(s.assign("no_such_key", 3));
    EXPECT_EQ(s.values(), GameSettings().values());
}

// Hearts and unlocks as one step on the file: a count spent or earned is
// the file's, not the one this copy of the game read at its start.
TEST(GameSettingsEconomy, SpendingAndEarningFollowTheFile) {
    testing_support::TempDir dir;
    const std::string path = dir.file("settings.cfg");
    GameSettings mine, theirs;
    mine.load(path);
    theirs.load(path);
    ASSERT_TRUE(theirs.add_hearts(path, 6));  // another copy earned 6: the file holds 7
    ASSERT_TRUE(mine.unlock(path, "unlocked_tracks", "3", 5));
    EXPECT_EQ(mine.hearts, 2) << "spent from the file's 7, though this copy saw only 1";
    EXPECT_EQ(mine.unlocked_tracks, (std::vector<std::string>{"1", "3"}));
    EXPECT_TRUE(mine.unlock(path, "unlocked_tracks", "3", 5)) << "unlocked already: nothing spent";
    EXPECT_EQ(mine.hearts, 2);
    ASSERT_TRUE(theirs.unlock(path, "unlocked_states_isos", "US-CA", 1));
    EXPECT_FALSE(theirs.unlock(path, "unlocked_tracks", "4", 5)) << "the file holds 1 heart";
    EXPECT_EQ(theirs.hearts, 1);
    EXPECT_EQ(theirs.unlocked_tracks, (std::vector<std::string>{"1", "3"})) << "the file's list";
    EXPECT_FALSE(mine.add_hearts(path, -2));
    EXPECT_TRUE(mine.add_hearts(path, -1));
    EXPECT_EQ(mine.hearts, 0);

    GameSettings after;
    after.load(path);
    EXPECT_EQ(after.hearts, 0);
    EXPECT_EQ(after.unlocked_tracks, (std::vector<std::string>{"1", "3"}));
    EXPECT_EQ(after.unlocked_states_isos, std::vector<std::string>{"US-CA"});

    // Without a file the same rules hold in memory.
    GameSettings alone;
    EXPECT_FALSE(alone.unlock("", "unlocked_tracks", "2", 5));
    EXPECT_TRUE(alone.add_hearts("", GameSettings::max_hearts + 5));
    EXPECT_EQ(alone.hearts, GameSettings::max_hearts) << "kept within the range";
}

// Several processes unlocking and earning at once on one file: every unlock
// and every heart is there at the end.
TEST(GameSettingsEconomy, ConcurrentGamesAddUp) {
    testing_support::TempDir dir;
    const std::string path = dir.file("settings.cfg");
    constexpr int kGames = 4;
    constexpr int kEarnedEach = 20;
    std::vector<pid_t> games;
    for (int g = 0; g < kGames; ++g) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            GameSettings s;
            s.load(path);
            bool ok = true;
            for (int k = 0; k < kEarnedEach; ++k) ok = s.add_hearts(path, 1) && ok;
            ok = s.unlock(path, "unlocked_states_isos", "US-" + std::to_string(g), 1) && ok;
            ::_exit(ok ? 0 : 1);
        }
        games.push_back(pid);
    }
    for (const pid_t pid : games) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    GameSettings after;
    after.load(path);
    EXPECT_EQ(after.hearts, 1 + kGames * kEarnedEach - kGames);
    EXPECT_EQ(after.unlocked_states_isos.size(), static_cast<std::size_t>(kGames));
}

}  // namespace
