// The statistics screen in a real window (SDL's dummy video driver, or the X
// display when there is one), driven by the scripted pointer: opened from the
// main menu over a data folder with a race history, its table sorted by
// pointer and searched by typing, its charts drawn.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Node.h"
#include "engine/core/SceneTree.h"
#include "engine/ui/Label.h"
#include "frontend/sdl/PointerScript.h"
#include "frontend/sdl/WindowedGame.h"
#include "game/RaceHistory.h"
#include "game/ui/Statistics.h"
#include "platform/sdl/SdlWindow.h"

namespace {

namespace fs = std::filesystem;
using frontend::PointerScript;
using frontend::WindowedGame;
using frontend::WindowedGameOptions;
using game::RaceHistory;

// Four marbles over three races: Germany wins twice, France once.
RaceHistory three_races() {
    // Each ranking runs from first to last place. Germany's places are 1, 3, 1, France's 2, 1, 3,
    // Italy's 3, 4, 2 and Spain's 4, 2, 4; the orders expected in the sorting test come from
    // these.
    const std::vector<std::vector<std::string>> rankings = {
        {"DEU", "FRA", "ITA", "ESP"}, {"FRA", "ESP", "DEU", "ITA"}, {"DEU", "ITA", "FRA", "ESP"}};
    RaceHistory h;
    for (const auto& ranking : rankings) {
        RaceHistory::Finished f;
        f.race.ended_utc = "2026-12-30T10:00:00Z";
        f.race.tracks = {"1"};
        f.race.field = 4;
        f.race.elim_per_lap = 1;
        f.race.followed = "ITA";
        // Places count from 1, so Italy at index 2 in the first race is third; its places over the
        // three races are 3, 4 and 2.
        f.race.followed_place =
            static_cast<int>(std::find(ranking.begin(), ranking.end(), "ITA") - ranking.begin()) +
            1;
        f.race.podium = {ranking[0], ranking[1], ranking[2]};
        f.race.laps = 3;
        f.race.eliminated = 2;
        f.ranking = ranking;
        h.add(f);
    }
    return h;
}

// Pixels of a colour (within a small tolerance) inside a rect of the image.
int count_colour(SDL_Surface* image, SDL_Rect r, Uint8 cr, Uint8 cg, Uint8 cb) {
    // RGBA32 fixes the byte order in memory as red, green, blue, alpha on any host, which lets the
    // loop read p[0] to p[2] whatever format the image came in. The copy is freed here; the caller
    // keeps the image.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_RGBA32, 0);
    int n = 0;
    for (int y = r.y; y < r.y + r.h && y < s->h; ++y)
        for (int x = r.x; x < r.x + r.w && x < s->w; ++x) {
            // Rows are stepped by pitch, not by width times 4, because a surface may pad its rows.
            const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + 4 * x;
            // Each channel may be off by up to 11, which takes in slight blending: a red of 0x22,
            // or 34, matches from 23 to 45.
            n += std::abs(p[0] - cr) < 12 && std::abs(p[1] - cg) < 12 && std::abs(p[2] - cb) < 12;
        }
    SDL_FreeSurface(s);
    return n;
}

TEST(StatisticsScreen, OpensFromTheMenuSortsAndSearchesByPointer) {
    // A video driver already set in the environment is kept, since the last argument forbids
    // overwriting.
    if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", 0);
    const fs::path dir = fs::path(::testing::TempDir()) / "quandrel_statistics_screen";
    // A history or screenshot left by an earlier run would otherwise mix with this one's.
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The history has to be on disk before the game opens on this folder.
    ASSERT_TRUE(three_races().save((dir / RaceHistory::kFileName).string()));
    WindowedGameOptions options;
    options.roots = {QUANDREL_ASSETS_DIR, QUANDREL_STAGED_ASSETS_DIR};
    options.data_dir = dir;
    options.width = 1920;  // the view at its own size: one window pixel a view pixel
    options.height = 1080;
    options.sound = false;
    options.vsync = false;
    WindowedGame game(options);
    if (!game.open()) GTEST_SKIP() << "no window can be opened here";

    const fs::path shot = dir / "statistics.png";
    // The path is spliced in right after "shot" so that it lands on the same script line. The
    // checks before it make sure the charts are showing when the picture is taken.
    auto open = PointerScript::parse(R"(
        wait-shown UI/MainMenu
        click UI/MainMenu/P_Buttons/B_Statistics
        expect-shown UI/Statistics
        expect-shown UI/Statistics/CH_Followed
        expect-shown UI/Statistics/CH_Winners
        expect-hidden UI/Statistics/L_WinnersEmpty
        wait 2
        shot )" + shot.string() + R"(
    )");
    ASSERT_TRUE(open);
    ASSERT_TRUE(open->run(game, 2000)) << open->failure();
    auto* screen =
        dynamic_cast<game::Statistics*>(game.tree().current_scene()->find("UI/Statistics"));
    ASSERT_NE(screen, nullptr);
    using Codes = std::vector<std::string>;
    // Germany has two wins and France one; Italy and Spain tie at none.
    EXPECT_EQ(screen->row_codes(), (Codes{"DEU", "FRA", "ITA", "ESP"})) << "most wins first";

    // The bars (teal) stand in the winners' chart and the line (gold) runs in
    // the followed marble's.
    SDL_Surface* image = IMG_Load(shot.c_str());
    ASSERT_NE(image, nullptr);
    // The rects are x, y, width and height in view pixels, which match image pixels only because
    // the window is 1920 x 1080. Each covers 200720 pixels: the bars must fill about a tenth of
    // theirs, while a thin line needs only 500.
    EXPECT_GT(count_colour(image, {1052, 168, 772, 260}, 0x22, 0xc3, 0xa6), 20000);
    EXPECT_GT(count_colour(image, {152, 168, 772, 260}, 0xff, 0xd2, 0x3f), 500);
    SDL_FreeSurface(image);

    // The arrow stands on the sorted column: up for the smallest (or A)
    // first, down for the largest first.
    const std::string up = "\u25b2", down = "\u25bc";
    auto* arrow =
        game.tree().current_scene()->find_as<engine::Label>("UI/Statistics/Header/L_SortArrow");
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->text(), down) << "most wins first";
    struct Step {
        const char* button;
        Codes rows;
        // A reference to one of the two strings above, which outlive the table of steps.
        const std::string& arrow;
    };
    // The steps build on each other and must stay in this order: a click on a new column starts in
    // that column's own direction, a second click on the same one turns it round. Equal values
    // fall back to the name from A to Z, even when the arrow points down. The last step leaves the
    // names running from Z to A, which the searches below count on.
    const Step sorts[] = {
        {"B_SortMean", {"DEU", "FRA", "ITA", "ESP"}, up},     // 1.67, 2.0, 3.0, 3.33
        {"B_SortMean", {"ESP", "ITA", "FRA", "DEU"}, down},   // again: the other way round
        {"B_SortRaces", {"FRA", "DEU", "ITA", "ESP"}, down},  // three each: the names decide
        {"B_SortBest", {"FRA", "DEU", "ITA", "ESP"}, up},     // 1, 1, 2, 2
        {"B_SortWins", {"DEU", "FRA", "ITA", "ESP"}, down},
        {"B_SortName", {"FRA", "DEU", "ITA", "ESP"}, up},  // France, Germany, Italy, Spain
        {"B_SortName", {"ESP", "ITA", "DEU", "FRA"}, down},
    };
    for (const Step& s : sorts) {
        SCOPED_TRACE(s.button);
        PointerScript click;
        // The frame after the click lets the table and the arrow settle before they are read.
        click.click(std::string("UI/Statistics/Header/") + s.button).wait(1);
        ASSERT_TRUE(click.run(game, 100)) << click.failure();
        EXPECT_EQ(screen->row_codes(), s.rows);
        EXPECT_EQ(arrow->text(), s.arrow);
        const auto* header = game.tree().current_scene()->find_as<engine::Control>(
            std::string("UI/Statistics/Header/") + s.button);
        ASSERT_NE(header, nullptr);
        // Compares only the horizontal extent: the arrow must lie between the left and right edges
        // of the button just clicked.
        const engine::Rect2 a = arrow->global_rect(), h = header->global_rect();
        EXPECT_TRUE(a.position.x >= h.position.x && a.end().x <= h.end().x) << "on its column";
    }
    ASSERT_NE(game.tree().current_scene()->find("UI/Statistics/SC_Table/VB_Rows/P_ESP/L_Name"),
              nullptr)
        << "a row per marble";

