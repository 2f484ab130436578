/*
 * Starts the game's App on prepared content and checks what it reads from and writes to
 * settings.cfg and autosave.cfg. Typically a test puts keys or raw text on disk, lets an App start
 * up in a scene tree, compares its settings, race and probe counts with what was stored, then
 * parses the file again to see what was written back. Order matters for the start-up cases: file,
 * locale and seed must be in place before the App starts. The autosave differs, as it is read when
 * load_autosave is called.
 */
#include <filesystem>
#include <limits>

#include "engine/services/AudioBackend.h"
#include "engine/services/NullAudioBackend.h"
#include "engine/settings/ConfigFile.h"
#include "game/LapEnded.h"
#include "game/RaceState.h"
#include "race_fixture.h"

namespace {

using engine::ConfigFile;
using engine::Variant;

// Both files keep their keys in this one section, so the same constant serves for looking into the
// settings and the autosave.
constexpr auto kSection = ConfigFile::kSettingsSection;

// Parses the file anew on each call, so an expectation sees what is on disk at that moment and not
// what a running App holds in memory.
ConfigFile read(const std::string& path) {
    ConfigFile f;
    f.load(path);
    return f;
}

TEST(AppSettings, FirstStartWithoutFilesKeepsTheDefaultsAndWritesTheVersion) {
    race_test::GameScene scene;
    const game::App& app = *scene.app;
    EXPECT_EQ(app.settings().hearts, 1);
    EXPECT_EQ(app.settings().unlocked_tracks, std::vector<std::string>{"1"});
    EXPECT_EQ(app.settings().sel_track_id, "1");
    EXPECT_EQ(app.settings().elim_per_lap, 20);
    EXPECT_FALSE(app.settings().random_tracks);
    EXPECT_TRUE(app.settings().highlight_country);
    EXPECT_DOUBLE_EQ(app.settings().music_volume, 50);
    EXPECT_DOUBLE_EQ(app.settings().sfx_volume, 100);
    EXPECT_FALSE(app.settings().sel_country_iso.has_value());

    const auto file = read(game::App::settings_path(scene.resources()));
    EXPECT_EQ(file.get_value(kSection, "version"), Variant(9));
    EXPECT_FALSE(file.has_section_key(kSection, "language"));  // the device speaks English
    EXPECT_FALSE(std::filesystem::exists(game::App::autosave_path(scene.resources())));

    // The buses follow the volumes: 50 % is about -6 dB, 100 % is 0 dB.
    auto& audio = dynamic_cast<engine::NullAudioBackend&>(scene.services.audio());
    // The expected level is 20 * log10(volume / 100): 20 * log10(0.5) = -6.0206 and 20 * log10(1)
    // = 0.
    EXPECT_NEAR(audio.bus_volume_db.at(engine::AudioBus::Music), -6.0206, 1e-3);
    EXPECT_NEAR(audio.bus_volume_db.at(engine::AudioBus::Effects), 0.0, 1e-9);
}

// Two starts over the same content: the first has no stored language and must save one, the second
// finds "de" and must leave it alone although the device locale is still "pt_BR".
TEST(AppSettings, ADeviceLocaleOtherThanEnglishIsStoredOnce) {
    race_test::Content content;
    content.services.set_device_locale("pt_BR");
    content.services.set_fixed_seed(3);
    {
        // The inner scope destroys the first tree before the settings file is changed by hand, so
        // the second App has the file to itself.
        engine::SceneTree tree(content.services);
        tree.set_current_scene(game::App::instantiate_scene(content.resources()));
    }
    // The language list has no "pt_BR"; its language part "pt" is listed.
    EXPECT_EQ(read(game::App::settings_path(content.resources())).get_value(kSection, "language"),
              Variant("pt"));

    // A stored language wins over the device locale and is not rewritten.
    ConfigFile::write_keys(game::App::settings_path(content.resources()), {{"language", "de"}});
    engine::SceneTree tree(content.services);
    tree.set_current_scene(game::App::instantiate_scene(content.resources()));
    auto* app = dynamic_cast<game::App*>(tree.current_scene());
    EXPECT_EQ(app->localisation().locale(), "de");
    EXPECT_EQ(read(game::App::settings_path(content.resources())).get_value(kSection, "language"),
              Variant("de"));
}

TEST(AppSettings, StoredValuesComeBackIntoTheFields) {
    race_test::Content content;
    // Besides plain values this covers loose input: the integer 1 is taken as true for
    // random_tracks, and the two keys that match no setting must not disturb the others.
    ConfigFile::write_keys(game::App::settings_path(content.resources()),
                           {{"hearts", 7},
                            {"sel_country_iso", "FRA"},
                            {"sel_track_id", "3"},
                            {"unlocked_tracks", Variant::array({"1", "3"})},
                            {"unlocked_states_isos", Variant::array({"US-CA"})},
                            {"elim_per_lap", 5},
                            {"random_tracks", 1},
                            {"highlight_country", false},
                            {"music_volume", 12.5},
                            {"sfx_volume", 0.0},
                            {"ob_presets_idx", 8},
                            {"selected_isos", Variant::array({"FRA", "DEU"})},
                            {"no_such_field", 3},
                            {"elim_per_lap_typo", "x"}});
    content.services.set_fixed_seed(3);
    engine::SceneTree tree(content.services);
    tree.set_current_scene(game::App::instantiate_scene(content.resources()));
    const auto* app = dynamic_cast<game::App*>(tree.current_scene());
    EXPECT_EQ(app->settings().hearts, 7);
    EXPECT_EQ(app->settings().sel_country_iso, std::optional<std::string>("FRA"));
    EXPECT_EQ(app->settings().sel_track_id, "3");
    EXPECT_EQ(app->settings().unlocked_tracks, (std::vector<std::string>{"1", "3"}));
    EXPECT_EQ(app->settings().unlocked_states_isos, std::vector<std::string>{"US-CA"});
    EXPECT_EQ(app->settings().elim_per_lap, 5);
    EXPECT_TRUE(app->settings().random_tracks);
    EXPECT_FALSE(app->settings().highlight_country);
    EXPECT_DOUBLE_EQ(app->settings().music_volume, 12.5);
    EXPECT_DOUBLE_EQ(app->settings().sfx_volume, 0.0);
    // Key and field names differ here: ob_presets_idx fills saved_presets_idx and selected_isos
    // fills saved_selected_isos. Renaming a field must not rename its key, or stored files stop
    // matching.
    EXPECT_EQ(app->settings().saved_presets_idx, std::optional<int>(8));
    EXPECT_EQ(app->settings().saved_selected_isos, (std::vector<std::string>{"FRA", "DEU"}));
    // Every other key survives start-up's own writes.
    const auto file = read(game::App::settings_path(content.resources()));
    EXPECT_EQ(file.get_value(kSection, "hearts"), Variant(7));
    EXPECT_EQ(file.get_value(kSection, "version"), Variant(9));
}

TEST(AppSettings, WrongTypesLeaveTheDefaults) {
    race_test::Content content;
    // One mismatch of each kind: text for a number, a fraction for a whole number, a number for a
    // list. The 2.5 is refused outright, not cut to 2, so elim_per_lap stays at 20.
    ConfigFile::write_keys(game::App::settings_path(content.resources()),
                           {{"hearts", "many"}, {"elim_per_lap", 2.5}, {"unlocked_tracks", 1}});
    content.services.set_fixed_seed(3);
    engine::SceneTree tree(content.services);
    tree.set_current_scene(game::App::instantiate_scene(content.resources()));
    const auto* app = dynamic_cast<game::App*>(tree.current_scene());
    EXPECT_EQ(app->settings().hearts, 1);
    EXPECT_EQ(app->settings().elim_per_lap, 20);
    EXPECT_EQ(app->settings().unlocked_tracks, std::vector<std::string>{"1"});
}

TEST(AppSettings, AddHeartsKeepsTheOtherKeys) {
    race_test::GameScene scene;
    // Written while the App is already running, so its memory still holds a music volume of 50 and
    // knows nothing of "fr". If add_hearts dumped all its settings instead of updating the count
    // in the file, the 30.0 checked below would be lost.
    ConfigFile::write_keys(game::App::settings_path(scene.resources()),
                           {{"language", "fr"}, {"music_volume", 30.0}});
    // The file holds no count yet: it adds to the default, 1.
    EXPECT_TRUE(scene.app->add_hearts(3));
    EXPECT_EQ(scene.app->settings().hearts, 4);
    const auto file = read(game::App::settings_path(scene.resources()));
    EXPECT_EQ(file.get_value(kSection, "hearts"), Variant(4));
    EXPECT_EQ(file.get_value(kSection, "language"), Variant("fr"));
    EXPECT_EQ(file.get_value(kSection, "music_volume"), Variant(30.0));
    EXPECT_EQ(file.get_value(kSection, "version"), Variant(9));
}

TEST(AppSettings, AutosaveRoundTripWithTheTrackBag) {
    // Left unstarted so that start can be called twice on the same data folder: once to save the
    // race, once to get a fresh App that finds the save.
    race_test::GameScene scene(race_test::GameScene::Unstarted{});
    scene.start(7);
    game::App& app = *scene.app;
    auto* lap_ended = app.find_lap_ended();
    ASSERT_NE(lap_ended, nullptr);
    // Kept as an untouched copy. The App's own race is changed further after the assignment, and
    // the reloaded values are later compared with this one.
    const game::RaceState race = race_test::saved_race(3, 40, 20);
    app.race() = race;
    app.race().player_eliminated = true;
    // The probe's counts travel in the autosave too: started is stored as http_req_count and
    // answered as http_req_success. Different numbers, 5 and 4, would reveal a swap.
    app.probe().counts().started = 5;
    app.probe().counts().answered = 4;
    app.settings().random_tracks = true;
    // Deliberately not in ascending order: the bag must come back as "3", "1", so a load that
    // sorted it would fail.
    app.race().track_ids = {"3", "1"};
    app.race().current_track_id = "3";
    app.autosave();

    const auto file = read(game::App::autosave_path(scene.resources()));
    // Comparing vectors checks the order of the keys as well as their names. A key added to the
    // autosave, removed from it or moved must be changed here too; settings such as random_tracks
    // do not belong in it.
    const std::vector<std::string> keys = {
        "current_lap",       "current_lap_order", "num_countries", "countries_left",
        "spots_left",        "results",           "final_results", "player_result",
        "player_eliminated", "final_lap",         "race_ended",    "http_req_count",
        "http_req_success",  "watch_speed",       "track_ids",     "current_track_id"};
    EXPECT_EQ(file.section_keys(kSection), keys);
    EXPECT_EQ(file.get_value(kSection, "results"), Variant(race.results));
    EXPECT_EQ(file.get_value(kSection, "current_track_id"), Variant("3"));

    // A fresh scene reads it back.
    scene.start(8);
    // Taken from scene.app again because the second start replaced the App; the earlier reference
    // must not be used from here on.
    game::App& again = *scene.app;
    // Start-up alone does not resume a race: the autosave is on disk, yet the lap is 1 until
    // load_autosave is called.
    EXPECT_EQ(again.race().current_lap, 1);
    ASSERT_TRUE(again.load_autosave());
    EXPECT_EQ(again.race().current_lap, 3);
    EXPECT_EQ(again.race().current_lap_order, race.current_lap_order);
    EXPECT_EQ(again.race().countries_left, 20);
    EXPECT_EQ(again.race().spots_left, 19);
    EXPECT_EQ(again.race().results, race.results);
    EXPECT_TRUE(again.race().player_eliminated);
    EXPECT_EQ(again.probe().counts().started, 5);
    EXPECT_EQ(again.probe().counts().answered, 4);
    EXPECT_EQ(again.race().track_ids, (std::vector<std::string>{"3", "1"}));
    EXPECT_EQ(again.race().current_track_id, "3");

    again.delete_autosave();
    EXPECT_FALSE(std::filesystem::exists(game::App::autosave_path(scene.resources())));
    again.delete_autosave();  // nothing to delete: nothing happens
    // 9 is neither the saved lap, 3, nor that of a new race, 1, so both a stray reload and a reset
    // would show.
    again.race().current_lap = 9;
    EXPECT_FALSE(again.load_autosave());  // no file: no change
    EXPECT_EQ(again.race().current_lap, 9);
    // A missing autosave is not a damaged one, so nothing may be set aside under the .bad name.
    EXPECT_FALSE(std::filesystem::exists(game::App::autosave_path(scene.resources()) + ".bad"));
}

// Counts that do not shape the race are clamped; track ids without a scene
// leave the bag.
TEST(AppSettings, AutosaveClampsSideCountsAndDropsUnknownTracks) {
    race_test::GameScene scene;
    race_test::write_saved_race(scene.resources(), race_test::saved_race(2, 10, 5),
                                {{"player_result", -3},
                                 {"http_req_count", 4294967295ull},
                                 {"http_req_success", 7},
                                 {"track_ids", Variant::array({"99", "1", "abc"})}});
    game::App& app = *scene.app;
    ASSERT_TRUE(app.load_autosave());
    EXPECT_EQ(app.race().player_result, 0);
    // The stored 4294967295 is above what an int holds. It must stop at the int maximum, whereas a
    // plain narrowing to 32 bits would give -1.
    EXPECT_EQ(app.probe().counts().started, std::numeric_limits<int>::max());
    EXPECT_EQ(app.probe().counts().answered, 7);
    EXPECT_EQ(app.race().track_ids, std::vector<std::string>{"1"});

    // A value nested 50,000 deep is one garbled line: the race around it loads.
    const std::string saved =
        race_test::Content::read_file(game::App::autosave_path(scene.resources()));
    // Appends one more line to the valid save, 100,000 brackets in all. A parser that recursed
    // once per bracket without a limit could exhaust the stack here.
    scene.data.write("autosave.cfg",
                     saved + "x=" + std::string(50000, '[') + std::string(50000, ']') + "\n");
    // The first load already left the lap at 2, so it is set back to 1; otherwise the check below
    // would pass even if this load changed nothing.
    app.race().current_lap = 1;
    ASSERT_TRUE(app.load_autosave());
    EXPECT_EQ(app.race().current_lap, 2);
}

// Text written by other editors: a byte-order mark, CRLF or CR-only lines.
TEST(AppSettings, ByteOrderMarkAndEveryLineEndRead) {
    for (const char* end : {"\n", "\r\n", "\r"}) {
        // PrintToString escapes the control characters, so a failure names the line end readably
        // instead of printing a raw carriage return.
        SCOPED_TRACE(testing::PrintToString(std::string(end)));
        race_test::GameScene scene(race_test::GameScene::Unstarted{});
        // The mark's three bytes sit directly before the bracket. If they were not skipped, the
        // first line would not start with "[" and the keys after it would have no section.
        std::string text = "\xEF\xBB\xBF[Settings]";
        for (const char* line : {"hearts=6", "music_volume=20.0", "language=\"fr\""})
            text += std::string(end) + line;
        scene.data.write("settings.cfg", text + end);
        scene.start(7);
        EXPECT_EQ(scene.app->settings().hearts, 6);
        EXPECT_DOUBLE_EQ(scene.app->settings().music_volume, 20.0);
        EXPECT_EQ(scene.app->localisation().locale(), "fr");
        // Start-up has written to the file by now, so this also checks that the values read under
        // each line end survive that rewrite.
        const auto file = read(game::App::settings_path(scene.resources()));
        EXPECT_EQ(file.get_value(kSection, "hearts"), Variant(6));
        EXPECT_EQ(file.get_value(kSection, "language"), Variant("fr"));
    }
}

// A settings file the game cannot use at all is moved aside before the
// defaults are written over it; a file that is merely partly damaged is not.
TEST(AppSettings, AnUnusableSettingsFileIsKeptAsideBeforeTheDefaultsAreWritten) {
    struct Case {
        const char* name;
        // A std::string and not a C string, because one case holds a NUL byte and the .bad copy is
        // compared with the whole text.
        std::string text;
        bool set_aside;
    };
    // The first text is given an explicit length, since building it from the pointer alone would
    // stop at the NUL after four bytes. The deciding point is whether something usable remains:
    // keys without a section header do not count, while a single good line under [Settings] keeps
    // the file where it is.
    const Case cases[] = {
        {"random bytes", std::string("\x89PNG\x00\x01\x02\xff=\n[\x10]\nhe", 17), true},
        {"no section", "hearts=5\nlanguage=\"de\"\n", true},
        {"a header cut off", "[Setti", true},
        {"one good line among garbage", "[Settings]\n%%%\nhearts=5\n\x01\x02\n", false},
        {"empty", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        race_test::GameScene scene(race_test::GameScene::Unstarted{});
        scene.data.write("settings.cfg", c.text);
        scene.start(7);
        const std::string bad = game::App::settings_path(scene.resources()) + ".bad";
        EXPECT_EQ(std::filesystem::exists(bad), c.set_aside);
        if (c.set_aside) {
            EXPECT_EQ(race_test::Content::read_file(bad), c.text);
        }
        // Whether or not the old file was moved, start-up must end with a readable settings file
        // that carries the version.
        EXPECT_EQ(read(game::App::settings_path(scene.resources())).get_value(kSection, "version"),
                  Variant(9));
    }

    // A folder in the file's place is moved aside the same way.
    race_test::GameScene scene(race_test::GameScene::Unstarted{});
    // The inner folder makes the directory non-empty, and finding it under .bad shows that the
    // whole tree was moved and not just replaced by an empty one.
    std::filesystem::create_directories(scene.data.path() / "settings.cfg" / "inner");
    scene.start(7);
    EXPECT_TRUE(
        std::filesystem::is_directory(game::App::settings_path(scene.resources()) + ".bad/inner"));
    EXPECT_EQ(read(game::App::settings_path(scene.resources())).get_value(kSection, "version"),
              Variant(9));
}

// settings.cfg assigns settings only: race progress in it is not taken into
// a new race. Five marbles, one out per lap, is four laps whatever it says.
TEST(AppSettings, RaceProgressInTheSettingsFileIsIgnored) {
    race_test::Content content;
    // These keys are named like fields of the race, and several would end it at once if they were
    // taken over, such as race_ended or no spots left.
    ConfigFile::write_keys(game::App::settings_path(content.resources()),
                           {{"current_lap", 9},
                            {"final_lap", true},
                            {"race_ended", true},
                            {"countries_left", 2},
                            {"spots_left", 0},
                            {"num_countries", 2},
                            {"results", Variant::parse(R"([["FRA"]])")},
                            {"final_results", Variant::array({"DEU"})}});
    game::GameOptions options;
    options.participants = race_test::catalogue_codes(5);
    options.elim_per_lap = 1;
    options.seed = 4;
    game::RaceRunner runner(options, content.services);
    ASSERT_TRUE(runner.launch()) << runner.error();
    // Checked between launch and run, while the race is still in its opening state; a lap of 9
    // from the file would show here first.
    EXPECT_EQ(runner.app()->race().current_lap, 1);
    EXPECT_FALSE(runner.app()->race().final_lap);
    const auto outcome = runner.run();
    EXPECT_TRUE(outcome.completed) << outcome.note;
    // With one marble out per lap the field goes 5, 4, 3, 2, 1, which is four laps, and the
    // ranking lists all five marbles, the winner included.
    EXPECT_EQ(outcome.laps.size(), 4u);
    EXPECT_EQ(outcome.ranking.size(), 5u);
}

// Numbers out of range are brought into range as they are read.
TEST(AppSettings, NumbersOutOfRangeAreClamped) {
    race_test::Content content;
    // Out of range is treated unlike a wrong type: the value moves to the nearest limit instead of
    // falling back to the default. For sfx_volume, -1 becomes 0 and not the default 100, which
    // also shows that a whole number is accepted for a volume.
    ConfigFile::write_keys(game::App::settings_path(content.resources()),
                           {{"hearts", 4294967295ull},
                            {"elim_per_lap", -7},
                            {"music_volume", 250.0},
                            {"sfx_volume", -1},
                            {"ob_presets_idx", 99}});
    content.services.set_fixed_seed(3);
    engine::SceneTree tree(content.services);
    tree.set_current_scene(game::App::instantiate_scene(content.resources()));
    const auto* app = dynamic_cast<game::App*>(tree.current_scene());
    EXPECT_EQ(app->settings().hearts, game::App::max_hearts);
    EXPECT_EQ(app->settings().elim_per_lap, 1);
    EXPECT_DOUBLE_EQ(app->settings().music_volume, 100.0);
    EXPECT_DOUBLE_EQ(app->settings().sfx_volume, 0.0);
    EXPECT_EQ(app->settings().saved_presets_idx, std::optional<int>(8));

    // Now the opposite ends: a negative heart count rises to 0 and a huge elim_per_lap falls to
    // 100. A second tree is needed because the file is read at start-up.
    ConfigFile::write_keys(game::App::settings_path(content.resources()),
                           {{"hearts", -4}, {"elim_per_lap", 100000}});
    engine::SceneTree again(content.services);
    again.set_current_scene(game::App::instantiate_scene(content.resources()));
    const auto* app2 = dynamic_cast<game::App*>(again.current_scene());
    EXPECT_EQ(app2->settings().hearts, 0);
    EXPECT_EQ(app2->settings().elim_per_lap, 100);  // the mode settings' slider ends there
}

// Track ids without a scene are ignored wherever they are read.
TEST(AppSettings, TrackIdsWithoutAScene) {
    race_test::Content content;
    // The list mixes a repeated valid id with ids that have no scene, and must shrink to a single
    // "1". The selected track "99" has no scene either, so the selection falls back to "1".
    ConfigFile::write_keys(
        game::App::settings_path(content.resources()),
        {{"unlocked_tracks", Variant::array({"1", "99", "abc", "1", ""})}, {"sel_track_id", "99"}});
    content.services.set_fixed_seed(3);
    engine::SceneTree tree(content.services);
    tree.set_current_scene(game::App::instantiate_scene(content.resources()));
    const auto* app = dynamic_cast<game::App*>(tree.current_scene());
    EXPECT_EQ(app->settings().unlocked_tracks, std::vector<std::string>{"1"});
    EXPECT_EQ(app->settings().sel_track_id, "1");
    // The fallback is also saved: start-up replaces the stored "99", so the file and the App agree
    // afterwards.
    EXPECT_EQ(
        read(game::App::settings_path(content.resources())).get_value(kSection, "sel_track_id"),
        Variant("1"));
}

}  // namespace
