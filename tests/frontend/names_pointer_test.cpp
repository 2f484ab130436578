// The "Your marbles" tab by pointer, in a real window: a list pasted from
// the clipboard and a name typed become the field, a line twice is noted,
// the draw's rule is chosen, and the race starts with the names' marbles.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <SDL.h>
#include <unistd.h>

#include "engine/ui/Label.h"
#include "engine/ui/OptionButton.h"
#include "engine/ui/PopupList.h"
#include "frontend/sdl/PointerScript.h"
#include "frontend/sdl/WindowedGame.h"
#include "game/App.h"
#include "game/CountryMarble.h"
#include "game/RaceState.h"

namespace {

namespace fs = std::filesystem;
using frontend::PointerScript;
using frontend::WindowedGame;

// Plays the names tab as a chain of short pointer scripts against one open game, then reads the
// app's own state to see what the race received. The helpers look nodes up from the current scene,
// run a script and report its failure text, and pick a row of an option button's popup. Each
// script starts on the screen the one before it left, so their order matters: the paste fills the
// list, the typed name is added after it, and the draw's rule is chosen before leaving the tab.
game::App* app_of(WindowedGame& game) {
    return dynamic_cast<game::App*>(game.tree().current_scene());
}

// The path is given below "UI/", unlike the script steps, which take it in full. The result is
// null while the current scene is not the App.
template <class T>
T* ui(WindowedGame& game, const std::string& path) {
    game::App* app = app_of(game);
    return app ? app->find_as<T>("UI/" + path) : nullptr;
}

::testing::AssertionResult play(WindowedGame& game, PointerScript& script, int max_frames = 3000) {
    // The script's own failure text goes into the result, so ASSERT_TRUE prints the step that
    // stopped it.
    if (script.run(game, max_frames)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << script.failure();
}

::testing::AssertionResult choose(WindowedGame& game, const std::string& path, int index) {
    // Two scripts are needed: the row's place is read from the popup, which has to be open before
    // there is a row to aim at.
    PointerScript open;
    open.click("UI/" + path);
    if (auto r = play(game, open); !r) return r;
    auto* button = ui<engine::OptionButton>(game, path);
    if (!button || !button->is_popup_open())
        return ::testing::AssertionFailure() << path << " did not open";
    const engine::Rect2 item = button->popup()->item_rect(index);
    PointerScript pick;
    // The middle of the row: one at x 100 and 60 wide is clicked at x 130.
    pick.click_at({item.position.x + item.size.x / 2, item.position.y + item.size.y / 2});
    return play(game, pick);
}

TEST(NamesByPointer, PastedAndTypedNamesRaceAsTheirOwnMarbles) {
    // Set before the window opens, since SDL reads the driver when its video starts. The last 0
    // keeps a driver already chosen in the environment.
    if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", 0);
    // The process id keeps test runs side by side out of each other's folder; what an earlier
    // process with the same id left is cleared first.
    const fs::path dir =
        fs::path(::testing::TempDir()) / ("quandrel_names_pointer-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    frontend::WindowedGameOptions options;
    options.roots = {QUANDREL_ASSETS_DIR, QUANDREL_STAGED_ASSETS_DIR};
    options.data_dir = dir;
    options.width = 960;
    options.height = 540;
    options.sound = false;
    options.vsync = false;
    options.seed = 4;
    // The label texts compared below are English, so the language is fixed here.
    options.locale = "en";
    WindowedGame game(options);
    if (!game.open()) GTEST_SKIP() << "no window can be opened here";

    PointerScript to_tab;
    to_tab.wait_shown("UI/MainMenu").click("UI/MainMenu/P_Buttons/B_Play");
    to_tab.wait_shown("UI/ModeSettings/B_Continue").click("UI/ModeSettings/B_Continue");
    to_tab.wait_shown("UI/SelectCountry");
    ASSERT_TRUE(play(game, to_tab));
    ASSERT_TRUE(choose(game, "SelectCountry/OptionButtons/OB_Type", 2));

    // 22 names pasted (one twice, an empty line between), then one typed.
    std::string list;
    for (int i = 1; i <= 22; ++i) list += "Pupil " + std::to_string(i) + "\n";
    list += "\nPupil 3\n李小龙\n";
    // SDL's clipboard needs its video running, so this comes after open().
    ASSERT_EQ(SDL_SetClipboardText(list.c_str()), 0) << SDL_GetError();
    PointerScript paste;
    paste.expect_shown("UI/SelectCountry/P_Names").click("UI/SelectCountry/P_Names/B_Paste");
    ASSERT_TRUE(play(game, paste));
    auto* names = ui<engine::Label>(game, "SelectCountry/P_Names/L_Names");
    auto* note = ui<engine::Label>(game, "SelectCountry/P_Names/L_Note");
    ASSERT_NE(names, nullptr);
    ASSERT_NE(note, nullptr);
    // The count is 1, not 2: the blank line between the names is not counted as left out.
    EXPECT_EQ(note->text(), "1 left out (empty, twice or too long): Pupil 3");
    PointerScript fill;
    // The return key enters the name, and the two frames after it let the labels follow.
    fill.click("UI/SelectCountry/P_Names/LE_Name").type("Zoë Ada").key('\r').wait(2);
    ASSERT_TRUE(play(game, fill));
    // rfind from position 0 can match at the start alone, so this tests how the text begins.
    EXPECT_EQ(names->text().rfind("24 names\nPupil 1", 0), 0u) << names->text();
    // The typed name stands right after the last pasted one: new names go to the end of the list.
    EXPECT_NE(names->text().find("李小龙  \u00b7  Zoë Ada"), std::string::npos) << names->text();
    EXPECT_EQ(note->text(), "") << "the typed name follows the paste's note";
    EXPECT_EQ(ui<engine::Label>(game, "SelectCountry/L_Countries")->text(), "Marbles: 24");

    ASSERT_TRUE(choose(game, "SelectCountry/P_Names/OB_Draw", 2));  // the last home
    PointerScript go;
    go.click("UI/SelectCountry/Buttons/B_Continue").wait_shown("UI/SelectTrack");
    go.click("UI/SelectTrack/Buttons/B_StartRace").expect_hidden("UI/SelectTrack").wait(30);
    ASSERT_TRUE(play(game, go));

    game::App* app = app_of(game);
    ASSERT_NE(app, nullptr);
    EXPECT_TRUE(app->race().race_started);
    EXPECT_EQ(app->race().num_countries, 24);
    EXPECT_EQ(app->race().named.size(), 24u);
    // The rule is optional, so it has to be there before the next line reads it.
    ASSERT_TRUE(app->race().draw);
    EXPECT_EQ(*app->race().draw, game::DrawRule::last());
    // A name's code is the name behind a "~". No marble was picked here, so the selected one is
    // the first of the list.
    EXPECT_EQ(app->settings().sel_country_iso.value_or(""), "~Pupil 1");
    int named = 0;
    // Children of other types fail the cast, and marbles waiting for deletion are passed over, so
    // the sum is of live marbles with a name's code.
    for (const auto& child : app->marbles()->children())
        if (auto* m = dynamic_cast<game::CountryMarble*>(child.get());
            m && !m->is_queued_for_deletion())
            named += game::NamedField::is_name_code(m->code());
    EXPECT_EQ(named, 24);
    std::error_code ec;
    // After a failure the folder stays for a look at it. The error code keeps a failed removal
    // from throwing.
    if (!HasFailure()) fs::remove_all(dir, ec);
}

}  // namespace
