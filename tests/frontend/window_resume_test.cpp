// A race's speed and its saved copy in a real window (the X display when
// there is one, else SDL's dummy driver): the race is saved when it is
// launched, so a game closed in lap 1 continues from lap 1's start, at the
// speed chosen in it; a new race starts at 1x; between laps the speed keys
// choose the next lap's speed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/core/SceneTree.h"
#include "engine/settings/ConfigFile.h"
#include "engine/ui/Button.h"
#include "frontend/sdl/PointerScript.h"
#include "frontend/sdl/WindowedGame.h"
#include "frontend/window_fixture.h"
#include "game/App.h"
#include "game/CountryMarble.h"
#include "game/LapEnded.h"
#include "game/RaceFlow.h"
#include "game/WatchClock.h"
#include "platform/sdl/FrameLoop.h"

namespace {

namespace fs = std::filesystem;
using engine::ConfigFile;
using frontend::PointerScript;
using frontend::WindowedGame;

fs::path test_dir(const std::string& name) {
    // Named for this process: other checkouts run the same test at once.
    return fs::path(::testing::TempDir()) /
           ("quandrel_window_resume_" + name + "-" + std::to_string(::getpid()));
}

game::App* app_of(WindowedGame& game) {
    return dynamic_cast<game::App*>(game.tree().current_scene());
}

::testing::AssertionResult play(WindowedGame& game, PointerScript script, int max_frames = 3000) {
    if (script.run(game, max_frames)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << script.failure();
}

std::optional<engine::Variant> saved(const fs::path& dir, const char* key) {
    ConfigFile file;
    if (!file.load((dir / "autosave.cfg").string())) return std::nullopt;
    return file.get_value(ConfigFile::kSettingsSection, key);
}

// The first `n` codes of the game's catalogue.
std::vector<std::string> first_codes(const game::App& app, std::size_t n) {
    std::vector<std::string> out;
    for (const auto& f : app.catalogue().country_scene_files()) {
        if (out.size() == n) break;
        out.push_back(f.substr(0, f.size() - std::string_view(".scene").size()));
    }
    return out;
}

TEST(WindowResume, ARaceClosedInLapOneContinuesFromItsStartAtItsSpeed) {
    const fs::path dir = test_dir("lap1");
    auto options = window_test::quiet_window(dir);
    options.seed = 8;
    options.locale = "en";
    std::vector<std::string> codes;
    {
        WindowedGame game(options);
        if (!game.open()) GTEST_SKIP() << "no window can be opened here";
        ASSERT_TRUE(play(game, PointerScript().wait_shown("UI/MainMenu").wait(5)));
        game::App* app = app_of(game);
        ASSERT_NE(app, nullptr);
        // A race left at 4x before: the new one starts at 1x all the same.
        app->watch_clock().set_speed(4);
        codes = first_codes(*app, 6);
        app->settings().elim_per_lap = 2;
        app->settings().sel_country_iso = codes[2];
        app->race_flow().set_participants(static_cast<int>(codes.size()));
        app->race_flow().launch(codes);
        EXPECT_EQ(app->watch_clock().speed(), 1);
        ASSERT_TRUE(play(game, PointerScript().wait_shown("UI/B_Speed").wait(5)));
        EXPECT_EQ(app->find_as<engine::Button>("UI/B_Speed")->text(), "1\u00d7");
        // Saved at the launch, before a marble has finished.
        EXPECT_EQ(saved(dir, "current_lap"), engine::Variant(1));
        EXPECT_EQ(saved(dir, "watch_speed"), engine::Variant(1));
        const auto order = saved(dir, "current_lap_order");
        ASSERT_TRUE(order);
        auto listed = engine::as_string_list(*order).value_or(std::vector<std::string>{});
        std::sort(listed.begin(), listed.end());
        auto sorted = codes;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(listed, sorted);
        // 4x chosen by key in lap 1 goes with the saved race.
        ASSERT_TRUE(play(game, PointerScript().wait(120).key('3').wait(2)));
        EXPECT_EQ(app->watch_clock().speed(), 4);
        EXPECT_EQ(saved(dir, "watch_speed"), engine::Variant(4));
        EXPECT_EQ(app->race().finished, 0) << "still early in lap 1";
    }  // the window closes mid-lap

    WindowedGame again(options);
    ASSERT_TRUE(again.open());
    PointerScript resume;
    resume.wait_shown("UI/MainMenu").click("UI/MainMenu/P_Buttons/B_Play");
    resume.expect_shown("UI/PlayOptions").click("UI/PlayOptions/B_ContinueRace");
    resume.wait_shown("UI/B_Speed", 60).wait(2);
    ASSERT_TRUE(play(again, resume));
    game::App* app = app_of(again);
    ASSERT_NE(app, nullptr);
    EXPECT_TRUE(app->race().race_started);
    EXPECT_EQ(app->race().current_lap, 1);
    EXPECT_EQ(app->race().num_countries, 6);
    EXPECT_EQ(app->race().countries_left, 6);
    EXPECT_EQ(app->watch_clock().speed(), 4);
    EXPECT_EQ(app->find_as<engine::Button>("UI/B_Speed")->text(), "4\u00d7");
    // All six come back into the tunnel, none with a place from a lap before.
    // (6 at 0.25 s of race time each, at 4x; the barrier opens at 5 s.)
    ASSERT_TRUE(play(again, PointerScript().wait(40)));
    EXPECT_EQ(app->race().finished, 0);
    ASSERT_EQ(app->p_marbles_tp()->child_count(), 6u);
    for (const auto& child : app->p_marbles_tp()->children()) {
        auto* marble = dynamic_cast<game::CountryMarble*>(child.get());
        ASSERT_NE(marble, nullptr);
        EXPECT_EQ(marble->last_result, game::CountryMarble().last_result) << marble->code();
    }
    // The lap runs to its end, at the speed it was saved with.
    for (int i = 0; i < 200 && !app->find_lap_ended()->is_visible_in_tree(); ++i)
        ASSERT_TRUE(play(again, PointerScript().wait(60)));
    ASSERT_TRUE(app->find_lap_ended()->is_visible_in_tree()) << "lap 1 never ended";
    EXPECT_EQ(app->race().finished, 6);
    EXPECT_EQ(app->race().results.front().size(), 2u);
    std::error_code ec;
    fs::remove_all(dir, ec);
}

// Between laps the speed button shows over the between-laps screen and the
// keys choose the next lap's speed; the screen itself waits in real time.
TEST(WindowResume, TheSpeedKeysChooseTheNextLapsSpeedBetweenLaps) {
    const fs::path dir = test_dir("between");
    auto options = window_test::quiet_window(dir);
    game::GameOptions race;
    race.participants = {"FRA", "DEU", "ITA", "ESP", "PRT", "BEL"};
    race.elim_per_lap = 2;
    race.seed = 7;
    race.stall_seconds = 60;
    options.race = race;
    options.lap_pause = 1.0;
    WindowedGame game(options);
    if (!game.open()) GTEST_SKIP() << "no window can be opened here";
    game::App* app = game.app();
    ASSERT_NE(app, nullptr);
    app->settings().slow_motion = false;
    app->watch_clock().set_speed(8);  // to the end of lap 1 quickly
    ASSERT_TRUE(play(game, PointerScript().wait_shown("UI/LapEnded", 20000), 20000));
    ASSERT_EQ(app->race_flow().stage(), game::RaceFlow::Stage::BetweenLaps);
    PointerScript between;
    between.wait(2).expect_shown("UI/B_Speed").expect_hidden("UI/B_Pause").key('2').wait(2);
    ASSERT_TRUE(play(game, between));
    EXPECT_EQ(app->watch_clock().speed(), 2);
    EXPECT_EQ(app->find_as<engine::Button>("UI/B_Speed")->text(), "2\u00d7");
    EXPECT_EQ(saved(dir, "watch_speed"), engine::Variant(2));
    // The next lap runs at 2x.
    ASSERT_TRUE(play(game, PointerScript().wait_hidden("UI/LapEnded", 600).wait(30)));
    ASSERT_EQ(app->race_flow().stage(), game::RaceFlow::Stage::LapRunning);
    const std::uint64_t before = game.tree().steps();
    const std::uint64_t frames = game.loop().frames();
    ASSERT_TRUE(play(game, PointerScript().wait(20)));
    EXPECT_EQ(game.tree().steps() - before, 2 * (game.loop().frames() - frames));
    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace
