// Watching a seeded race in a real window (SDL's dummy video driver, or the
// X display when there is one) at another speed: the speed button and keys,
// holding the course for 2x, slow motion at the decisive moments and its
// close-up. The race stays the headless run's at every speed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <SDL.h>

#include "engine/core/SceneTree.h"
#include "engine/render/Camera2D.h"
#include "engine/resources/Resources.h"
#include "engine/services/Services.h"
#include "engine/settings/ConfigFile.h"
#include "engine/ui/Button.h"
#include "frontend/sdl/PointerScript.h"
#include "frontend/sdl/WindowedGame.h"
#include "frontend/window_fixture.h"
#include "game/App.h"
#include "game/GameTypes.h"
#include "game/RaceCamera.h"
#include "game/RaceRunner.h"
#include "game/SlowMotionCue.h"
#include "game/WatchClock.h"
#include "platform/sdl/FrameLoop.h"

namespace {

namespace fs = std::filesystem;
using frontend::PointerScript;
using frontend::WindowedGame;

constexpr double kFrame = 1.0 / 60;

// A short race: eight marbles, two out per lap, four laps.
game::GameOptions short_race() {
    game::GameOptions o;
    o.participants = {"FRA", "DEU", "ITA", "ESP", "PRT", "BEL", "NLD", "AUT"};
    o.elim_per_lap = 2;
    o.seed = 9;
    o.stall_seconds = 60;
    return o;
}

frontend::WindowedGameOptions race_window(const std::string& test) {
    const fs::path dir = fs::path(::testing::TempDir()) / ("quandrel_window_speed_" + test);
    auto o = window_test::quiet_window(dir);
    o.race = short_race();
    o.lap_pause = 0.1;
    return o;
}

::testing::AssertionResult play(WindowedGame& game, PointerScript script, int max_frames,
                                double frame_seconds = kFrame) {
    if (script.run(game, max_frames, frame_seconds)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << script.failure();
}

// The headless run, once per process. Its folder is named for the case
// that asks first: ctest runs the cases as processes side by side.
const game::RaceRunner::Outcome& headless_outcome(const std::string& asking_case) {
    static const game::RaceRunner::Outcome outcome = [&] {
        const auto window = race_window("headless_" + asking_case);
        engine::Services services;
        services.resources().set_roots(window.roots);
        services.resources().set_user_dir(window.data_dir);
        game::register_game_types(services.resources().registry());
        game::RaceRunner runner(short_race(), services);
        EXPECT_TRUE(runner.launch()) << runner.error();
        return runner.run();
    }();
    return outcome;
}

struct SpeedCase {
    const char* name;
    int speed;
    bool slow_motion;
};

class WindowSpeed : public ::testing::TestWithParam<SpeedCase> {};

// The same seed at 1x, at 8x, and at 8x with slow motion: the lap lines and
// the ranking of the headless run.
TEST_P(WindowSpeed, TheRaceIsTheSeedsAtEverySpeed) {
    const SpeedCase c = GetParam();
    const auto& expected = headless_outcome(c.name);
    ASSERT_TRUE(expected.completed) << expected.note;
    ASSERT_GE(expected.laps.size(), 3u);

    WindowedGame game(race_window(c.name));
    if (!game.open()) GTEST_SKIP() << "no window can be opened here";
    game::App* app = game.app();
    ASSERT_NE(app, nullptr);
    app->watch_clock().set_speed(c.speed);
    app->settings().slow_motion = c.slow_motion;
    // 1x in frames of two steps, to keep the test short.
    const double frame = c.speed == 1 ? 2 * kFrame : kFrame;
    EXPECT_TRUE(play(game, PointerScript().wait(100000), 100000, frame) || !game.racing());
    EXPECT_FALSE(game.racing());
    const auto& got = game.result().outcome;
    EXPECT_TRUE(got.completed) << got.note;
    EXPECT_EQ(got.ranking, expected.ranking);
    ASSERT_EQ(got.laps.size(), expected.laps.size());
    for (std::size_t i = 0; i < got.laps.size(); ++i) {
        EXPECT_EQ(got.laps[i].track, expected.laps[i].track) << "lap " << i + 1;
        EXPECT_EQ(got.laps[i].marbles, expected.laps[i].marbles) << "lap " << i + 1;
        EXPECT_EQ(got.laps[i].spots, expected.laps[i].spots) << "lap " << i + 1;
        EXPECT_EQ(got.laps[i].eliminated, expected.laps[i].eliminated) << "lap " << i + 1;
        EXPECT_EQ(got.laps[i].sim_seconds, expected.laps[i].sim_seconds) << "lap " << i + 1;
    }
    if (c.slow_motion)
        EXPECT_GT(game.slow_motion_cue().moments(), 0) << "no decisive moment was slowed";
    else
        EXPECT_EQ(game.slow_motion_cue().moments(), 0);
}

INSTANTIATE_TEST_SUITE_P(Speeds, WindowSpeed,
                         ::testing::Values(SpeedCase{"1x", 1, false}, SpeedCase{"8x", 8, false},
                                           SpeedCase{"8x_slow", 8, true}),
                         [](const auto& info) { return std::string("at_") + info.param.name; });

std::string shot_path(const std::string& name) {
    return (fs::path(::testing::TempDir()) / ("quandrel_speed_" + name + ".png")).string();
}

// The player's pointer: the speed button cycles and shows the speed (kept
// with the race), the number keys choose it, holding the course runs 2x
// while held; screenshots at 8x and in slow motion.
TEST(WindowSpeedPointer, TheButtonKeysAndHoldChangeTheSpeed) {
    auto options = race_window("pointer");
    WindowedGame game(options);
    if (!game.open()) GTEST_SKIP() << "no window can be opened here";
    game::App* app = game.app();
    ASSERT_NE(app, nullptr);
    engine::SceneTree& tree = game.tree();
    auto* button = app->ui()->find_as<engine::Button>("B_Speed");
    ASSERT_NE(button, nullptr);

    ASSERT_TRUE(play(game, PointerScript().wait_shown("UI/B_Speed", 2000).wait(30), 3000));
    EXPECT_EQ(button->text(), "1\u00d7");
    for (const char* label : {"2\u00d7", "4\u00d7", "8\u00d7"}) {
        ASSERT_TRUE(play(game, PointerScript().click("UI/B_Speed").wait(1), 10));
        EXPECT_EQ(button->text(), label);
    }
    EXPECT_EQ(app->race().watch_speed, 8);
    std::uint64_t before = tree.steps();
    std::uint64_t frames = game.loop().frames();
    ASSERT_TRUE(play(game, PointerScript().wait(10).shot(shot_path("8x")).wait(1), 20));
    EXPECT_EQ(tree.steps() - before, 8 * (game.loop().frames() - frames)) << "8 steps a frame";

    // The key 1 goes back to 1x; holding the course runs 2x while held.
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_1;
    SDL_PushEvent(&key);
    ASSERT_TRUE(play(game, PointerScript().wait(2), 5));
    EXPECT_EQ(app->watch_clock().speed(), 1);
    EXPECT_EQ(button->text(), "1\u00d7");
    before = tree.steps();
    ASSERT_TRUE(play(game, PointerScript().drag({960, 700}, {960, 700}, 30).wait(1), 40));
    const std::uint64_t held = tree.steps() - before;
    EXPECT_GE(held, 2u * 30) << "twice the steps while held";
    EXPECT_LE(held, 2u * 33);
    before = tree.steps();
    frames = game.loop().frames();
    ASSERT_TRUE(play(game, PointerScript().wait(30), 40));
    EXPECT_EQ(tree.steps() - before, game.loop().frames() - frames) << "1x again once released";

    // The race's saved copy keeps the speed the button chose last, for a
    // continue; the settings do not, a new race starts at 1x.
    ASSERT_TRUE(play(game, PointerScript().click("UI/B_Speed").wait(1), 10));
    engine::ConfigFile saved;
    ASSERT_TRUE(saved.load((options.data_dir / "autosave.cfg").string()));
    EXPECT_EQ(engine::as_int(saved.get_value(engine::ConfigFile::kSettingsSection, "watch_speed")
                                 .value_or(engine::Variant())),
              2);
    engine::ConfigFile settings;
    settings.load((options.data_dir / "settings.cfg").string());
    EXPECT_FALSE(settings.has_section_key(engine::ConfigFile::kSettingsSection, "watch_speed"));

    // On to a decisive moment: slow motion, and a screenshot of it.
    bool slowed = false;
    for (int i = 0; i < 20000 && game.racing() && !slowed; ++i) {
        ASSERT_TRUE(game.frame(kFrame));
        slowed = app == game.app() && app->watch_clock().slow_motion();
    }
    ASSERT_TRUE(slowed) << "no decisive moment came";
    before = tree.steps();
    ASSERT_TRUE(play(game, PointerScript().wait(40).shot(shot_path("slow")).wait(1), 50));
    EXPECT_LE(tree.steps() - before, 11u) << "a quarter of real speed";

    // The race camera has eased in on the spot; once slow motion is over it
    // eases back to the whole course.
    const game::RaceCamera* camera = app->race_camera();
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(camera->focused());
    EXPECT_NEAR(app->cam()->zoom(), game::SlowMotionCue::kCloseUpZoom, 1e-3);
    for (int i = 0; i < 600 && game.racing() && game.slow_motion_cue().active(); ++i)
        ASSERT_TRUE(game.frame(kFrame));
    EXPECT_FALSE(game.slow_motion_cue().active());
    EXPECT_FALSE(camera->focused());
    EXPECT_NEAR(app->cam()->zoom(), 1, 1e-3);
}

}  // namespace
