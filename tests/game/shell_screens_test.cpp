// The shell screens in the real game scene: the main menu at start, its
// buttons, pausing and leaving a race through the pause screen, the credits.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/PhysicsBody.h"
#include "engine/render/Camera2D.h"
#include "engine/settings/ConfigFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/UiInput.h"
#include "game/GameServices.h"
#include "game/Leaderboard.h"
#include "game/RaceFlow.h"
#include "race_fixture.h"
#include "services_fixture.h"
#include "shell_fixture.h"

namespace {

// The tests drive the game scene through button presses by node path below the UI layer, then read
// back which screens are shown. All but the language test start from a new Shell, which joins a
// recording device to the fixture's services, so opened links are noted instead of followed.
// Whatever a press, a pause or a settings change leaves behind ends with that Shell. After a scene
// reload the tree is stepped and g.app fetched again, because the old pointer belongs to the scene
// that was replaced. The language test builds its tree by hand, since the locale must be stored
// before the scene exists.
struct Shell : race_test::GameScene {
    shell_test::RecordingDevice device{services};

    // A plain screen added to the layer, hidden, for the screens the game
    // does not build yet.
    engine::Control* add_screen(const std::string& name) const {
        auto screen = std::make_unique<engine::Control>(name);
        // Hidden at first, so that seeing it later proves the button press showed it.
        screen->set_visible(false);
        // The layer takes ownership; the returned pointer does not own the screen.
        return app->ui()->add(std::move(screen));
    }
    // Lists the layer's direct children in child order. Comparing the whole list with a single
    // name therefore also fails when any other child is visible.
    std::vector<std::string> visible_children() const {
        std::vector<std::string> out;
        for (const auto& c : app->ui()->children())
            if (c->visible()) out.push_back(c->name());
        return out;
    }
};

TEST(ShellMainMenu, IsTheOnlyVisibleScreenAtStartAndAfterAReload) {
    Shell g;
    EXPECT_EQ(g.visible_children(), std::vector<std::string>{"MainMenu"});
    g.tree.reload_current_scene();
    g.tree.step();
    g.app = dynamic_cast<game::App*>(g.tree.current_scene());
    ASSERT_NE(g.app, nullptr);
    EXPECT_EQ(g.visible_children(), std::vector<std::string>{"MainMenu"});
}

TEST(ShellMainMenu, ButtonsOpenTheirScreens) {
    struct Case {
        const char* button;
        const char* screen;  // added to the layer first ("" for none)
        bool menu_stays;     // the main menu is still shown afterwards
        bool back_shown;
        std::vector<std::string> taken_out;  // screens removed from the layer first
    };
    // Play and Shop replace the menu and bring up the back button, while Options and Credits open
    // with the menu still shown and no back button. The rows that take screens out check the
    // fallbacks: without PlayOptions, Play goes to ModeSettings, and without either it leaves the
    // menu as it was.
    const Case cases[] = {
        {"B_Play", "ModeSettings", false, true, {}},  // no saved race: play options pass on
        {"B_Play", "ModeSettings", false, true, {"PlayOptions"}},      // a layer without them
        {"B_Play", "", true, false, {"PlayOptions", "ModeSettings"}},  // nothing happens
        {"B_Shop", "Shop", false, true, {}},
        {"B_Shop", "", true, false, {"Shop"}},
        {"B_Options", "Options", true, false, {}},
        {"B_Credits", "Credits", true, false, {}},  // the packaged credits screen
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " -> " + c.screen);
        // A new scene for each case, because removed screens and changed visibility would carry
        // over into the next one.
        Shell g;
        for (const auto& name : c.taken_out)
            if (engine::Node* n = g.ui(name)) g.app->ui()->remove_child(n);
        const std::string screen = c.screen;
        // Added only when the layer has no such screen, so a screen the game does build is tested
        // itself. This comes after the removals, which would otherwise be able to take the added
        // screen out again.
        if (!screen.empty() && !g.ui(screen)) g.add_screen(screen);
        ASSERT_TRUE(g.press(std::string("MainMenu/P_Buttons/") + c.button));
        EXPECT_EQ(g.shown("MainMenu"), c.menu_stays);
        EXPECT_EQ(g.shown("B_Back"), c.back_shown);
        if (!screen.empty()) {
            EXPECT_TRUE(g.shown(screen));
        } else {
            EXPECT_EQ(g.visible_children(), std::vector<std::string>{"MainMenu"});
        }
    }
}

TEST(ShellMainMenu, AchievementsAskTheGameServices) {
    Shell g;
    services_test::RecordingGames games;
    games.attach(*g.app->game_services());
    ASSERT_TRUE(g.press("MainMenu/P_Buttons/B_Achievements"));
    // The whole list is compared, so a second call or a call of another kind fails too.
    EXPECT_EQ(games.calls, std::vector<std::string>{"show_achievements"});
    EXPECT_TRUE(g.shown("MainMenu"));
}

