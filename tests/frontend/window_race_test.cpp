// A seeded race in a real window (SDL's dummy video driver, or the X display
// when there is one), the player's pointer pushed as SDL events: pausing
// stops the world and the runner, the player may press the runner's
// between-laps button before it does, other between-laps buttons are kept
// from the game, and the race stays the headless run's throughout.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/SceneTree.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/resources/Resources.h"
#include "engine/ui/BaseButton.h"
#include "frontend/sdl/PointerScript.h"
#include "frontend/sdl/WindowedGame.h"
#include "frontend/window_fixture.h"
#include "game/App.h"
#include "game/LapEnded.h"
#include "game/RaceRunner.h"

namespace {

namespace fs = std::filesystem;
using frontend::PointerScript;
using frontend::WindowedGame;
using Phase = game::RaceRunner::Phase;

// Five steps a frame: the race runs at five times real speed, drawn every
// fifth step.
constexpr double kFastFrame = 5.0 / 60;

game::GameOptions ten_marbles() {
    game::GameOptions o;
    o.participants = {"FRA", "DEU", "ITA", "ESP", "PRT", "BEL", "NLD", "AUT", "CHE", "POL"};
    o.elim_per_lap = 3;
    o.seed = 4;
    o.stall_seconds = 60;  // a lap of this race never waits that long for a finish
    return o;
}

frontend::WindowedGameOptions race_window(const std::string& test, double lap_pause) {
    const fs::path dir = fs::path(::testing::TempDir()) / ("quandrel_window_race_" + test);
    auto o = window_test::quiet_window(dir);
    o.race = ten_marbles();
    o.lap_pause = lap_pause;
    return o;
}

// Plays one script on the game and reports a failure with its reason.
::testing::AssertionResult play(WindowedGame& game, PointerScript script, int max_frames = 20000,
                                double frame_seconds = kFastFrame) {
    if (script.run(game, max_frames, frame_seconds)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << script.failure();
}

// The player pauses mid-lap and resumes, then presses every between-laps
// button before the runner would (it would wait 1000 s): the race ends as
// the headless run of the same seed, lap for lap and step for step.
TEST(WindowRace, PausedAndPressedByThePlayerItStaysTheSeededRace) {
    const auto window = race_window("player", 1000);
    game::RaceRunner headless(ten_marbles());
    headless.tree().resources().set_roots(window.roots);
    headless.tree().resources().set_user_dir(window.data_dir);
    ASSERT_TRUE(headless.launch()) << headless.error();
    const auto expected = headless.run();
    ASSERT_TRUE(expected.completed) << expected.note;

    WindowedGame game(window);
    if (!game.open()) GTEST_SKIP() << "no window can be opened here";
    engine::SceneTree& tree = game.tree();
    game::RaceRunner& runner = *game.runner();

    // Into the first lap, then the pause button.
    ASSERT_TRUE(play(game, PointerScript()
                               .wait_shown("UI/B_Pause")
                               .wait(60)
                               .click("UI/B_Pause")
                               .expect_shown("UI/PauseMenu")
                               .expect_hidden("UI/B_Pause")));
    ASSERT_TRUE(tree.paused());
    const auto world_steps = tree.physics().step_count();
    const double world_time = tree.scheduler().world_time();
    const auto tree_steps = tree.steps();
    const double race_seconds = runner.outcome().sim_seconds;
    const std::size_t laps = runner.outcome().laps.size();

    // A long pause: 66 s of steps, beyond the runner's stall limit.
    ASSERT_TRUE(play(game, PointerScript().wait(800)));
    EXPECT_EQ(tree.physics().step_count(), world_steps) << "the world does not step";
    EXPECT_EQ(tree.scheduler().world_time(), world_time) << "nor do its waits";
    EXPECT_GE(tree.steps(), tree_steps + 800 * 5 - 5) << "the pause screen runs";
    EXPECT_EQ(runner.outcome().sim_seconds, race_seconds) << "paused time is not race time";
    EXPECT_EQ(runner.phase(), Phase::Racing) << "no stall while paused";
    EXPECT_EQ(runner.outcome().laps.size(), laps);

    ASSERT_TRUE(play(game, PointerScript()
                               .click("UI/PauseMenu/P_Background/B_Resume")
                               .expect_hidden("UI/PauseMenu")
                               .expect_shown("UI/B_Pause")));
    EXPECT_FALSE(tree.paused());
    ASSERT_TRUE(play(game, PointerScript().wait(2)));
    EXPECT_GT(tree.physics().step_count(), world_steps) << "the world goes on";

    // Every between-laps screen: the player presses the runner's button.
    for (int lap = 1; game.racing() && lap <= 20; ++lap) {
        ASSERT_TRUE(play(game, PointerScript().wait_shown("UI/LapEnded", 20000))) << "lap " << lap;
        ASSERT_EQ(runner.phase(), Phase::LapOver);
        engine::BaseButton* button = runner.lap_button();
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(play(game, PointerScript().click("UI/LapEnded/LapOptions/" + button->name()),
                         10, 1.0 / 60))
            << "lap " << lap;
    }
    EXPECT_FALSE(game.racing());
    const auto& got = game.result().outcome;
    EXPECT_TRUE(got.completed) << got.note;
    EXPECT_FALSE(got.left);
    EXPECT_EQ(got.ranking, expected.ranking);
    ASSERT_EQ(got.laps.size(), expected.laps.size());
    for (std::size_t i = 0; i < got.laps.size(); ++i)
        EXPECT_EQ(got.laps[i].sim_seconds, expected.laps[i].sim_seconds) << "lap " << i + 1;
    EXPECT_EQ(got.sim_seconds, expected.sim_seconds);
}

// At a between-laps screen: a click on a button the runner will not press
// is kept from the game; a pause holds the runner past its own wait; after
// the resume it presses.
TEST(WindowRace, TheRunnerWaitsOutAPauseAndOtherButtonsStayUnpressed) {
    WindowedGame game(race_window("hold", 0.5));  // 30 steps before the runner presses
    if (!game.open()) GTEST_SKIP() << "no window can be opened here";
    game::RaceRunner& runner = *game.runner();
    ASSERT_TRUE(play(game, PointerScript().wait_shown("UI/LapEnded", 20000)));
    game::App* app = game.app();
    ASSERT_NE(app, nullptr);
    ASSERT_EQ(runner.phase(), Phase::LapOver);
    ASSERT_EQ(runner.lap_button()->name(), "B_NextLap");

    // The replay button, shown as if the lap had offered it: a click there
    // would spend a heart and rerun the lap.
    engine::Node* replay = app->find_lap_ended()->find("LapOptions/B_ReplayLap");
    ASSERT_NE(replay, nullptr);
    replay->set_visible(true);
    const int hearts = app->settings().hearts;
    ASSERT_TRUE(play(
        game,
        PointerScript().click("UI/LapEnded/LapOptions/B_ReplayLap").expect_shown("UI/LapEnded"), 10,
        1.0 / 60));
    EXPECT_EQ(app->settings().hearts, hearts);
    EXPECT_EQ(runner.phase(), Phase::LapOver);
    replay->set_visible(false);

    // A pause button offered on the between-laps screen (the layout hides
    // it there): paused, the runner lets its 0.5 s go by without pressing.
    app->ui()->find("B_Pause")->set_visible(true);
    ASSERT_TRUE(play(game,
                     PointerScript()
                         .click("UI/B_Pause")
                         .expect_shown("UI/PauseMenu")
                         .wait(120)
                         .expect_shown("UI/LapEnded"),
                     200, 1.0 / 60));
    EXPECT_EQ(runner.phase(), Phase::LapOver);
    EXPECT_FALSE(runner.lap_button_pressed());
    ASSERT_TRUE(play(
        game,
        PointerScript().click("UI/PauseMenu/P_Background/B_Resume").wait_hidden("UI/LapEnded", 40),
        200, 1.0 / 60));
    EXPECT_EQ(runner.phase(), Phase::Racing);
    EXPECT_EQ(app->race().current_lap, 2);
}

// Leaving through the pause screen's menu button reloads the game scene:
// the main menu over the mixer, and from then on the normal game.
TEST(WindowRace, ThePauseScreensMenuButtonLeavesForTheNormalGame) {
    WindowedGame game(race_window("leave", 0.5));
    if (!game.open()) GTEST_SKIP() << "no window can be opened here";
    ASSERT_TRUE(play(game, PointerScript()
                               .wait_shown("UI/B_Pause")
                               .wait(100)
                               .click("UI/B_Pause")
                               .click("UI/PauseMenu/P_Background/B_Menu")
                               .wait_shown("UI/MainMenu", 20)));
    EXPECT_TRUE(game.left_race());
    EXPECT_FALSE(game.racing());
    EXPECT_FALSE(game.tree().paused());
    EXPECT_TRUE(game.result().outcome.left);
    EXPECT_EQ(game.runner()->phase(), Phase::Done);
    // The menu answers: the credits open and close.
    EXPECT_TRUE(play(game,
                     PointerScript()
                         .click("UI/MainMenu/P_Buttons/B_Credits")
                         .expect_shown("UI/Credits")
                         .click("UI/Credits/B_Close")
                         .expect_hidden("UI/Credits")
                         .wait(120),  // the mixer tumbles on, nothing stalls
                     1000, 1.0 / 60));
    EXPECT_FALSE(game.racing());
    // The device back button: once changes nothing, twice quits.
    EXPECT_TRUE(
        play(game, PointerScript().back().wait(30).expect_shown("UI/MainMenu"), 100, 1.0 / 60));
    PointerScript second;
    second.back().wait(5);
    EXPECT_FALSE(second.run(game, 100, 1.0 / 60));
    EXPECT_EQ(second.failure(), "the game ended before the script");
}

}  // namespace
