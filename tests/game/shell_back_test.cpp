// Stepping back through the menus and the race: for each path a player takes
// (real buttons pressed in the game scene), the screens shown after every
// press of the on-screen back button or of the device back key.

#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board_fixture.h"
#include "engine/settings/ConfigFile.h"
#include "engine/ui/BaseButton.h"
#include "engine/ui/Button.h"
#include "engine/ui/OptionButton.h"
#include "game/BackgroundLoad.h"
#include "game/RaceFlow.h"
#include "game/ui/Options.h"
#include "game/ui/UiLayer.h"
#include "race_fixture.h"

namespace {

// The screens and parts whose visibility the table states; a part counts by
// its own flag, whether or not its screen is shown.
const std::vector<std::string> kWatched = {"MainMenu",
                                           "PlayOptions",
                                           "ModeSettings",
                                           "Shop",
                                           "Shop/Categories",
                                           "Shop/StatesCountries",
                                           "Shop/States",
                                           "SelectCountry",
                                           "SelectCountry/B_Continue",
                                           "SelectCountry/B_Continue2",
                                           "SelectCountry/TB_CheckAll",
                                           "SelectCountry/OB_Presets",
                                           "SelectTrack",
                                           "SelectTrack/B_StartRace",
                                           "LockedTrackInfo",
                                           "Options",
                                           "LapEnded",
                                           "PauseMenu",
                                           "B_Back",
                                           "B_Pause"};

using Shown = std::set<std::string>;

// What the player does: press a button ("Screen/Part", the part found at
// any depth), press the on-screen back button, press the device back key
// once (a double press quits, so one changes nothing on screen), or
// something a step of its own does (choosing a menu item). Ask is a step
// back asked of the layer where no back button is drawn.
struct Step {
    enum Kind { Press, Back, Key, Ask, Do } kind;
    std::string button;
    std::function<void(game::App&)> action;
    Shown after;  // for Back, Key and Ask: the watched nodes shown afterwards
};
Step press(std::string button) {
    return {Step::Press, std::move(button), {}, {}};
}
Step back(Shown after) {
    return {Step::Back, {}, {}, std::move(after)};
}
Step key(Shown after) {
    return {Step::Key, {}, {}, std::move(after)};
}
Step ask(Shown after) {
    return {Step::Ask, {}, {}, std::move(after)};
}
Step act(std::function<void(game::App&)> action) {
    return {Step::Do, {}, std::move(action), {}};
}

engine::Node* node(const game::App& app, const std::string& path) {
    if (engine::Node* n = app.find("UI/" + path)) return n;
    const auto slash = path.find('/');
    if (slash == std::string::npos) return nullptr;
    engine::Node* screen = app.find("UI/" + path.substr(0, slash));
    return screen ? screen->find_descendant<engine::Node>(path.substr(slash + 1)) : nullptr;
}

Shown shown(const game::App& app, const std::vector<std::string>& watched) {
    Shown out;
    for (const auto& path : watched) {
        const engine::Node* n = node(app, path);
        if (n && n->visible()) out.insert(path);
    }
    return out;
}

// Runs the steps in the scene of `tree`, checking after every step back.
void run(engine::SceneTree& tree, game::App& app, const std::vector<Step>& steps,
         const std::vector<std::string>& watched = kWatched) {
    int n = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE("step " + std::to_string(++n) + " " + step.button);
        switch (step.kind) {
            case Step::Press: {
                auto* b = dynamic_cast<engine::BaseButton*>(node(app, step.button));
                ASSERT_NE(b, nullptr);
                ASSERT_TRUE(b->press());
                break;
            }
            case Step::Back: {
                // A player presses only what is drawn.
                auto* b = dynamic_cast<engine::BaseButton*>(node(app, "B_Back"));
                ASSERT_TRUE(b && b->visible());
                ASSERT_TRUE(b->press());
                break;
            }
            case Step::Key: {
                game::BackgroundLoad* loader = game::BackgroundLoad::install(tree);
                ASSERT_NE(loader, nullptr);
                loader->back_request();
                break;
            }
            case Step::Ask: {
                auto* layer = dynamic_cast<game::UiLayer*>(app.ui());
                ASSERT_NE(layer, nullptr);
                layer->back();
                break;
            }
            case Step::Do:
                step.action(app);
                break;
        }
        tree.step();
        if (step.kind == Step::Back || step.kind == Step::Key || step.kind == Step::Ask) {
            EXPECT_EQ(shown(app, watched), step.after);
        }
    }
}