    // Typing in the search field keeps the names that hold the text, in any
    // case, as each character arrives through the window's text input.
    PointerScript focus;
    focus.click("UI/Statistics/LE_Search").wait(1);
    ASSERT_TRUE(focus.run(game, 100)) << focus.failure();
    // Pushing only queues the event; the field sees it when the game next runs a frame. The window
    // ID ties the event to this game's window, and snprintf cuts the text to SDL's fixed buffer.
    const auto type = [&game](const char* text) {
        SDL_Event ev{};
        ev.type = SDL_TEXTINPUT;
        ev.text.windowID = SDL_GetWindowID(game.window().window());
        std::snprintf(ev.text.text, sizeof ev.text.text, "%s", text);
        SDL_PushEvent(&ev);
    };
    // Backspace is a key and not text, so it goes in as a key press.
    const auto backspace = [&game] {
        SDL_Event ev{};
        ev.type = SDL_KEYDOWN;
        ev.key.windowID = SDL_GetWindowID(game.window().window());
        ev.key.state = SDL_PRESSED;
        ev.key.keysym.sym = SDLK_BACKSPACE;
        SDL_PushEvent(&ev);
    };
    struct Search {
        std::function<void()> input;
        Codes rows;
    };
    // The field is not cleared between steps, so the text grows: "a", "an", "anc", "ancz", then
    // back to "anc" and to nothing. Every country here has an "a", only Germany and France have
    // "an", and the emptied field brings all four rows back in the order they had.
    const Search searches[] = {
        {[&] { type("a"); }, {"ESP", "ITA", "DEU", "FRA"}},  // still Z to A
        {[&] { type("N"); }, {"DEU", "FRA"}},                // "an": Germany, France
        {[&] { type("c"); }, {"FRA"}},
        {[&] { type("z"); }, {}},
        {[&] { backspace(); }, {"FRA"}},
        {[&] {
             // Three letters are left at this point, so three presses empty the field; all are
             // queued before the next frame runs.
             backspace();
             backspace();
             backspace();
         },
         {"ESP", "ITA", "DEU", "FRA"}},
    };
    for (const Search& s : searches) {
        s.input();
        // These frames take the queued events in; without them the rows would still be those of
        // the step before.
        PointerScript frame;
        frame.wait(2);
        ASSERT_TRUE(frame.run(game, 100)) << frame.failure();
        EXPECT_EQ(screen->row_codes(), s.rows);
    }
    const fs::path typed = dir / "statistics_search.png";
    // Three characters in a single event this time, typed into the field the last search left
    // empty.
    type("Ger");
    PointerScript look;
    look.wait(2).shot(typed.string()).wait(2);
    ASSERT_TRUE(look.run(game, 100)) << look.failure();
    EXPECT_EQ(screen->row_codes(), (Codes{"DEU"}));

