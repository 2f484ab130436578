// Screenshots of the real game scene with SDL's software renderer on a
// surface (no display), drawn through GameView as the window draws it: the
// mixer full of flags at start-up, and a seeded race on Track 1 mid-lap with
// its teleports and the results board. Also the board drag that the view's
// world handler delivers.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/SceneTree.h"
#include "engine/render/Camera2D.h"
#include "engine/resources/Resources.h"
#include "engine/services/Services.h"
#include "engine/settings/ConfigFile.h"
#include "engine/ui/BaseButton.h"
#include "engine/ui/ScrollContainer.h"
#include "engine/ui/UiInput.h"
#include "frontend/sdl/GameView.h"
#include "game/App.h"
#include "game/BoardDrag.h"
#include "game/GameTypes.h"
#include "game/Leaderboard.h"
#include "game/ParticipantPresets.h"
#include "game/RaceRunner.h"
#include "game/presets_fixture.h"
#include "platform/sdl/SceneRenderer.h"

namespace {

namespace fs = std::filesystem;

struct Rgb {
    int r, g, b;
};

class GameScreenshot : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::path(::testing::TempDir()) /
               (std::string("quandrel_game_shot_") +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "user");
        auto& res = services.resources();
        res.set_roots({QUANDREL_ASSETS_DIR, QUANDREL_STAGED_ASSETS_DIR});
        res.set_user_dir(dir_ / "user");
        game::register_game_types(res.registry());
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_RGBA32);
        sdl_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_NE(sdl_, nullptr) << SDL_GetError();
        renderer_ = std::make_unique<platform::SceneRenderer>(sdl_, services);
        renderer_->canvas().set_target_surface(surface_);
    }
    void TearDown() override {
        renderer_.reset();
        if (sdl_) SDL_DestroyRenderer(sdl_);
        if (surface_) SDL_FreeSurface(surface_);
    }

    void shoot(frontend::GameView& view, const char* name) {
        view.render();
        SDL_RenderPresent(sdl_);
        IMG_SavePNG(surface_, (dir_ / name).c_str());
    }
    Rgb at(int x, int y) const {
        Uint8 r, g, b, a;
        const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
        SDL_GetRGBA(*reinterpret_cast<const Uint32*>(row + 4 * x), surface_->format, &r, &g, &b,
                    &a);
        return {r, g, b};
    }
    // Pixels in a rect that pass `test`.
    template <class F>
    int count(int x0, int y0, int x1, int y1, F test) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (test(at(x, y))) ++n;
        return n;
    }
    // Distinct colours in a rect, each channel cut to 3 bits.
    int colours(int x0, int y0, int x1, int y1) const {
        std::set<int> seen;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const Rgb p = at(x, y);
                seen.insert((p.r >> 5) << 6 | (p.g >> 5) << 3 | (p.b >> 5));
            }
        return static_cast<int>(seen.size());
    }
    static bool lime(Rgb p) { return p.g > 150 && p.r < 60 && p.b < 60; }
    static bool red(Rgb p) { return p.r > 110 && p.g < 40 && p.b < 40; }
    static bool background(Rgb p) {
        const Rgb bg{0x0e, 0x12, 0x30};
        return std::abs(p.r - bg.r) + std::abs(p.g - bg.g) + std::abs(p.b - bg.b) < 12;
    }

    fs::path dir_;
    engine::Services services;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<platform::SceneRenderer> renderer_;
};

TEST_F(GameScreenshot, StartUpShowsTheMixerFullOfFlags) {
    services.set_fixed_seed(7);
    engine::SceneTree tree(services);
    tree.set_current_scene(game::App::instantiate_scene(services.resources()));
    ASSERT_NE(tree.current_scene(), nullptr);
    for (int i = 0; i < 90; ++i) tree.step();  // the drum turns, marbles tumble
    frontend::GameView view(tree, *renderer_);
    shoot(view, "start.png");

    // The drum (centre 960, 440, inner radius 380) is full of flags: many
    // colours and plenty of non-background pixels in the lower half, where
    // marbles heap; outside it, only walls and the (unseen) areas' backdrop.
    EXPECT_GT(colours(700, 500, 1220, 800), 40);
    const int flagged = count(700, 600, 1220, 800, [](Rgb p) { return !background(p); });
    EXPECT_GT(flagged, 520 * 200 / 10);
    EXPECT_EQ(count(40, 40, 400, 260, [](Rgb p) { return !background(p); }), 0)
        << "trigger areas without a tint stay unseen";
}

