#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/settings/ConfigFile.h"
#include "engine/ui/Control.h"
#include "game/App.h"
#include "game/CountryMarble.h"
#include "game/LapEnded.h"
#include "game/RaceFlow.h"
#include "game/RaceState.h"
#include "race_fixture.h"

namespace {

using engine::ConfigFile;
using engine::Variant;

// 40 marbles, 10 out per lap: 40/30, 30/20, 20/10, then a final lap of 10.
TEST(RaceResume, AutosaveAtLaunchAndEveryNextLapAndARaceContinuedFromIt) {
    race_test::Content content;
    game::GameOptions options;
    options.participants = race_test::catalogue_codes(40);
    options.follow = options.participants.back();
    options.elim_per_lap = 10;
    options.seed = 5;
    game::RaceRunner runner(options, content.services);
    ASSERT_TRUE(runner.launch()) << runner.error();

    std::vector<int> saved_laps;
    std::vector<std::string> lap2_qualifiers;
    const auto outcome = runner.run([&](const game::RaceRunner::Lap& lap) {
        // The file is written when the race is launched and when a next lap
        // starts, so every lap can be continued from its start.
        ConfigFile file;
        const bool exists = file.load(game::App::autosave_path(content.resources()));
        EXPECT_TRUE(exists) << "lap " << lap.lap;
        if (exists) {
            saved_laps.push_back(static_cast<int>(
                engine::as_int(*file.get_value(ConfigFile::kSettingsSection, "current_lap"))
                    .value_or(0)));
        }
        return lap.lap < 3;  // stop when lap 3 has ended
    });
    ASSERT_EQ(outcome.laps.size(), 3u) << outcome.note;
    EXPECT_EQ(saved_laps, (std::vector<int>{1, 2, 3}));

    // The file describes the start of lap 3, and a consistent one.
    ConfigFile file;
    ASSERT_TRUE(file.load(game::App::autosave_path(content.resources())));
    std::string why;
    const auto saved = game::RaceState::read_saved(file, content.resources(), nullptr, &why);
    ASSERT_TRUE(saved) << why;
    const game::RaceState& probe = *saved;
    EXPECT_EQ(probe.current_lap, 3);
    EXPECT_EQ(probe.num_countries, 40);
    EXPECT_EQ(probe.countries_left, 20);
    EXPECT_EQ(probe.spots_left, 10);
    EXPECT_EQ(probe.current_lap_order.size(), 20u);
    ASSERT_EQ(probe.results.size(), 3u);
    EXPECT_EQ(probe.results[0].size(), 10u);
    EXPECT_EQ(probe.results[1].size(), 10u);
    EXPECT_TRUE(probe.results[2].empty());

    // A new game scene continues it: the mixer's marbles go, the 20 qualifiers
    // come back one every 0.25 s and the lap runs to its end.
    engine::SceneTree tree(content.services);
    content.services.set_fixed_seed(6);
    tree.set_current_scene(game::App::instantiate_scene(content.resources()));
    auto* app = dynamic_cast<game::App*>(tree.current_scene());
    ASSERT_NE(app, nullptr);
    ASSERT_TRUE(app->race_flow().continue_saved());
    EXPECT_TRUE(app->race().race_started);
    EXPECT_EQ(app->race().current_lap, 3);
    tree.step();
    EXPECT_EQ(app->marbles()->child_count(), 0u);
    auto placed = [&] { return app->p_marbles_tp()->child_count(); };
    tree.run_steps(60);  // 1 s: marbles at 0, 0.25, 0.5, 0.75 and 1 s
    EXPECT_GE(placed(), 4u);
    EXPECT_LE(placed(), 5u);
    tree.run_steps(5 * 60);
    ASSERT_EQ(placed(), 20u);
    // Each marble knows its place in the lap before.
    auto* first = dynamic_cast<game::CountryMarble*>(app->p_marbles_tp()->child(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->code(), probe.current_lap_order[0]);
    EXPECT_EQ(first->last_result, 1);

    game::LapEnded* screen = app->find_lap_ended();
    ASSERT_NE(screen, nullptr);
    for (int s = 0; s < 300 * 60 && !screen->is_visible_in_tree(); ++s) tree.step();
    ASSERT_TRUE(screen->is_visible_in_tree());
    EXPECT_EQ(app->race().finished, 20);
    EXPECT_EQ(app->race().lap_start_countries, 20);
    EXPECT_EQ(app->race().lap_start_spots, 10);
    EXPECT_EQ(app->race().results[2].size(), 10u);
}

// With random tracks on, unlocked ids without a track scene (and an id
// listed twice) are ignored: every lap has a course and the race ends, and
// neither the bag nor the autosave ever names them.
TEST(RaceResume, RandomTracksIgnoreUnlockedIdsWithoutAScene) {
    race_test::Content content;
    ConfigFile::write_keys(
        game::App::settings_path(content.resources()),
        {{"random_tracks", true}, {"unlocked_tracks", Variant::array({"1", "99", "abc", "1"})}});
    game::GameOptions options;
    options.participants = race_test::catalogue_codes(5);
    options.elim_per_lap = 1;
    options.seed = 9;
    options.stall_seconds = 60;
    game::RaceRunner runner(options, content.services);
    ASSERT_TRUE(runner.launch()) << runner.error();
    std::vector<std::string> saved_tracks;
    const auto outcome = runner.run([&](const game::RaceRunner::Lap&) {
        EXPECT_NE(runner.app()->find("MapTemplate/Track"), nullptr);
        ConfigFile file;
        if (file.load(game::App::autosave_path(content.resources())))
            for (const char* key : {"track_ids", "current_track_id"})
                if (auto v = file.get_value(ConfigFile::kSettingsSection, key))
                    saved_tracks.push_back(v->dump());
        return true;
    });
    EXPECT_TRUE(outcome.completed) << outcome.note;
    EXPECT_EQ(outcome.laps.size(), 4u);
    for (const auto& t : saved_tracks) {
        EXPECT_EQ(t.find("99"), std::string::npos) << t;
        EXPECT_EQ(t.find("abc"), std::string::npos) << t;
    }
}

// A continued race whose saved track has no scene runs on the first
// unlocked track that exists.
TEST(RaceResume, AContinuedRaceOnATrackWithoutASceneFallsBack) {
    race_test::GameScene scene(race_test::GameScene::Unstarted{});
    ConfigFile::write_keys(
        game::App::settings_path(scene.resources()),
        {{"random_tracks", 1}, {"unlocked_tracks", Variant::array({"99", "1"})}});
    race_test::write_saved_race(
        scene.resources(), race_test::saved_race(2, 5, 4),
        {{"track_ids", Variant::array({"99", "abc", "1"})}, {"current_track_id", "99"}});
    scene.start(5);
    game::App& app = *scene.app;
    ASSERT_TRUE(app.race_flow().continue_saved());
    const engine::Node* track = app.find("MapTemplate/Track");
    ASSERT_NE(track, nullptr);
    EXPECT_EQ(track->scene_path(), "scenes/tracks/1/track.scene");
    EXPECT_EQ(app.race().current_track_id, "1");
    EXPECT_EQ(app.race().track_ids, std::vector<std::string>{"1"});
}

// A continued race is watched at the speed saved with it; a file from
// before the speed was kept continues at 1x, and a speed that is no number
// makes the file unusable.
TEST(RaceResume, AContinuedRaceTakesItsSavedSpeed) {
    struct Case {
        const char* what;
        std::optional<Variant> saved;  // nullopt: no key
        bool continues;
        int speed;
    };
    const std::vector<Case> cases = {
        {"an_older_file", std::nullopt, true, 1},    {"four", Variant(4), true, 4},
        {"edited_to_five", Variant(5), true, 4},     {"out_of_range", Variant(100), true, 8},
        {"not_a_number", Variant("fast"), false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        race_test::GameScene scene(race_test::GameScene::Unstarted{});
        race_test::write_saved_race(scene.resources(), race_test::saved_race(2, 5, 4));
        const std::string path = game::App::autosave_path(scene.resources());
        ConfigFile::update(path, [&](ConfigFile& file) {
            if (c.saved)
                file.set_value(ConfigFile::kSettingsSection, "watch_speed", *c.saved);
            else
                file.erase_section_key(ConfigFile::kSettingsSection, "watch_speed");
            return true;
        });
        scene.start(5);
        game::App& app = *scene.app;
        EXPECT_EQ(app.race_flow().continue_saved(), c.continues);
        EXPECT_EQ(app.watch_clock().speed(), c.speed);
    }
}

}  // namespace
