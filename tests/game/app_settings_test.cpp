#include <filesystem>

#include "engine/settings/ConfigFile.h"
#include "game/AudioBackend.h"
#include "game/LapEnded.h"
#include "game/NullAudioBackend.h"
#include "race_fixture.h"

namespace {

using engine::ConfigFile;
using engine::Variant;

constexpr auto kSection = ConfigFile::kSettingsSection;

ConfigFile read(const std::string& path) {
    ConfigFile f;
    f.load(path);
    return f;
}

TEST(AppSettings, FirstStartWithoutFilesKeepsTheDefaultsAndWritesTheVersion) {
    race_test::GameScene scene;
    const game::App& app = *scene.app;
    EXPECT_EQ(app.hearts, 1);
    EXPECT_EQ(app.unlocked_tracks, std::vector<std::string>{"1"});
    EXPECT_EQ(app.sel_track_id, "1");
    EXPECT_EQ(app.elim_per_lap, 20);
    EXPECT_FALSE(app.random_tracks);
    EXPECT_TRUE(app.highlight_country);
    EXPECT_DOUBLE_EQ(app.music_volume, 50);
    EXPECT_DOUBLE_EQ(app.sfx_volume, 100);
    EXPECT_FALSE(app.sel_country_iso.has_value());

    const auto file = read(game::App::settings_path());
    EXPECT_EQ(file.get_value(kSection, "version"), Variant(9));
    EXPECT_FALSE(file.has_section_key(kSection, "language"));  // the device speaks English
    EXPECT_FALSE(std::filesystem::exists(game::App::autosave_path()));

    // The buses follow the volumes: 50 % is about -6 dB, 100 % is 0 dB.
    auto& audio = dynamic_cast<game::NullAudioBackend&>(game::AudioBackend::current());
    EXPECT_NEAR(audio.bus_volume_db.at("Music"), -6.0206, 1e-3);
    EXPECT_NEAR(audio.bus_volume_db.at("SFX"), 0.0, 1e-9);
}

TEST(AppSettings, ADeviceLocaleOtherThanEnglishIsStoredOnce) {
    race_test::Content content;
    game::App::set_device_locale("pt_BR");
    game::App::set_fixed_seed(3);
    {
        engine::SceneTree tree;
        tree.set_current_scene(game::App::instantiate_scene());
    }
    // The language list has no "pt_BR"; its language part "pt" is listed.
    EXPECT_EQ(read(game::App::settings_path()).get_value(kSection, "language"), Variant("pt"));

    // A stored language wins over the device locale and is not rewritten.
    ConfigFile::write_keys(game::App::settings_path(), {{"language", "de"}});
    engine::SceneTree tree;
    tree.set_current_scene(game::App::instantiate_scene());
    auto* app = dynamic_cast<game::App*>(tree.current_scene());
    EXPECT_EQ(app->localisation.locale(), "de");
    EXPECT_EQ(read(game::App::settings_path()).get_value(kSection, "language"), Variant("de"));
}

TEST(AppSettings, StoredValuesComeBackIntoTheFields) {
    race_test::Content content;
    ConfigFile::write_keys(game::App::settings_path(),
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
    game::App::set_fixed_seed(3);
    engine::SceneTree tree;
    tree.set_current_scene(game::App::instantiate_scene());
    const auto* app = dynamic_cast<game::App*>(tree.current_scene());
    EXPECT_EQ(app->hearts, 7);
    EXPECT_EQ(app->sel_country_iso, std::optional<std::string>("FRA"));
    EXPECT_EQ(app->sel_track_id, "3");
    EXPECT_EQ(app->unlocked_tracks, (std::vector<std::string>{"1", "3"}));
    EXPECT_EQ(app->unlocked_states_isos, std::vector<std::string>{"US-CA"});
    EXPECT_EQ(app->elim_per_lap, 5);
    EXPECT_TRUE(app->random_tracks);
    EXPECT_FALSE(app->highlight_country);
    EXPECT_DOUBLE_EQ(app->music_volume, 12.5);
    EXPECT_DOUBLE_EQ(app->sfx_volume, 0.0);
    EXPECT_EQ(app->saved_presets_idx, std::optional<int>(8));
    EXPECT_EQ(app->saved_selected_isos, (std::vector<std::string>{"FRA", "DEU"}));
    // Every other key survives start-up's own writes.
    const auto file = read(game::App::settings_path());
    EXPECT_EQ(file.get_value(kSection, "hearts"), Variant(7));
    EXPECT_EQ(file.get_value(kSection, "version"), Variant(9));
}

TEST(AppSettings, WrongTypesLeaveTheDefaults) {
    race_test::Content content;
    ConfigFile::write_keys(game::App::settings_path(),
                           {{"hearts", "many"}, {"elim_per_lap", 2.5}, {"unlocked_tracks", 1}});
    game::App::set_fixed_seed(3);
    engine::SceneTree tree;
    tree.set_current_scene(game::App::instantiate_scene());
    const auto* app = dynamic_cast<game::App*>(tree.current_scene());
    EXPECT_EQ(app->hearts, 1);
    EXPECT_EQ(app->elim_per_lap, 20);
    EXPECT_EQ(app->unlocked_tracks, std::vector<std::string>{"1"});
}

TEST(AppSettings, SaveHeartsKeepsTheOtherKeys) {
    race_test::GameScene scene;
    ConfigFile::write_keys(game::App::settings_path(),
                           {{"language", "fr"}, {"music_volume", 30.0}});
    scene.app->hearts = 4;
    scene.app->save_hearts();
    const auto file = read(game::App::settings_path());
    EXPECT_EQ(file.get_value(kSection, "hearts"), Variant(4));
    EXPECT_EQ(file.get_value(kSection, "language"), Variant("fr"));
    EXPECT_EQ(file.get_value(kSection, "music_volume"), Variant(30.0));
    EXPECT_EQ(file.get_value(kSection, "version"), Variant(9));
}

TEST(AppSettings, AutosaveRoundTripWithTheTrackBag) {
    race_test::GameScene scene;
    game::App& app = *scene.app;
    auto* lap_ended = app.find_lap_ended();
    app.current_lap = 3;
    app.current_lap_order = {"FRA", "DEU", "ITA"};
    app.num_countries = 197;
    app.countries_left = 160;
    app.spots_left = 140;
    app.results = {{"AAA"}, {"BBB", "CCC"}, {}};
    app.player_eliminated = true;
    app.http_req_count = 5;
    app.http_req_success = 4;
    app.random_tracks = true;
    if (lap_ended) {
        lap_ended->track_ids = {"3", "1"};
        lap_ended->current_track_id = "3";
    }
    app.autosave();

    const auto file = read(game::App::autosave_path());
    const std::vector<std::string> keys = {
        "current_lap", "current_lap_order", "num_countries",   "countries_left",    "spots_left",
        "results",     "final_results",     "player_result",   "player_eliminated", "final_lap",
        "race_ended",  "http_req_count",    "http_req_success"};
    auto stored = file.section_keys(kSection);
    ASSERT_GE(stored.size(), keys.size());
    EXPECT_EQ(std::vector<std::string>(stored.begin(), stored.begin() + keys.size()), keys);
    EXPECT_EQ(file.get_value(kSection, "results"), Variant::parse(R"([["AAA"],["BBB","CCC"],[]])"));
    if (lap_ended) {
        EXPECT_EQ(file.get_value(kSection, "current_track_id"), Variant("3"));
    }

    // A fresh scene reads it back.
    scene.start(8);
    game::App& again = *scene.app;
    EXPECT_EQ(again.current_lap, 1);
    again.load_autosave();
    EXPECT_EQ(again.current_lap, 3);
    EXPECT_EQ(again.current_lap_order, (std::vector<std::string>{"FRA", "DEU", "ITA"}));
    EXPECT_EQ(again.countries_left, 160);
    EXPECT_EQ(again.spots_left, 140);
    EXPECT_EQ(again.results, (std::vector<std::vector<std::string>>{{"AAA"}, {"BBB", "CCC"}, {}}));
    EXPECT_TRUE(again.player_eliminated);
    EXPECT_EQ(again.http_req_count, 5);
    if (auto* le = again.find_lap_ended()) {
        EXPECT_EQ(le->track_ids, (std::vector<std::string>{"3", "1"}));
        EXPECT_EQ(le->current_track_id, "3");
    }

    again.delete_autosave();
    EXPECT_FALSE(std::filesystem::exists(game::App::autosave_path()));
    again.delete_autosave();  // nothing to delete: nothing happens
    again.current_lap = 9;
    again.load_autosave();  // no file: no change
    EXPECT_EQ(again.current_lap, 9);
}

}  // namespace
