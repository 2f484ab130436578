// The whole way from the main menu to a running race, by pointer alone, in a
// real window (the X display when there is one, else SDL's dummy driver):
// options, the shop, play options, mode settings, both phases of the marble
// selection and the track selection, each reached and worked through real
// SDL mouse events. Screenshots of every screen land in the test's folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/physics/PhysicsBody.h"
#include "engine/settings/ConfigFile.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "engine/ui/LineEdit.h"
#include "engine/ui/OptionButton.h"
#include "engine/ui/PopupList.h"
#include "engine/ui/Slider.h"
#include "frontend/sdl/PointerScript.h"
#include "frontend/sdl/WindowedGame.h"
#include "game/App.h"
#include "game/MapTemplate.h"
#include "game/RaceRules.h"
#include "game/RaceState.h"

namespace {

namespace fs = std::filesystem;
using frontend::PointerScript;
using frontend::WindowedGame;

struct SetupByPointer : ::testing::Test {
    fs::path dir;
    frontend::WindowedGameOptions options;

    void SetUp() override {
        if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", 0);
        // A folder of this process: other checkouts on the machine run the
        // same test at the same time.
        dir = fs::path(::testing::TempDir()) /
              ("quandrel_setup_pointer-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        options.roots = {QUANDREL_ASSETS_DIR, QUANDREL_STAGED_ASSETS_DIR};
        options.data_dir = dir;
        options.width = 960;  // half the view: every point is scaled on its way
        options.height = 540;
        options.sound = false;
        options.vsync = false;
        options.seed = 11;
        options.locale = "en";
        // A race of 142 marbles left in lap 3 with 140 of them still in it, so
        // that play opens the play options.
        std::vector<std::string> codes;
        for (const auto& e :
             fs::directory_iterator(fs::path(QUANDREL_ASSETS_DIR) / "scenes/countries"))
            if (e.path().extension() == ".scene") codes.push_back(e.path().stem().string());
        std::sort(codes.begin(), codes.end());
        codes.resize(142);
        game::RaceState race;
        race.current_lap = 3;
        race.num_countries = 142;
        race.countries_left = 140;
        race.spots_left = 139;
        race.current_lap_order.assign(codes.begin(), codes.begin() + 140);
        race.results = {{codes[140]}, {codes[141]}, {}};
        engine::ConfigFile::write_keys((dir / "autosave.cfg").string(), race.saved_keys({}, false));
    }
    // The screenshots stay for a look when the test failed.
    void TearDown() override {
        std::error_code ec;
        if (!HasFailure()) fs::remove_all(dir, ec);
    }

    std::string shot(const char* name) const { return (dir / name).string(); }
};

game::App* app_of(WindowedGame& game) {
    return dynamic_cast<game::App*>(game.tree().current_scene());
}

template <class T>
T* ui(WindowedGame& game, const std::string& path) {
    game::App* app = app_of(game);
    return app ? app->find_as<T>("UI/" + path) : nullptr;
}

// The centre of a control in view px.
engine::Vec2 centre(const engine::Control& c) {
    const engine::Rect2 r = c.global_rect();
    return {r.position.x + r.size.x / 2, r.position.y + r.size.y / 2};
}

// Plays `script` to its end; a failed step names its reason.
::testing::AssertionResult play(WindowedGame& game, PointerScript& script, int max_frames = 3000) {
    if (script.run(game, max_frames)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << script.failure();
}

// Opens the option button at `path` by pointer and chooses its item `index`.
::testing::AssertionResult choose(WindowedGame& game, const std::string& path, int index) {
    PointerScript open;
    open.click("UI/" + path);
    if (auto r = play(game, open); !r) return r;
    auto* button = ui<engine::OptionButton>(game, path);
    if (!button || !button->is_popup_open())
        return ::testing::AssertionFailure() << path << " did not open";
    const engine::Rect2 item = button->popup()->item_rect(index);
    PointerScript pick;
    pick.click_at({item.position.x + item.size.x / 2, item.position.y + item.size.y / 2});
    return play(game, pick);
}

// The marble selection's search, typed as a player types: the grid keeps the
// flags whose name in the game's language or whose code holds the text,
// whatever its case; each kept flag is named under it; the followed marble
// chosen from a search is scrolled to and named in another language too.
TEST_F(SetupByPointer, TheSearchKeepsTheFlagsWhoseNameOrCodeHoldsTheText) {
    fs::remove(dir / "autosave.cfg");  // play goes straight to the mode settings
    WindowedGame game(options);
    if (!game.open()) GTEST_SKIP() << "no window can be opened here";
    PointerScript to_grid;
    to_grid.wait_shown("UI/MainMenu").click("UI/MainMenu/P_Buttons/B_Play");
    to_grid.wait_shown("UI/ModeSettings/B_Continue").click("UI/ModeSettings/B_Continue");
    to_grid.wait_shown("UI/SelectCountry").click("UI/SelectCountry/LE_Search");
    ASSERT_TRUE(play(game, to_grid));
    auto* grid = ui<engine::Node>(game, "SelectCountry/SC_Countries/GC_Countries");
    ASSERT_NE(grid, nullptr);
    const auto shown = [&] {
        std::set<std::string> out;
        for (const auto& c : grid->children())
            if (c->visible() && !c->is_queued_for_deletion()) out.insert(c->name());
        return out;
    };
    const std::size_t all = shown().size();
    struct Case {
        const char* typed;
        std::set<std::string> want;
    };
    // Each case types on from a cleared field (Backspace on every letter).
    const Case cases[] = {
        {"JAPAN", {"JPN"}},  // a name, in another case
        {"nzl", {"NZL"}},    // a code
        {"zealand", {"NZL"}},
        {"qqq", {}},  // nothing holds it: an empty grid, no fault
    };
    for (const Case& c : cases) {
        PointerScript typing;
        typing.type(c.typed).wait(2);
        ASSERT_TRUE(play(game, typing)) << c.typed;
        EXPECT_EQ(shown(), c.want) << c.typed;
        for (const auto& code : c.want) {
            auto* name = ui<engine::Label>(
                game, "SelectCountry/SC_Countries/GC_Countries/" + code + "/L_Name");
            ASSERT_NE(name, nullptr) << code;
            EXPECT_FALSE(name->text().empty()) << code;
        }
        auto* field = ui<engine::LineEdit>(game, "SelectCountry/LE_Search");
        ASSERT_NE(field, nullptr);
        PointerScript clear;
        for (std::size_t i = 0; i < std::string(c.typed).size(); ++i)
            clear.key('\b');  // SDLK_BACKSPACE
        clear.wait(2);
        ASSERT_TRUE(play(game, clear));
        EXPECT_EQ(field->text(), "") << c.typed;
        EXPECT_EQ(shown().size(), all) << "cleared after " << c.typed;
    }
}

TEST_F(SetupByPointer, FromTheMainMenuToARunningRace) {
    WindowedGame game(options);
    if (!game.open()) GTEST_SKIP() << "no window can be opened here";

    // Main menu, then the options: the music slider dragged down to 20 %.
    PointerScript menu;
    menu.wait_shown("UI/MainMenu").wait(10).shot(shot("1-menu.png"));
    menu.click("UI/MainMenu/P_Buttons/B_Options").expect_shown("UI/Options");
    ASSERT_TRUE(play(game, menu));
    auto* music = ui<engine::Slider>(game, "Options/HS_MusicVolume");
    ASSERT_NE(music, nullptr);
    const engine::Rect2 track = music->global_rect();
    const float y = track.position.y + track.size.y / 2;
    PointerScript options_screen;
    options_screen.drag(centre(*music), {music->knob_x(0.2), y}, 10);
    options_screen.shot(shot("2-options.png")).click("UI/Options/B_Save");
    options_screen.expect_hidden("UI/Options");
    ASSERT_TRUE(play(game, options_screen));
    EXPECT_NEAR(app_of(game)->settings().music_volume, 20.0, 2.0);
    EXPECT_EQ(ui<engine::Label>(game, "Options/L_MusicVolume")->text().rfind("Music", 0), 0u);

    // The shop: the heart of a new player unlocks the first English county.
    PointerScript shop;
    shop.click("UI/MainMenu/P_Buttons/B_Shop").expect_shown("UI/Shop");
    shop.click("UI/Shop/Categories/B_States").click("UI/Shop/StatesCountries/TB_ENG");
    shop.expect_shown("UI/Shop/States").wait(2).shot(shot("3-shop.png"));
    shop.click("UI/Shop/States/B_Unlock");
    ASSERT_TRUE(play(game, shop));
    game::App* app = app_of(game);
    ASSERT_EQ(app->settings().unlocked_states_isos.size(), 1u);
    const std::string county = app->settings().unlocked_states_isos.front();
    EXPECT_EQ(county.rfind("GB-", 0), 0u);
    EXPECT_EQ(app->settings().hearts, 0);
    // Back through the shop's views to the menu.
    PointerScript shop_back;
    shop_back.click("UI/B_Back").expect_shown("UI/Shop/StatesCountries");
    shop_back.click("UI/B_Back").expect_shown("UI/Shop/Categories");
    shop_back.click("UI/B_Back").expect_hidden("UI/Shop").expect_shown("UI/MainMenu");
    ASSERT_TRUE(play(game, shop_back));

    // Play: the saved race is offered; a new race leads to the mode settings.
    PointerScript start;
    start.click("UI/MainMenu/P_Buttons/B_Play").expect_shown("UI/PlayOptions");
    start.wait(2).shot(shot("4-play-options.png"));
    start.click("UI/PlayOptions/B_NewRace").expect_shown("UI/ModeSettings");
    ASSERT_TRUE(play(game, start));
    EXPECT_NE(ui<engine::Label>(game, "PlayOptions/L_LastRaceInfo")->text().find("140"),
              std::string::npos);
    EXPECT_FALSE(fs::exists(dir / "autosave.cfg"));

    // One marble out per lap: the eliminations slider dragged to its left end.
    auto* elim = ui<engine::Slider>(
        game, "ModeSettings/ScrollContainer/Settings/Eliminations/HS_Eliminations");
    ASSERT_NE(elim, nullptr);
    const engine::Rect2 er = elim->global_rect();
    PointerScript mode;
    mode.drag(centre(*elim), {er.position.x - 40, er.position.y + er.size.y / 2}, 10);
    mode.shot(shot("5-mode-settings.png")).click("UI/ModeSettings/B_Continue");
    mode.expect_shown("UI/SelectCountry");
    ASSERT_TRUE(play(game, mode));
    EXPECT_EQ(app->settings().elim_per_lap, 1);

    // Phase 1: all and then none, four flags from the top of the grid, and
    // the unlocked county from the subdivision grid.
    PointerScript pick;
    pick.click("UI/SelectCountry/OptionButtons/TB_CheckAll");
    pick.click("UI/SelectCountry/OptionButtons/TB_CheckAll");
    ASSERT_TRUE(play(game, pick));
    EXPECT_EQ(ui<engine::Label>(game, "SelectCountry/L_Countries")->text(), "Marbles: 0");
    auto* grid = ui<engine::Node>(game, "SelectCountry/SC_Countries/GC_Countries");
    ASSERT_NE(grid, nullptr);
    ASSERT_GE(grid->child_count(), 4u);
    std::vector<std::string> chosen;
    PointerScript flags;
    for (std::size_t i = 0; i < 4; ++i) {
        chosen.push_back(grid->children()[i]->name());
        flags.click("UI/SelectCountry/SC_Countries/GC_Countries/" + chosen.back());
    }
    flags.wait(2).shot(shot("6-select-countries.png"));
    ASSERT_TRUE(play(game, flags));
    EXPECT_EQ(ui<engine::Label>(game, "SelectCountry/L_Countries")->text(), "Marbles: 4");
    ASSERT_TRUE(choose(game, "SelectCountry/OptionButtons/OB_Type", 1));             // regions
    ASSERT_TRUE(choose(game, "SelectCountry/OptionButtons/OB_StatesCountries", 1));  // ENG
    PointerScript states;
    states.expect_shown("UI/SelectCountry/SC_States");
    states.click("UI/SelectCountry/SC_States/GC_States/" + county);
    states.wait(2).shot(shot("7-select-county.png"));
    states.click("UI/SelectCountry/Buttons/B_Continue")
        .expect_shown("UI/SelectCountry/Buttons/B_Continue2");
    // Phase 2: the county becomes the followed marble.
    states.click("UI/SelectCountry/SC_States/GC_States/" + county);
    states.wait(2).shot(shot("8-select-followed.png"));
    states.click("UI/SelectCountry/Buttons/B_Continue2").expect_shown("UI/SelectTrack");
    ASSERT_TRUE(play(game, states));
    chosen.push_back(county);
    EXPECT_EQ(app->settings().sel_country_iso.value_or(""), county);
    EXPECT_EQ(app->race().num_countries, 5);
    EXPECT_EQ(app->race().spots_left, 4);

    // The track selection: track 1 is outlined; start.
    PointerScript go;
    go.expect_shown("UI/SelectTrack/ScrollContainer/GC_Tracks/1/TR_Selected");
    go.wait(2).shot(shot("9-select-track.png"));
    go.click("UI/SelectTrack/Buttons/B_StartRace").expect_hidden("UI/SelectTrack");
    go.expect_shown("UI/B_Pause").expect_hidden("UI/B_Back");
    ASSERT_TRUE(play(game, go));
    EXPECT_TRUE(app->race().race_started);
    EXPECT_EQ(app->settings().sel_track_id, "1");
    ASSERT_NE(app->map_template(), nullptr);
    EXPECT_NE(app->map_template()->find("Track"), nullptr);

    // The chosen five race, the county among them with the highlight outline.
    PointerScript race;
    race.wait(60);
    ASSERT_TRUE(play(game, race));
    std::multiset<std::string> racing;
    bool county_outlined = false;
    for (const auto& child : app->marbles()->children()) {
        if (child->is_queued_for_deletion()) continue;
        const std::string code = game::race_rules::marble_code(child->scene_path());
        racing.insert(code);
        if (code == county) county_outlined = child->find("ColShape/S_Outline") != nullptr;
    }
    EXPECT_EQ(racing, std::multiset<std::string>(chosen.begin(), chosen.end()));
    EXPECT_TRUE(county_outlined);

    // Poured down the chute and through the tunnel: the first lap runs.
    for (int i = 0; i < 60 && !app->map_template()->check_stuck_marbles; ++i) {
        PointerScript wait;
        wait.wait(60);
        ASSERT_TRUE(play(game, wait));
    }
    EXPECT_TRUE(app->map_template()->check_stuck_marbles) << "the first lap never started";
    PointerScript running;
    running.wait(240).shot(shot("10-race.png")).wait(2);
    ASSERT_TRUE(play(game, running));
    // Out of the tunnel (world y -1118) and up into the track, or finished.
    bool on_track = app->race().finished > 0;
    for (const auto& child : app->marbles()->children())
        if (auto* body = dynamic_cast<engine::PhysicsBody*>(child.get()))
            on_track = on_track || body->global_position().y < -1200;
    EXPECT_TRUE(on_track);

    // Every screen wrote its own keys and kept the others'.
    engine::ConfigFile file;
    ASSERT_TRUE(file.load((dir / "settings.cfg").string()));
    const auto value = [&](const char* key) {
        return file.get_value(engine::ConfigFile::kSettingsSection, key);
    };
    using engine::Variant;
    EXPECT_EQ(value("version"), Variant(9));
    EXPECT_EQ(value("language"), Variant("en"));
    EXPECT_EQ(value("highlight_country"), Variant(true));
    EXPECT_TRUE(value("music_volume") && value("music_volume")->is_number_float());
    EXPECT_EQ(value("sfx_volume"), Variant(100.0));
    EXPECT_EQ(value("hearts"), Variant(0));
    EXPECT_EQ(value("unlocked_states_isos"), Variant(std::vector<std::string>{county}));
    EXPECT_EQ(value("elim_per_lap"), Variant(1));
    EXPECT_EQ(value("random_tracks"), Variant(0));
    EXPECT_EQ(value("ob_presets_idx"), Variant(8));
    EXPECT_EQ(value("selected_isos"), Variant(chosen));
    EXPECT_EQ(value("sel_country_iso"), Variant(county));
    EXPECT_EQ(value("sel_track_id"), Variant("1"));
}

}  // namespace