// The back button's arrow is an image: in Arabic, whose texts read right
// to left, it still points left, back along the setup chain.
TEST_F(GameScreenshot, TheBackArrowSitsTopRightAndPointsRightInArabic) {
    engine::ConfigFile::write_keys((dir_ / "user" / "settings.cfg").string(), {{"language", "ar"}});
    services.set_fixed_seed(7);
    engine::SceneTree tree(services);
    tree.set_current_scene(game::App::instantiate_scene(services.resources()));
    auto* app = dynamic_cast<game::App*>(tree.current_scene());
    ASSERT_NE(app, nullptr);
    ASSERT_EQ(app->localisation().locale(), "ar");
    auto* shop = app->find_as<engine::BaseButton>("UI/MainMenu/P_Buttons/B_Shop");
    ASSERT_TRUE(shop && shop->press());
    tree.step();
    frontend::GameView view(tree, *renderer_);
    shoot(view, "back_ar.png");

    // Arabic reads from the right: B_Back is 1736..1896 x 24..152 (its face
    // 128 px high), and the arrow points right, where a line starts. Its ink:
    // the tip, on the middle row, lies right of its arms, above and below.
    const auto ink = [](Rgb p) { return p.r < 60 && p.g < 60 && p.b < 90; };
    const auto rightmost = [&](int y) {
        for (int x = 1860; x > 1770; --x)
            if (ink(at(x, y))) return x;
        return -1000;
    };
    const int mid = 24 + 58;  // the tip: a little above the middle, the face's lower rim is shade
    EXPECT_GT(rightmost(mid), -1000) << "no arrow drawn";
    EXPECT_GT(rightmost(mid), rightmost(mid - 18) + 10);
    EXPECT_GT(rightmost(mid), rightmost(mid + 18) + 10);
    // No button face is left in the top left corner.
    const auto face = [](Rgb p) { return p.r > 200 && p.g > 110 && p.b < 90; };
    EXPECT_TRUE(face(at(1760, mid + 30)));
    EXPECT_FALSE(face(at(40, mid + 30)));
}

TEST_F(GameScreenshot, RaceMidLapShowsTeleportsAndTheBoardRows) {
    game::GameOptions options;
    auto codes = testing_support::packaged_presets().preset_codes(0);
    ASSERT_GE(codes.size(), 60u);
    codes.resize(60);
    options.participants = codes;
    options.follow = codes.front();
    options.elim_per_lap = 20;
    options.seed = 11;
    game::RaceRunner runner(options, services);
    ASSERT_TRUE(runner.launch()) << runner.error();
    runner.begin();
    game::App* app = runner.app();
    // Mid-lap: the first finishers are booked, spots remain.
    while (runner.step() == game::RaceRunner::Phase::Racing && app->race().finished < 12) {
    }
    ASSERT_EQ(runner.phase(), game::RaceRunner::Phase::Racing);
    ASSERT_EQ(app->race().current_lap, 1);
    // The map view: screen pixels are map coordinates.
    ASSERT_NEAR(app->cam()->global_position().x, 960, 1);
    ASSERT_NEAR(app->cam()->global_position().y, -1620, 1);

    frontend::GameView view(runner.tree(), *renderer_);
    shoot(view, "race.png");

    // Track 1's bins (x 420..1420, teleports y 888..905): lime finishes and
    // red returns, each tint clearly present.
    EXPECT_GT(count(420, 890, 1420, 904, lime), 1000);
    EXPECT_GT(count(420, 890, 1420, 904, red), 1000);
    // The board (x 1460..1820): one row per finish, each with a lime
    // position, a flag and a code; rows stack down the list.
    const int list_top = 300, row_h = 32;
    int rows = 0;
    for (int y = list_top; y + row_h <= 800; y += row_h)
        if (count(1470, y, 1540, y + row_h, lime) > 10 && colours(1550, y, 1610, y + row_h) > 3)
            ++rows;
    EXPECT_GE(rows, 8);
    EXPECT_GT(count(1620, list_top, 1720, 800, [](Rgb p) { return p.r > 200 && p.g > 200; }), 300)
        << "the codes are written in white";
    // The screen layer under App is drawn in view space: the pause button
    // stays at the top right while the camera shows the map.
    // It sits right of the board (1824..1912 x 24..112).
    EXPECT_GT(count(1830, 30, 1906, 100, [](Rgb p) { return p.r > 200 && p.g > 100 && p.b < 90; }),
              2500);
}

