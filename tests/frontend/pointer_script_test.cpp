// The scripted pointer in a real window (SDL's dummy video driver, or the X
// display when there is one): gestures pushed as SDL events reach the game's
// screens through the event queue, the input mapper and the letterbox.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Node.h"
#include "engine/core/SceneTree.h"
#include "engine/resources/Resources.h"
#include "frontend/sdl/PointerScript.h"
#include "frontend/sdl/WindowedGame.h"
#include "frontend/window_fixture.h"

namespace {

namespace fs = std::filesystem;
using frontend::PointerScript;
using frontend::WindowedGame;
using frontend::WindowedGameOptions;

// Tests the pointer script from both ends: its text form, which parse turns into steps or into an
// error naming the line, and its effect, when run plays the steps in an open window. The window
// tests have a data folder each, named by the test, and are skipped where no window opens. Both
// wait for the main menu before they press anything, because the game begins on a boot screen. The
// parsing tests need no window at all.
WindowedGameOptions window_options(const std::string& test) {
    return window_test::quiet_window(fs::path(::testing::TempDir()) / ("quandrel_script_" + test));
}

TEST(PointerScript, MainMenuToCreditsAndBackThenPlay) {
    const auto options = window_options("menu");
    WindowedGame game(options);
    if (!game.open()) GTEST_SKIP() << "no window can be opened here";

    const fs::path shot = options.data_dir / "credits.png";
    // The raw string is broken off after "shot" to put in the path, which is known only at run
    // time. Indentation and comments after a step are part of what the parser has to accept.
    auto script = PointerScript::parse(R"(
        wait-shown UI/MainMenu          # the boot screen hands over to the game scene
        click UI/MainMenu/P_Buttons/B_Credits
        expect-shown UI/Credits
        expect-shown UI/MainMenu        # the credits open over the menu
        shot )" + shot.string() + R"(
        click UI/Credits/B_Close
        expect-hidden UI/Credits
        click UI/MainMenu/P_Buttons/B_Play
    )");
    ASSERT_TRUE(script);
    ASSERT_TRUE(script->run(game, 2000)) << script->failure();
    // The file is read back from disk, so this covers the saving as well as the size: the window's
    // 960 x 540, not the larger view's.
    SDL_Surface* image = IMG_Load(shot.c_str());
    ASSERT_NE(image, nullptr) << "the shot is saved";
    EXPECT_EQ(image->w, 960) << "at the window's size";
    EXPECT_EQ(image->h, 540);
    SDL_FreeSurface(image);

    // Play leads into the setup chain with the back button; a layer without
    // its first screens keeps the player on the menu.
    engine::Node* ui = game.tree().current_scene()->find("UI");
    ASSERT_NE(ui, nullptr);
    // Either screen counts as having the setup chain; which of the two results of the click on
    // Play is expected depends on it.
    const bool setup = ui->find("PlayOptions") || ui->find("ModeSettings");
    PointerScript after;
    if (setup)
        after.expect_shown("UI/B_Back").expect_hidden("UI/MainMenu");
    else
        after.expect_hidden("UI/B_Back").expect_shown("UI/MainMenu");
    EXPECT_TRUE(after.run(game, 10)) << after.failure();
}

TEST(PointerScript, AClickOffTheControlMissesIt) {
    // The letterbox matters: a point of the view taken as a window point
    // lands elsewhere and presses nothing.
    WindowedGame game(window_options("miss"));
    if (!game.open()) GTEST_SKIP() << "no window can be opened here";
    PointerScript script;
    script.wait_shown("UI/MainMenu");
    ASSERT_TRUE(script.run(game, 2000)) << script.failure();
    const auto centre = PointerScript::window_point(game, "UI/MainMenu/P_Buttons/B_Credits");
    ASSERT_TRUE(centre);
    // The sums are the button's centre in the view, 960 and 808. The window is half the view's
    // size, so the point is 480, 404.
    EXPECT_NEAR(centre->x, (660 + 60 + 240) / 2.0, 1) << "view centre halved into the window";
    EXPECT_NEAR(centre->y, (300 + 466 + 42) / 2.0, 1);

    PointerScript miss;
    // Taken as a view point, 480, 404 is halved once more and lands at 240, 202 in the window,
    // away from the button.
    miss.click_at(*centre).expect_hidden("UI/Credits");  // a window point used as a view point
    EXPECT_TRUE(miss.run(game, 100)) << miss.failure();
}

TEST(PointerScript, TypeTakesTheRestOfTheLineAsText) {
    // The spaces inside the text stay and those at its end go. The text is kept in the step's path
    // field.
    const auto ok = PointerScript::parse("type Côte d’Ivoire  \ntype 日本\n");
    ASSERT_TRUE(ok);
    ASSERT_EQ(ok->steps().size(), 2u);
    EXPECT_EQ(ok->steps()[0].op, PointerScript::Op::Type);
    EXPECT_EQ(ok->steps()[0].path, "Côte d’Ivoire");
    EXPECT_EQ(ok->steps()[1].path, "日本");
    std::string error;
    EXPECT_FALSE(PointerScript::parse("wait 1\ntype   \n", &error));
    EXPECT_EQ(error, "line 2: type wants some text");
}

TEST(PointerScript, ParsesItsTextFormAndNamesTheBadLine) {
    const auto ok = PointerScript::parse(
        "wait 3\nclick-at 10 20 # a comment\ndrag 1 2 3 4 5\n"
        "\nwait-shown UI/X 9\nshot a.png\nback\nquit\n");
    ASSERT_TRUE(ok);
    ASSERT_EQ(ok->steps().size(), 7u);
    EXPECT_EQ(ok->steps()[1].line, 2);
    // count holds a step's number whatever its meaning: the motions of a drag here, the frame
    // limit of wait-shown below.
    EXPECT_EQ(ok->steps()[2].count, 5);
    EXPECT_EQ(ok->steps()[3].count, 9);
    EXPECT_EQ(ok->steps()[3].line, 5);

    // The messages are compared whole, so a change of wording in the parser has to be made here
    // too.
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"wait\n", "line 1: wait wants a number of frames"},
        {"wait 2\njump UI\n", "line 2: unknown step 'jump'"},
        {"click\n", "line 1: click wants a node path"},
        {"click-at 4\n", "line 1: click-at wants a view point X Y"},
        {"drag 1 2 3 4 0\n", "line 1: drag: the number of motions is a whole number from 1"},
        {"back now\n", "line 1: unexpected 'now'"},
        {"wait-shown UI/A soon\n", "line 1: wait-shown: the frame limit is a number"},
    };
    for (const auto& c : cases) {
        // A fresh string for each case, so a message left from the case before cannot pass for
        // this one's.
        std::string error;
        EXPECT_FALSE(PointerScript::parse(c.text, &error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

}  // namespace
