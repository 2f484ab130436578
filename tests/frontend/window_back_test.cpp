// Escape and the device back button in a real window (the X display when
// there is one, else SDL's dummy driver), by real SDL key events: Escape is
// the on-screen back button's shortcut and closes the dialogs and the
// options as their own buttons would; where no back is shown it is the
// device back button, whose first press shows the quit note while the quit
// timer runs and whose second press quits.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/settings/ConfigFile.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "frontend/sdl/PointerScript.h"
#include "frontend/sdl/WindowedGame.h"
#include "frontend/window_fixture.h"
#include "game/App.h"
#include "game/BackgroundLoad.h"
#include "game/RaceState.h"
#include "game/ui/Options.h"

namespace {

namespace fs = std::filesystem;
using frontend::PointerScript;
using frontend::WindowedGame;

fs::path test_dir(const std::string& name) {
    // Named for this process: other checkouts run the same test at once.
    return fs::path(::testing::TempDir()) /
           ("quandrel_window_back_" + name + "-" + std::to_string(::getpid()));
}

game::App* app_of(WindowedGame& game) {
    return dynamic_cast<game::App*>(game.tree().current_scene());
}

::testing::AssertionResult play(WindowedGame& game, PointerScript script, int max_frames = 3000) {
    if (script.run(game, max_frames)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << script.failure();
}

// A saved race (lap 2 of three marbles), so that Play opens the play options.
void write_saved_race(const fs::path& dir) {
    std::vector<std::string> codes;
    for (const auto& e : fs::directory_iterator(fs::path(QUANDREL_ASSETS_DIR) / "scenes/countries"))
        if (e.path().extension() == ".scene") codes.push_back(e.path().stem().string());
    std::sort(codes.begin(), codes.end());
    game::RaceState race;
    race.current_lap = 2;
    race.num_countries = 3;
    race.countries_left = 2;
    race.spots_left = 1;
    race.current_lap_order = {codes[0], codes[1]};
    race.results = {{codes[2]}, {}};
    engine::ConfigFile::write_keys((dir / "autosave.cfg").string(), race.saved_keys({}, false));
}

constexpr const char* kMenu = "UI/MainMenu/P_Buttons/";

TEST(WindowBack, EscapeStepsBackFromEveryScreenToTheMenuThenShowsTheQuitNote) {
    const fs::path dir = test_dir("menu");
    auto options = window_test::quiet_window(dir);
    options.seed = 3;
    options.locale = "en";
    write_saved_race(dir);
    WindowedGame game(options);
    if (!game.open()) GTEST_SKIP() << "no window can be opened here";
    ASSERT_TRUE(play(game, PointerScript().wait_shown("UI/MainMenu").wait(10)));
    game::App* app = app_of(game);
    ASSERT_NE(app, nullptr);

    // The screens over the menu close as their own close buttons would.
    for (const char* screen : {"Credits", "Statistics", "Achievements"}) {
        SCOPED_TRACE(screen);
        PointerScript s;
        s.click(std::string(kMenu) + "B_" + screen).expect_shown(std::string("UI/") + screen);
        s.escape().wait(2).expect_hidden(std::string("UI/") + screen);
        s.expect_shown("UI/MainMenu").expect_hidden("UI/P_QuitNote");
        ASSERT_TRUE(play(game, s));
    }

    // The options close without storing, and what they changed goes back.
    ASSERT_TRUE(play(game, PointerScript().click(std::string(kMenu) + "B_Options")));
    auto* music = app->find_as<engine::Slider>("UI/Options/HS_MusicVolume");
    ASSERT_NE(music, nullptr);
    const engine::Rect2 track = music->global_rect();
    const engine::Vec2 knob{track.position.x + track.size.x * 0.5f,
                            track.position.y + track.size.y / 2};
    ASSERT_TRUE(play(game, PointerScript().drag(knob, {track.position.x, knob.y}, 6)));
    EXPECT_LT(app->settings().music_volume, 10);
    ASSERT_TRUE(play(
        game,
        PointerScript().escape().wait(2).expect_hidden("UI/Options").expect_shown("UI/MainMenu")));
    EXPECT_DOUBLE_EQ(app->settings().music_volume, 50);
    EXPECT_EQ(app->find_as<engine::Label>("UI/Options/L_MusicVolume")->text().find("50"),
              app->find_as<engine::Label>("UI/Options/L_MusicVolume")->text().size() - 3);
    engine::ConfigFile stored;
    stored.load((dir / "settings.cfg").string());
    EXPECT_FALSE(stored.has_section_key(engine::ConfigFile::kSettingsSection, "music_volume"));

    // The shop steps back through its views, as the on-screen back does.
    PointerScript shop;
    shop.click(std::string(kMenu) + "B_Shop").click("UI/Shop/Categories/B_States");
    shop.expect_shown("UI/Shop/StatesCountries");
    shop.escape().wait(2).expect_shown("UI/Shop/Categories").expect_shown("UI/B_Back");
    shop.escape().wait(2).expect_hidden("UI/Shop").expect_shown("UI/MainMenu");
    shop.expect_hidden("UI/B_Back");
    ASSERT_TRUE(play(game, shop));

    // The setup chain, forward by pointer and back by Escape: the play
    // options; the mode settings; both marble phases; the track grid and the
    // unlock dialog over it.
    PointerScript setup;
    setup.click(std::string(kMenu) + "B_Play").expect_shown("UI/PlayOptions");
    setup.escape().wait(2).expect_hidden("UI/PlayOptions").expect_shown("UI/MainMenu");
    setup.click(std::string(kMenu) + "B_Play").click("UI/PlayOptions/B_NewRace");
    setup.expect_shown("UI/ModeSettings").click("UI/ModeSettings/B_Continue");
    setup.expect_shown("UI/SelectCountry");
    ASSERT_TRUE(play(game, setup));
    auto* grid = app->find("UI/SelectCountry/SC_Countries/GC_Countries");
    ASSERT_NE(grid, nullptr);
    ASSERT_GE(grid->child_count(), 3u);
    const std::string first =
        "UI/SelectCountry/SC_Countries/GC_Countries/" + grid->children()[0]->name();
    PointerScript forward;
    // Every marble (more than a lap eliminates), then the first followed.
    forward.click("UI/SelectCountry/OptionButtons/TB_CheckAll");
    forward.click("UI/SelectCountry/Buttons/B_Continue");
    forward.expect_shown("UI/SelectCountry/Buttons/B_Continue2").click(first);
    forward.click("UI/SelectCountry/Buttons/B_Continue2").expect_shown("UI/SelectTrack");
    forward.click("UI/SelectTrack/ScrollContainer/GC_Tracks/2").expect_shown("UI/LockedTrackInfo");
    ASSERT_TRUE(play(game, forward));

    PointerScript backward;
    backward.escape().wait(2).expect_hidden("UI/LockedTrackInfo").expect_shown("UI/SelectTrack");
    backward.expect_shown("UI/SelectTrack/Buttons/B_StartRace");
    backward.escape().wait(2).expect_hidden("UI/SelectTrack");
    backward.expect_shown("UI/SelectCountry/Buttons/B_Continue2");
    backward.escape().wait(2).expect_hidden("UI/SelectCountry/Buttons/B_Continue2");
    backward.expect_shown("UI/SelectCountry/Buttons/B_Continue");
    backward.escape().wait(2).expect_hidden("UI/SelectCountry").expect_shown("UI/ModeSettings");
    backward.escape().wait(2).expect_hidden("UI/ModeSettings").expect_shown("UI/MainMenu");
    backward.expect_hidden("UI/B_Back").expect_hidden("UI/P_QuitNote");
    ASSERT_TRUE(play(game, backward));

    // On the menu no back is shown: Escape is the device back button. Its
    // first press shows the note for as long as the quit timer runs, and
    // changes nothing else.
    const auto window_frames = static_cast<int>(game::BackgroundLoad::quit_window * 60);
    PointerScript note;
    note.escape().wait(2).expect_shown("UI/P_QuitNote").expect_shown("UI/MainMenu");
    note.shot((dir / "quit-note.png").string()).wait(1);
    note.wait(window_frames - 20).expect_shown("UI/P_QuitNote");
    note.wait(30).expect_hidden("UI/P_QuitNote").expect_shown("UI/MainMenu");
    ASSERT_TRUE(play(game, note));
    EXPECT_EQ(app->find_as<engine::Label>("UI/P_QuitNote/L_Note")->text(),
              "Press back again to quit");
    // The note's text follows the language.
    ASSERT_TRUE(app->find_as<game::Options>("UI/Options")->select_locale("de"));
    EXPECT_EQ(app->find_as<engine::Label>("UI/P_QuitNote/L_Note")->text(),
              "Zum Beenden erneut Zurück drücken");

    // A second press within the window quits.
    PointerScript twice;
    twice.escape().wait(10).expect_shown("UI/P_QuitNote").escape().wait(5);
    EXPECT_FALSE(twice.run(game, 100));
    EXPECT_EQ(twice.failure(), "the game ended before the script");
    std::error_code ec;
    fs::remove_all(dir, ec);
}

// Where the on-screen back is shown, the device back button still never
// takes its step: it shows the quit note and leaves the screen as it is.
TEST(WindowBack, TheDeviceBackButtonNeverStepsBack) {
    const fs::path dir = test_dir("device");
    auto options = window_test::quiet_window(dir);
    options.seed = 3;
    options.locale = "en";
    WindowedGame game(options);
    if (!game.open()) GTEST_SKIP() << "no window can be opened here";
    PointerScript s;
    s.wait_shown("UI/MainMenu").click(std::string(kMenu) + "B_Shop").expect_shown("UI/B_Back");
    s.back().wait(5).expect_shown("UI/Shop").expect_shown("UI/P_QuitNote");
    ASSERT_TRUE(play(game, s));
    std::error_code ec;
    fs::remove_all(dir, ec);
}

// In a race the view shows no back: Escape is the device back button there,
// while over the pause screen it resumes, as the resume button does.
TEST(WindowBack, EscapeInARaceResumesThePauseScreenElseIsTheDeviceBack) {
    const fs::path dir = test_dir("race");
    auto options = window_test::quiet_window(dir);
    game::GameOptions race;
    race.participants = {"FRA", "DEU", "ITA", "ESP"};
    race.elim_per_lap = 1;
    race.seed = 4;
    race.stall_seconds = 60;
    options.race = race;
    WindowedGame game(options);
    if (!game.open()) GTEST_SKIP() << "no window can be opened here";
    PointerScript s;
    s.wait_shown("UI/B_Pause", 2000).wait(30).click("UI/B_Pause").expect_shown("UI/PauseMenu");
    s.escape().wait(3).expect_hidden("UI/PauseMenu").expect_shown("UI/B_Pause");
    s.expect_hidden("UI/P_QuitNote");
    s.escape().wait(3).expect_shown("UI/P_QuitNote").expect_shown("UI/B_Pause");
    ASSERT_TRUE(play(game, s));
    EXPECT_FALSE(game.tree().paused());
    EXPECT_TRUE(game.racing());
    std::error_code ec;
    fs::remove_all(dir, ec);
}

// A page in a browser has nothing to quit to: there the device back button
// and Escape never end the game. Each case presses one of them again and
// again where the window would have quit, then checks that the game still
// runs and what it shows.
TEST(WindowBack, WhereBackNeverQuitsItPausesARaceAndStepsBackElsewhere) {
    struct Case {
        const char* name;
        bool race;
        bool device_back;  // else Escape
    };
    for (const Case& c :
         {Case{"menu, Escape", false, false}, Case{"menu, device back", false, true},
          Case{"race, Escape", true, false}, Case{"race, device back", true, true}}) {
        SCOPED_TRACE(c.name);
        const fs::path dir = test_dir(std::string("never-quits-") + (c.race ? "race" : "menu"));
        auto options = window_test::quiet_window(dir);
        options.back_quits = false;
        options.seed = 3;
        options.locale = "en";
        if (c.race) {
            game::GameOptions race;
            race.participants = {"FRA", "DEU", "ITA", "ESP"};
            race.elim_per_lap = 1;
            race.seed = 4;
            race.stall_seconds = 60;
            options.race = race;
        }
        WindowedGame game(options);
        if (!game.open()) GTEST_SKIP() << "no window can be opened here";
        const auto press = [&c](PointerScript& s) -> PointerScript& {
            return c.device_back ? s.back() : s.escape();
        };
        PointerScript s;
        if (c.race) {
            s.wait_shown("UI/B_Pause", 2000).wait(30);
            // Back pauses the race; over the pause screen Escape resumes it as
            // its resume button does, while the device back steps back the same way.
            press(s).wait(3).expect_shown("UI/PauseMenu").expect_hidden("UI/B_Pause");
            press(s).wait(3).expect_hidden("UI/PauseMenu").expect_shown("UI/B_Pause");
            press(s).wait(3).expect_shown("UI/PauseMenu");
        } else {
            // From the shop back steps to the menu, and on the menu it does nothing.
            s.wait_shown("UI/MainMenu").click(std::string(kMenu) + "B_Shop");
            s.expect_shown("UI/B_Back");
            press(s).wait(3).expect_hidden("UI/Shop").expect_shown("UI/MainMenu");
            for (int i = 0; i < 3; ++i) press(s).wait(5);
            s.expect_shown("UI/MainMenu");
        }
        s.expect_hidden("UI/P_QuitNote").wait(10);
        ASSERT_TRUE(play(game, s));
        EXPECT_TRUE(game.frame(1.0 / 60)) << "the game ended";
        if (c.race) {
            EXPECT_TRUE(game.tree().paused());
            EXPECT_TRUE(game.racing());
        }
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
}

}  // namespace