// Positions of every marble in the world.
std::vector<engine::Vec2> marble_positions(const game::App& app) {
    // Returns copies, so a list taken earlier keeps its values while the bodies move on. Children
    // that are not physics bodies are skipped.
    std::vector<engine::Vec2> out;
    for (const auto& m : app.marbles()->children())
        if (auto* body = dynamic_cast<engine::PhysicsBody*>(m.get()))
            out.push_back(body->position());
    return out;
}

TEST(ShellPause, FreezesTheWorldWhileThePauseScreenWorks) {
    Shell g;
    g.tree.run_steps(30);  // the drum tumbles its marbles
    g.app->race_flow().launch(race_test::first_codes(*g.app, 12));
    g.tree.run_steps(20);
    ASSERT_TRUE(g.shown("B_Pause"));

    bool waited = false;
    // Set before the pause and tied to the marbles node: 0.5 s is 30 steps at 60 steps a second,
    // so the 120 paused steps below would fire it if the pause did not hold it back.
    g.tree.scheduler().after(g.app->marbles(), 0.5, [&] { waited = true; });
    ASSERT_TRUE(g.press("B_Pause"));
    EXPECT_TRUE(g.tree.paused());
    EXPECT_TRUE(g.shown("PauseMenu"));
    EXPECT_FALSE(g.shown("B_Pause"));

    const auto frozen = marble_positions(*g.app);
    // Two empty lists would compare equal and prove nothing about the freeze.
    ASSERT_FALSE(frozen.empty());
    g.tree.run_steps(120);
    EXPECT_EQ(marble_positions(*g.app), frozen);
    EXPECT_FALSE(waited);
    // The pause screen must be exempt from the freeze it causes.
    EXPECT_TRUE(g.ui("PauseMenu")->can_process());

    ASSERT_TRUE(g.press("PauseMenu/P_Background/B_Resume"));
    EXPECT_FALSE(g.tree.paused());
    EXPECT_FALSE(g.shown("PauseMenu"));
    EXPECT_TRUE(g.shown("B_Pause"));
    // Just over the 0.5 s delay, with one step to spare.
    g.tree.run_steps(31);
    EXPECT_TRUE(waited);
    // Movement after the resume shows that the pause held the marbles, not that they had come to
    // rest.
    EXPECT_NE(marble_positions(*g.app), frozen);
}

// Over the map the pause button keeps clear of the results board: every
// panel and text of it stays uncovered.
TEST(ShellPause, ThePauseButtonCoversNothingOfTheBoard) {
    Shell g;
    g.app->race_flow().launch(race_test::first_codes(*g.app, 12));
    g.app->move_cam_to_track();
    g.tree.run_steps(200);  // the 3 s glide up to the map
    ASSERT_TRUE(g.shown("B_Pause"));
    auto* pause = dynamic_cast<engine::Control*>(g.ui("B_Pause"));
    ASSERT_NE(pause, nullptr);
    // Rectangles are read only after the layout has been brought up to date; the board is laid out
    // by its own call below.
    engine::Control::update_layout_tree(*g.app->ui());
    const engine::Rect2 button = pause->global_rect();
    ASSERT_NE(g.app->leaderboard(), nullptr);
    engine::Control::update_layout_tree(*g.app->leaderboard());
    int parts = 0;
    // Walks the board depth first; a std::function lets the lambda call itself. A hidden node ends
    // its branch, while a visible node that is no Control is still descended into.
    const std::function<void(const engine::Node&)> check = [&](const engine::Node& n) {
        if (!n.visible()) return;
        if (const auto* c = dynamic_cast<const engine::Control*>(&n)) {
            const engine::Rect2 w = c->global_rect();
            // The board's rectangles are in world coordinates and the button's already in view
            // coordinates, so the corners go through the camera first.
            const engine::Vec2 a = g.app->cam()->world_to_view(w.position);
            const engine::Vec2 b = g.app->cam()->world_to_view(w.end());
            // Apart on one axis is enough, and touching edges count as apart: a part ending at
            // exactly the button's left edge passes.
            const bool apart = b.x <= button.position.x || a.x >= button.end().x ||
                               b.y <= button.position.y || a.y >= button.end().y;
            EXPECT_TRUE(apart) << n.name() << " (" << a.x << ", " << a.y << ") - (" << b.x << ", "
                               << b.y << ") is under the pause button (" << button.position.x
                               << ", " << button.position.y << ") - (" << button.end().x << ", "
                               << button.end().y << ")";
            ++parts;
        }
        for (const auto& child : n.children()) check(*child);
    };
    for (const auto& child : g.app->leaderboard()->children()) check(*child);
    // Guards against a walk that met hardly any visible parts and so passed without checking much.
    EXPECT_GT(parts, 5);
}

