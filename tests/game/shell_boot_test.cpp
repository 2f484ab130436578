// Start-up through the boot screen and the global loader, and the device's
// back button and quit request.

#include <string>

#include <gtest/gtest.h>

#include "engine/time/Timer.h"
#include "game/BackgroundLoad.h"
#include "game/BootScreen.h"
#include "race_fixture.h"
#include "shell_fixture.h"

namespace {

// Members are destroyed in reverse order, so the tree goes down while the recording device still
// exists. The seed is set in the constructor, before a test can build a scene. loader()
// dereferences what it finds, so call it only once a loader is installed, as after
// BootScreen::boot.
struct Boot : race_test::Content {
    shell_test::RecordingDevice device;
    engine::SceneTree tree;

    Boot() { game::App::set_fixed_seed(11); }
    // Rounds to the nearest whole step, so at 60 steps a second 0.45 s would run 27.
    void seconds(double s) { tree.run_steps(std::llround(s * engine::SceneTree::kStepsPerSecond)); }
    game::BackgroundLoad& loader() { return *game::BackgroundLoad::of(tree); }
};

TEST(ShellBoot, BootScreenLoadsTheGameSceneAfterHalfASecond) {
    Boot b;
    ASSERT_TRUE(game::BootScreen::boot(b.tree));
    ASSERT_NE(dynamic_cast<game::BootScreen*>(b.tree.current_scene()), nullptr);
    b.seconds(0.45);
    EXPECT_NE(dynamic_cast<game::BootScreen*>(b.tree.current_scene()), nullptr);
    // The total is now 0.55 s, so the two checks bracket the half second from both sides.
    b.seconds(0.1);
    auto* app = dynamic_cast<game::App*>(b.tree.current_scene());
    ASSERT_NE(app, nullptr);
    EXPECT_TRUE(app->find("UI/MainMenu")->visible());

    // The loader outlives the scene, and a reload builds the game scene again
    // (the boot screen does not come back).
    game::BackgroundLoad* loader = &b.loader();
    // Changed in memory only; reading 1 after the reload shows that the settings were built anew
    // and not carried over.
    app->settings().hearts = 9;
    b.tree.reload_current_scene();
    b.tree.step();
    // Fetched again because the old pointer belongs to the scene that the reload replaced.
    app = dynamic_cast<game::App*>(b.tree.current_scene());
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(app->settings().hearts, 1);
    EXPECT_EQ(&b.loader(), loader);
}

TEST(ShellBoot, LoadingAMissingSceneKeepsTheCurrentOne) {
    Boot b;
    ASSERT_TRUE(game::BootScreen::boot(b.tree));
    EXPECT_FALSE(b.loader().load_scene("scenes/none.scene"));
    // A step gives a queued scene change the chance to happen before the check.
    b.tree.step();
    EXPECT_NE(dynamic_cast<game::BootScreen*>(b.tree.current_scene()), nullptr);
}

TEST(ShellBoot, BackgroundAndLogoFillAnyWindowButTheLayoutsSize) {
    struct Case {
        engine::Vec2 window;
        engine::Rect2 background;
        engine::Rect2 logo;
    };
    const engine::Rect2 layout_logo{{467, 380}, {986, 320}};
    // The expected rectangles keep the window's aspect and cover the 1920 x 1080 layout, centred
    // on it. For 1080 x 1920 the width scales by 1920/1080, the height becomes 1920 * 1.7778 =
    // 3413.33, and y is (1080 - 3413.33) / 2 = -1166.67. The 960 x 540 case shows that the logo
    // keeps its layout place only at the exact size, not at an equal aspect.
    const Case cases[] = {
        {{1920, 1080}, {{0, 0}, {1920, 1080}}, layout_logo},
        {{960, 540}, {{0, 0}, {1920, 1080}}, {{0, 0}, {1920, 1080}}},  // same aspect, smaller
        {{2400, 1080}, {{-240, 0}, {2400, 1080}}, {{-240, 0}, {2400, 1080}}},  // wider
        {{1080, 1920},
         {{0, -1166.6667f}, {1920, 3413.3333f}},
         {{0, -1166.6667f}, {1920, 3413.3333f}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.window.x) + " x " + std::to_string(c.window.y));
        Boot b;
        // Set before boot, so the screen is built with this window size.
        b.device.window = c.window;
        ASSERT_TRUE(game::BootScreen::boot(b.tree));
        auto* boot = b.tree.current_scene();
        engine::Control::update_layout_tree(*boot);
        for (const auto& [name, want] :
             {std::pair{"Background", c.background}, std::pair{"Logo", c.logo}}) {
            const engine::Rect2 got = boot->find_as<engine::Control>(name)->global_rect();
            EXPECT_NEAR(got.position.x, want.position.x, 0.01) << name;
            EXPECT_NEAR(got.position.y, want.position.y, 0.01) << name;
            EXPECT_NEAR(got.size.x, want.size.x, 0.01) << name;
            EXPECT_NEAR(got.size.y, want.size.y, 0.01) << name;
        }
    }
}

TEST(ShellDeviceBack, SecondPressWithinTheWindowQuits) {
    Boot b;
    ASSERT_TRUE(game::BootScreen::boot(b.tree));
    b.seconds(0.6);  // the game scene is up
    auto& loader = b.loader();
    const auto screens_before = b.tree.current_scene()->find("UI/MainMenu")->visible();

    loader.back_request();
    EXPECT_EQ(b.device.quits, 0);
    EXPECT_FALSE(loader.t_quit()->is_stopped());
    b.seconds(1.0);
    EXPECT_EQ(b.tree.current_scene()->find("UI/MainMenu")->visible(), screens_before);

    // Past the window a press only starts it again.
    b.seconds(game::BackgroundLoad::quit_window);
    // 1.0 s plus a full window has passed since the first press, so the timer has run out.
    EXPECT_TRUE(loader.t_quit()->is_stopped());
    loader.back_request();
    EXPECT_EQ(b.device.quits, 0);

    // The window runs on while the game is paused.
    b.tree.set_paused(true);
    b.seconds(game::BackgroundLoad::quit_window * 0.5);
    // Second press, half a window after the one that restarted the timer, so this one quits.
    loader.back_request();
    EXPECT_EQ(b.device.quits, 1);
}

TEST(ShellDeviceBack, QuitRequestQuitsAtOnce) {
    Boot b;
    // No boot screen here, so install puts the loader in the tree; the repeated call below must
    // return that same one.
    game::BackgroundLoad::install(b.tree)->quit_request();
    EXPECT_EQ(b.device.quits, 1);
    EXPECT_EQ(game::BackgroundLoad::install(b.tree), game::BackgroundLoad::of(b.tree));
}

}  // namespace
