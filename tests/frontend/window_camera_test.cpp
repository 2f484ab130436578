// The race camera and the finale in a real window (SDL's dummy video driver,
// or the X display when there is one): the player's camera button and the F
// key during a seeded race, and the celebration after the final ranking,
// each caught in a screenshot.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/render/Camera2D.h"
#include "engine/render/ParticleBurst.h"
#include "engine/resources/Resources.h"
#include "frontend/sdl/PointerScript.h"
#include "frontend/sdl/WindowedGame.h"
#include "frontend/window_fixture.h"
#include "game/App.h"
#include "game/Finale.h"
#include "game/RaceCamera.h"

namespace {

namespace fs = std::filesystem;
using frontend::PointerScript;
using frontend::WindowedGame;

// Five steps a frame: the race runs at five times real speed.
constexpr double kFastFrame = 5.0 / 60;

frontend::WindowedGameOptions camera_window(const fs::path& dir) {
    auto o = window_test::quiet_window(dir);
    game::GameOptions race;
    race.participants = {"FRA", "DEU", "ITA", "ESP", "PRT", "BEL", "NLD", "AUT", "CHE", "POL"};
    race.follow = "FRA";
    race.elim_per_lap = 3;
    race.seed = 4;
    race.stall_seconds = 60;
    o.race = race;
    o.lap_pause = 0.5;
    return o;
}

::testing::AssertionResult play(WindowedGame& game, PointerScript script, int max_frames = 20000) {
    if (script.run(game, max_frames, kFastFrame)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << script.failure();
}

TEST(WindowCamera, FollowTheMarbleThenTheCourseThenTheFinale) {
    const fs::path dir = fs::path(::testing::TempDir()) / "quandrel_window_camera";
    const auto options = camera_window(dir);
    WindowedGame game(options);
    if (!game.open()) GTEST_SKIP() << "no window can be opened here";
    game::App* app = game.app();
    ASSERT_NE(app, nullptr);
    game::RaceCamera* camera = app->race_camera();
    ASSERT_NE(camera, nullptr);

    // The race view starts on the whole course; the button follows the
    // marble once it has left the tunnel.
    ASSERT_TRUE(play(game, PointerScript()
                               .wait_shown("UI/B_Camera", 2000)
                               .wait(40)
                               .shot((dir / "course.png").string())
                               .click("UI/B_Camera")
                               .wait(2)));
    EXPECT_TRUE(camera->following());
    int frames = 0;
    for (;
         frames < 1500 && !(camera->followed_on_course() &&
                            std::fabs(app->cam()->zoom() - game::RaceCamera::kFollowZoom) < 0.02f);
         ++frames)
        ASSERT_TRUE(game.frame(kFastFrame));
    ASSERT_LT(frames, 1500) << "the followed marble never came onto the course";
    const engine::Rect2 seen = app->cam()->visible_rect();
    EXPECT_GE(seen.position.x, -0.5f);
    EXPECT_GE(seen.position.y, game::RaceCamera::kMap.position.y - 0.5f);
    EXPECT_LE(seen.end().x, game::RaceCamera::kMap.end().x + 0.5f);
    EXPECT_LE(seen.end().y, game::RaceCamera::kMap.end().y + 0.5f);
    ASSERT_TRUE(play(game, PointerScript().wait(10).shot((dir / "follow.png").string())));

    // F gives the whole course back.
    ASSERT_TRUE(
        play(game, PointerScript().key('f').wait(60).shot((dir / "course_again.png").string())));
    EXPECT_FALSE(camera->following());
    EXPECT_NEAR(app->cam()->zoom(), 1, 0.01);

    // The runner plays the race to its end and opens the final ranking: the
    // celebration runs over the board before the window closes.
    ASSERT_TRUE(play(
        game,
        PointerScript().wait_shown("Finale", 20000).wait(8).shot((dir / "finale.png").string())));
    const auto* finale = app->find_as<game::Finale>("Finale");
    ASSERT_NE(finale, nullptr);
    EXPECT_TRUE(finale->running());
    EXPECT_TRUE(finale->confetti()->active());
    while (game.frame(kFastFrame)) {
    }
    EXPECT_TRUE(game.result().outcome.completed);
    EXPECT_FALSE(finale->running());
    for (const char* shot : {"course.png", "follow.png", "course_again.png", "finale.png"})
        EXPECT_TRUE(fs::exists(dir / shot)) << shot;
}

}  // namespace