TEST_F(GameScreenshot, DraggingTheBoardScrollsItsList) {
    game::GameOptions options;
    auto codes = testing_support::packaged_presets().preset_codes(0);
    codes.resize(40);
    options.participants = codes;
    options.elim_per_lap = 10;
    options.seed = 3;
    game::RaceRunner runner(options, services);
    ASSERT_TRUE(runner.launch()) << runner.error();
    runner.begin();
    game::App* app = runner.app();
    while (runner.step() == game::RaceRunner::Phase::Racing && app->race().finished < 20) {
    }
    ASSERT_EQ(runner.phase(), game::RaceRunner::Phase::Racing);

    engine::UiInput input;
    game::BoardDrag board;
    frontend::GameView view(runner.tree(), *renderer_, &input, &board, false);
    ASSERT_EQ(board.board(), app->leaderboard());
    engine::ScrollContainer* list = app->leaderboard()->sc_results();
    ASSERT_NE(list, nullptr);
    list->set_scroll({0, 200});
    const float before = list->scroll().y;
    // A drag down the list in view coordinates (the map view: view = map).
    input.drag({1640, 400}, {1640, 520}, 6);
    EXPECT_TRUE(app->leaderboard()->manual_scrolling);
    EXPECT_LT(list->scroll().y, before - 60) << "dragging down shows earlier rows";
    // A press on the track, away from the board, scrolls nothing.
    const float held = list->scroll().y;
    input.drag({800, 400}, {800, 600}, 6);
    EXPECT_EQ(list->scroll().y, held);
}