    PointerScript close;
    close.click("UI/Statistics/B_Close").expect_hidden("UI/Statistics").expect_shown("UI/MainMenu");
    EXPECT_TRUE(close.run(game, 100)) << close.failure();
}

// In a 1280 x 720 window the table shows at least eight whole rows.
TEST(StatisticsScreen, ShowsEightWholeRowsAt1280x720) {
    if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", 0);
    const fs::path dir = fs::path(::testing::TempDir()) / "quandrel_statistics_rows";
    fs::remove_all(dir);
    fs::create_directories(dir);
    RaceHistory h;
    RaceHistory::Finished f;
    f.race.ended_utc = "2026-12-30T10:00:00Z";
    f.race.tracks = {"1"};
    // Twelve marbles give twelve rows, so a count below eight comes from the layout and not from
    // too little data.
    f.ranking = {"DEU", "FRA", "ITA", "ESP", "PRT", "NLD",
                 "BEL", "AUT", "CHE", "POL", "SWE", "NOR"};
    f.race.field = static_cast<int>(f.ranking.size());
    f.race.podium = {"DEU", "FRA", "ITA"};
    f.race.laps = 11;
    f.race.eliminated = 11;
    h.add(f);
    ASSERT_TRUE(h.save((dir / RaceHistory::kFileName).string()));
    WindowedGameOptions options;
    options.roots = {QUANDREL_ASSETS_DIR, QUANDREL_STAGED_ASSETS_DIR};
    options.data_dir = dir;
    // Two thirds of the 1920 x 1080 view in each direction.
    options.width = 1280;
    options.height = 720;
    options.sound = false;
    options.vsync = false;
    WindowedGame game(options);
    if (!game.open()) GTEST_SKIP() << "no window can be opened here";
    auto open = PointerScript::parse(R"(
        wait-shown UI/MainMenu
        click UI/MainMenu/P_Buttons/B_Statistics
        expect-shown UI/Statistics
        wait 2
    )");
    // Stops here if the script did not parse, since the next line dereferences it.
    ASSERT_TRUE(open);
    ASSERT_TRUE(open->run(game, 2000)) << open->failure();
    auto* table = game.tree().current_scene()->find_as<engine::Control>("UI/Statistics/SC_Table");
    auto* rows =
        game.tree().current_scene()->find_as<engine::Control>("UI/Statistics/SC_Table/VB_Rows");
    ASSERT_TRUE(table && rows);
    const engine::Rect2 view = table->global_rect();
    int whole = 0;
    for (const auto& c : rows->children())
        if (const auto* row = dynamic_cast<const engine::Control*>(c.get());
            row && !row->is_queued_for_deletion()) {
            const engine::Rect2 r = row->global_rect();
            // Adds 1 only when both the top and the bottom edge lie inside the table, so a row cut
            // by the scroll edge adds 0. Half a pixel of slack absorbs rounding: with the table
            // ending at 900, a row ending at 900.4 counts and one at 901 does not.
            whole += r.position.y >= view.position.y - 0.5f && r.end().y <= view.end().y + 0.5f;
        }
    EXPECT_GE(whole, 8);
    std::error_code ec;
    // The folder stays for a look when a check failed. With the error code passed in, a failed
    // removal does not throw.
    if (!HasFailure()) fs::remove_all(dir, ec);
}

}  // namespace