Shown with(Shown a, const Shown& b) {
    a.insert(b.begin(), b.end());
    return a;
}

// The marble selection's parts in each phase, and the shop's category list.
const Shown kPhase1 = {"SelectCountry/B_Continue", "SelectCountry/TB_CheckAll",
                       "SelectCountry/OB_Presets"};
const Shown kPhase2 = {"SelectCountry/B_Continue2"};
const Shown kCategories = {"Shop/Categories"};

// The way from the main menu to the track grid.
const std::vector<Step> kToTracks = {press("MainMenu/B_Play"), press("ModeSettings/B_Continue"),
                                     press("SelectCountry/B_Continue"),
                                     press("SelectCountry/B_Continue2")};

std::vector<Step> then(std::vector<Step> a, const std::vector<Step>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

void choose_states(game::App& app) {
    auto* type = dynamic_cast<engine::OptionButton*>(node(app, "SelectCountry/OB_Type"));
    ASSERT_NE(type, nullptr);
    type->select(1);
    type->item_selected.emit(1);
}

TEST(ShellBack, EveryPathThroughTheMenusStepsBackAsShown) {
    struct Case {
        const char* name;
        int hearts;
        bool saved_race;
        std::vector<Step> steps;
    };
    const std::vector<Case> cases = {
        {"play options to the main menu",
         0,
         true,
         {press("MainMenu/B_Play"),
          back(with({"MainMenu", "SelectTrack/B_StartRace"}, with(kPhase1, kCategories)))}},
        {"mode settings to the main menu, not to the play options",
         0,
         true,
         {press("MainMenu/B_Play"), press("PlayOptions/B_NewRace"),
          back(with({"MainMenu", "SelectTrack/B_StartRace"}, with(kPhase1, kCategories)))}},
        {"the setup chain and back to the menu, the track screen first", 0, false,
         then(kToTracks,
              {back(with({"SelectCountry", "SelectTrack/B_StartRace", "B_Back"},
                         with(kPhase2, kCategories))),
               back(with({"SelectCountry", "SelectTrack/B_StartRace", "B_Back"},
                         with(kPhase1, kCategories))),
               back(with({"ModeSettings", "SelectTrack/B_StartRace", "B_Back"},
                         with(kPhase1, kCategories))),
               back(with({"MainMenu", "SelectTrack/B_StartRace"}, with(kPhase1, kCategories)))})},
        {"phase 2 of the subdivisions returns to phase 1 without the presets",
         0,
         false,
         {press("MainMenu/B_Play"), press("ModeSettings/B_Continue"), act(choose_states),
          press("SelectCountry/TB_CheckAll"), press("SelectCountry/B_Continue"),
          back({"SelectCountry", "SelectCountry/B_Continue", "SelectCountry/TB_CheckAll",
                "SelectTrack/B_StartRace", "Shop/Categories", "B_Back"})}},
        {"the unlock dialog closes and the start button comes back", 0, false,
         then(kToTracks, {press("SelectTrack/2"),
                          back(with({"SelectTrack", "SelectTrack/B_StartRace", "B_Back"},
                                    with(kPhase2, kCategories))),
                          key(with({"SelectTrack", "SelectTrack/B_StartRace", "B_Back"},
                                   with(kPhase2, kCategories))),
                          back(with({"SelectCountry", "SelectTrack/B_StartRace", "B_Back"},
                                    with(kPhase2, kCategories)))})},
        {"the unlock dialog's trip to the shop returns to the dialog", 2, false,
         then(kToTracks,
              {press("SelectTrack/2"), press("LockedTrackInfo/B_Unlock"),
               back(with({"Shop", "B_Back"}, with(kPhase2, kCategories))),
               back(with({"SelectTrack", "LockedTrackInfo", "B_Back"}, with(kPhase2, kCategories))),
               back(with({"SelectTrack", "SelectTrack/B_StartRace", "B_Back"},
                         with(kPhase2, kCategories)))})},
        {"the shop's pages step back one at a time",
         0,
         false,
         {press("MainMenu/B_Shop"), press("Shop/B_States"), press("Shop/TB_USA"),
          back({"Shop", "Shop/StatesCountries", "B_Back", "SelectTrack/B_StartRace",
                "SelectCountry/B_Continue", "SelectCountry/TB_CheckAll",
                "SelectCountry/OB_Presets"}),
          key({"Shop", "Shop/StatesCountries", "B_Back", "SelectTrack/B_StartRace",
               "SelectCountry/B_Continue", "SelectCountry/TB_CheckAll",
               "SelectCountry/OB_Presets"}),
          back(with({"Shop", "B_Back", "SelectTrack/B_StartRace"}, with(kPhase1, kCategories))),
          back(with({"MainMenu", "SelectTrack/B_StartRace"}, with(kPhase1, kCategories)))}},
        {"a step back closes the options and stops at the main menu",
         0,
         false,
         {press("MainMenu/B_Options"),
          key(with({"MainMenu", "Options", "SelectTrack/B_StartRace"}, with(kPhase1, kCategories))),
          ask(with({"MainMenu", "SelectTrack/B_StartRace"}, with(kPhase1, kCategories))),
          ask(with({"MainMenu", "SelectTrack/B_StartRace"}, with(kPhase1, kCategories)))}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        race_test::GameScene g(race_test::GameScene::Unstarted{});
        engine::ConfigFile::write_keys(game::App::settings_path(g.resources()),
                                       {{"hearts", c.hearts}});
        if (c.saved_race)
            race_test::write_saved_race(g.resources(), race_test::saved_race(3, 197, 140));
        g.start(7);
        g.tree.step();
        run(g.tree, *g.app, c.steps);
    }
}

TEST(ShellBack, DuringARaceBackLeadsToTheBetweenLapsScreenAndResumesThePause) {
    // The followed marble is out after a lap of five and no heart is left to
    // replay it: the shop's counter opens over the between-laps screen.
    board_test::GameScene g;
    const auto field = board_test::GameScene::codes(5);
    g.app->settings().sel_country_iso = field[4];
    g.app->settings().hearts = 0;
    g.start_lap(1, 5, 2);
    for (const auto& code : field) {
        g.finish(code);
        g.tree.run_steps(3);
    }
    g.seconds(1.1);
    const std::vector<std::string> watched = {
        "MainMenu",  "Shop",   "Shop/Categories", "Shop/StatesCountries", "Shop/States", "LapEnded",
        "PauseMenu", "B_Back", "B_Pause"};
    ASSERT_EQ(shown(*g.app, watched), (Shown{"LapEnded", "Shop/Categories"}));
    run(g.tree, *g.app,
        {press("LapEnded/B_ReplayLap"), back({"Shop", "Shop/Categories", "B_Back"}),
         back({"LapEnded", "Shop/Categories"}), ask({"LapEnded", "Shop/Categories"}),
         press("LapEnded/B_NextLap"), press("B_Pause"), key({"Shop/Categories", "PauseMenu"}),
         ask({"Shop/Categories", "B_Pause"})},
        watched);
    EXPECT_FALSE(g.tree.paused());
}

}  // namespace

namespace {

// The back button sits where a reader of the language starts a line: top
// left pointing left, or top right pointing right in Arabic, with the chest
// in the other corner; and it moves when the language changes in Options.
TEST(ShellBack, TheBackButtonFollowsTheLanguagesReadingDirection) {
    race_test::GameScene g{race_test::GameScene::Unstarted{}};
    engine::ConfigFile::write_keys(game::App::settings_path(g.resources()), {{"language", "ar"}});
    g.start(3);
    auto* back = dynamic_cast<engine::Button*>(g.ui("B_Back"));
    auto* chest = dynamic_cast<engine::Control*>(g.ui("TB_Chest"));
    ASSERT_NE(back, nullptr);
    ASSERT_NE(chest, nullptr);
    const auto centre_x = [](const engine::Control* c) {
        const engine::Rect2 r = c->global_rect();
        return r.position.x + r.size.x / 2;
    };
    const float middle = engine::Control::kViewSize.x / 2;
    EXPECT_GT(centre_x(back), middle);
    EXPECT_TRUE(back->icon_mirrored());
    EXPECT_LT(centre_x(chest), middle);

    auto* options = g.app->ui()->find_as<game::Options>("Options");
    ASSERT_NE(options, nullptr);
    ASSERT_TRUE(options->select_locale("en"));
    EXPECT_LT(centre_x(back), middle);
    EXPECT_FALSE(back->icon_mirrored());
    EXPECT_GT(centre_x(chest), middle);
}

}  // namespace