// The between-laps screen after lap 1 of a seeded five-marble race, one
// eliminated per lap: the panel in the middle with its next-lap button, the
// board beside it with the lap's rows (four lime qualifiers, then the red
// eliminated one), the pause button gone.
TEST_F(GameScreenshot, BetweenLapsShowsThePanelItsButtonAndTheLapsRows) {
    game::GameOptions options;
    options.participants = {"FRA", "DEU", "ITA", "ESP", "PRT"};
    options.follow = "FRA";
    options.elim_per_lap = 1;
    options.seed = 1;
    game::RaceRunner runner(options, services);
    ASSERT_TRUE(runner.launch()) << runner.error();
    runner.begin();
    auto phase = runner.step();
    while (phase == game::RaceRunner::Phase::Racing) phase = runner.step();
    ASSERT_EQ(phase, game::RaceRunner::Phase::LapOver) << runner.outcome().note;
    game::App* app = runner.app();
    ASSERT_EQ(app->race().current_lap, 1);
    ASSERT_EQ(runner.outcome().laps.back().eliminated, 1);

    frontend::GameView view(runner.tree(), *renderer_);
    shoot(view, "between_laps.png");

    // The panel (600..1240 x 250..830): its fill below the button, where
    // the track no longer shows through, and its purple border.
    const auto near = [](Rgb want) {
        return [want](Rgb p) {
            return std::abs(p.r - want.r) + std::abs(p.g - want.g) + std::abs(p.b - want.b) < 20;
        };
    };
    // Below the lowest button the screen shows (the replay button too when
    // the followed marble is out).
    int top = 560;
    for (const char* name : {"B_NextLap", "B_ReplayLap", "B_Menu"})
        if (auto* b = app->find_as<engine::Control>(std::string("UI/LapEnded/LapOptions/") + name);
            b && b->is_visible_in_tree())
            top = std::max(top, static_cast<int>(b->global_rect().end().y) + 10);
    ASSERT_LT(top, 760);
    const int fill = count(620, top, 1220, 810, near({0x23, 0x2a, 0x4d}));
    EXPECT_GT(fill, 600 * (810 - top) * 95 / 100) << "the panel's fill";
    EXPECT_GT(count(600, 260, 604, 820, near({0x6b, 0x5b, 0xd6})), 4 * 560 * 9 / 10)
        << "the panel's left border";
    // The next-lap button (720..1120 x 420..516): orange, with its label in
    // dark ink across the middle.
    const auto orange = [](Rgb p) { return p.r > 200 && p.g > 100 && p.g < 200 && p.b < 90; };
    EXPECT_GT(count(720, 420, 1120, 516, orange), 400 * 96 / 2);
    const auto ink = [](Rgb p) { return p.r < 60 && p.g < 60 && p.b < 90; };
    const auto white = [](Rgb p) { return p.r > 220 && p.g > 220 && p.b > 220; };
    EXPECT_GT(count(820, 440, 1020, 500, ink), 800) << "the button's label";
    EXPECT_EQ(count(750, 440, 800, 500, ink), 0) << "the label is centred";
    // The pause button is gone while the screen shows.
    EXPECT_EQ(count(1740, 30, 1890, 110, orange), 0);

    // The board beside the panel: one band of tinted positions per row, top
    // down: the four qualifiers in lime, then the eliminated marble in red,
    // each with its flag beside it.
    struct Band {
        int top, bottom;
        bool lime;
    };
    std::vector<Band> bands;
    for (int y = 310; y < 800; ++y) {  // below the spots box's red border
        const int l = count(1470, y, 1560, y + 1, lime), r = count(1470, y, 1560, y + 1, red);
        if (!l && !r) continue;
        if (!bands.empty() && bands.back().bottom >= y - 4 && bands.back().lime == (l > r))
            bands.back().bottom = y;
        else
            bands.push_back({y, y, l > r});
    }
    // The followed marble's code is gold (#ffd23f), the others' white.
    const auto gold = [](Rgb p) { return p.r > 220 && p.g > 180 && p.g < 230 && p.b < 110; };
    std::string seen;
    for (const auto& b : bands)
        seen +=
            std::to_string(b.top) + "-" + std::to_string(b.bottom) + (b.lime ? " lime " : " red ");
    ASSERT_EQ(bands.size(), 5u) << "one row per marble of the lap: " << seen;
    int gold_rows = 0;
    for (std::size_t i = 0; i < bands.size(); ++i) {
        EXPECT_EQ(bands[i].lime, i < 4) << "row " << i + 1;
        const int mid = (bands[i].top + bands[i].bottom) / 2;
        EXPECT_GT(colours(1565, mid - 10, 1630, mid + 10), 2) << "row " << i + 1 << "'s flag";
        const int white_code = count(1640, mid - 12, 1720, mid + 12, white);
        const int gold_code = count(1640, mid - 12, 1720, mid + 12, gold);
        EXPECT_GT(std::max(white_code, gold_code), 40) << "row " << i + 1 << "'s code";
        gold_rows += gold_code > 40 && white_code == 0;
    }
    EXPECT_EQ(gold_rows, 1) << "the followed marble's row, and only it, is marked";
}

// The window plays a race one step at a time, rendering every frame and
// holding each between-laps screen for a while before the runner presses
// its button: the ranking is the headless run's, step for step.
TEST_F(GameScreenshot, ARaceShownFrameByFrameEndsAsTheHeadlessRun) {
    game::GameOptions options;
    options.participants = {"FRA", "DEU", "ITA", "ESP", "PRT", "BEL", "NLD", "AUT", "CHE", "POL"};
    options.elim_per_lap = 3;
    options.seed = 4;

    game::RaceRunner headless(options, services);
    ASSERT_TRUE(headless.launch()) << headless.error();
    const auto expected = headless.run();
    ASSERT_TRUE(expected.completed) << expected.note;

    game::RaceRunner shown(options, services);
    ASSERT_TRUE(shown.launch());
    shown.begin();
    frontend::GameView view(shown.tree(), *renderer_);
    auto phase = game::RaceRunner::Phase::Racing;
    int frame = 0;
    while (phase != game::RaceRunner::Phase::Done && frame < 200000) {
        phase = shown.step();
        if (++frame % 30 == 0) view.render();
        if (phase == game::RaceRunner::Phase::LapOver) {
            for (int i = 0; i < 3; ++i) view.render();  // the screen on show
            phase = shown.press_lap_button();
        }
    }
    const auto& got = shown.outcome();
    EXPECT_TRUE(got.completed) << got.note;
    EXPECT_EQ(got.ranking, expected.ranking);
    EXPECT_EQ(got.laps.size(), expected.laps.size());
    EXPECT_EQ(got.sim_seconds, expected.sim_seconds);
}

}  // namespace