TEST(ShellPause, MenuButtonResumesAndReloadsTheGameScene) {
    Shell g;
    g.app->race_flow().launch(race_test::first_codes(*g.app, 12));
    g.tree.run_steps(5);
    ASSERT_TRUE(g.press("B_Pause"));
    g.app->settings().hearts = 42;  // in memory only: a reload forgets it

    // Lookups from the app start with UI, whereas the paths given to press() start below it.
    const auto* menu = g.app->find_as<engine::Button>("UI/PauseMenu/P_Background/B_Menu");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->text(), "Main menu");
    ASSERT_TRUE(g.press("PauseMenu/P_Background/B_Menu"));
    // The pause is a state of the tree, which outlives the scene, so it has to be lifted before
    // the new scene runs.
    EXPECT_FALSE(g.tree.paused());
    g.tree.step();
    g.app = dynamic_cast<game::App*>(g.tree.current_scene());
    ASSERT_NE(g.app, nullptr);
    EXPECT_FALSE(g.app->race().race_started);
    // Still finding 42 here would mean that the old settings survived the reload.
    EXPECT_EQ(g.app->settings().hearts, 1);
    EXPECT_EQ(g.visible_children(), std::vector<std::string>{"MainMenu"});
}

TEST(ShellMainMenu, LayoutTextsFollowTheLanguage) {
    struct Case {
        const char* locale;
        const char* play;
        const char* resume;
    };
    for (const Case& c : {Case{"en", "Play", "Resume"}, Case{"de", "Spielen", "Weiter"},
                          Case{"ja", "プレイ", "再開"}}) {
        SCOPED_TRACE(c.locale);
        race_test::Content content;
        // Written before the scene is instantiated, so the language is already stored when the
        // layout texts are set.
        engine::ConfigFile::write_keys(game::App::settings_path(content.resources()),
                                       {{"language", c.locale}});
        content.services.set_fixed_seed(1);
        engine::SceneTree tree(content.services);
        tree.set_current_scene(game::App::instantiate_scene(content.resources()));
        engine::Node* app = tree.current_scene();
        ASSERT_NE(app, nullptr);
        auto* play = app->find_as<engine::Button>("UI/MainMenu/P_Buttons/B_Play");
        auto* resume = app->find_as<engine::Button>("UI/PauseMenu/P_Background/B_Resume");
        ASSERT_NE(play, nullptr);
        ASSERT_NE(resume, nullptr);
        EXPECT_EQ(play->text(), c.play);
        EXPECT_EQ(resume->text(), c.resume);
    }
}

TEST(ShellCredits, OpenFilledInTheCurrentLocaleAndClose) {
    Shell g;
    ASSERT_TRUE(g.press("MainMenu/P_Buttons/B_Credits"));
    auto* text = g.app->find_as<engine::RichTextLabel>("UI/Credits/Info/RTL_Credits");
    ASSERT_NE(text, nullptr);
    const std::string plain = text->plain_text();
    // The fragments include their line breaks and blank lines, so the arrangement of the text is
    // checked along with its words.
    for (const char* part :
         {"A game by\nTessivo\n\n» Visit our website «\n\nMusic\n", "Quandrel - Tumbling Drum\n",
          "\nSound effects\n- Race start - Quandrel\n", "\nQuandrel v1.4\n\nAll rights reserved."})
        EXPECT_NE(plain.find(part), std::string::npos) << part << "\nin:\n" << plain;
    // text() keeps the markup that plain_text() leaves out.
    EXPECT_TRUE(text->text().starts_with("[center]"));

    ASSERT_TRUE(g.press("Credits/B_Close"));
    EXPECT_FALSE(g.shown("Credits"));
    EXPECT_TRUE(g.shown("MainMenu"));

    // Opened again after a language change, the text follows it.
    g.app->localisation().set_locale("de");
    ASSERT_TRUE(g.press("MainMenu/P_Buttons/B_Credits"));
    EXPECT_EQ(text->plain_text().find("A game by"), std::string::npos);
    // The expected wording comes from the translation table, so the test holds no second copy of
    // it.
    EXPECT_NE(text->plain_text().find(g.app->localisation().translate("CREDITS_AGB")),
              std::string::npos);
}

TEST(ShellCredits, LinkOpensTheConfiguredAddressThroughTheDevice) {
    Shell g;
    ASSERT_TRUE(g.press("MainMenu/P_Buttons/B_Credits"));
    auto* text = g.app->find_as<engine::RichTextLabel>("UI/Credits/Info/RTL_Credits");
    ASSERT_NE(text, nullptr);
    engine::Control::update_layout_tree(*g.app->ui());

    const engine::RichTextLabel::Run* link = nullptr;
    // The run carries a symbolic name, not the address itself; the game supplies the address when
    // the link is tapped. The first matching run is enough to aim at.
    for (const auto& line : text->lines())
        for (const auto& run : line.runs)
            if (run.url == "open_link" && !link) link = &run;
    ASSERT_NE(link, nullptr);
    // The run's rectangle is relative to the label, so the label's own position is added.
    const engine::Vec2 at = text->global_rect().position + link->rect.center();

    engine::UiInput input(g.app->ui());
    input.tap(at);
    // Asserted, because front() on an empty list would be undefined.
    ASSERT_EQ(g.device.opened.size(), 1u);
    EXPECT_EQ(g.device.opened.front(), "https://example.org/quandrel");
    EXPECT_TRUE(g.shown("Credits"));

    // A tap beside the link opens nothing.
    input.tap(text->global_rect().position + engine::Vec2{2, 2});
    EXPECT_EQ(g.device.opened.size(), 1u);
}

}  // namespace
