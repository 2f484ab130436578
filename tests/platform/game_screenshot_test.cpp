// Screenshots of the real game scene with SDL's software renderer on a
// surface (no display), drawn through GameView as the window draws it: the
// mixer full of flags at start-up, and a seeded race on Track 1 mid-lap with
// its teleports and the results board. Also the board drag that the view's
// world handler delivers.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/SceneTree.h"
#include "engine/render/Camera2D.h"
#include "engine/resources/Resources.h"
#include "engine/ui/ScrollContainer.h"
#include "engine/ui/UiInput.h"
#include "game/App.h"
#include "game/GameTypes.h"
#include "game/Leaderboard.h"
#include "game/ParticipantPresets.h"
#include "game/RaceRunner.h"
#include "platform/BoardDrag.h"
#include "platform/sdl/GameView.h"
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
        auto& res = engine::Resources::global();
        res.set_roots({QUANDREL_ASSETS_DIR, QUANDREL_STAGED_ASSETS_DIR});
        res.set_user_dir(dir_ / "user");
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_RGBA32);
        sdl_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_NE(sdl_, nullptr) << SDL_GetError();
        renderer_ = std::make_unique<platform::SceneRenderer>(sdl_, res);
        renderer_->canvas().set_target_surface(surface_);
    }
    void TearDown() override {
        renderer_.reset();
        if (sdl_) SDL_DestroyRenderer(sdl_);
        if (surface_) SDL_FreeSurface(surface_);
    }

    void shoot(platform::GameView& view, const char* name) {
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
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<platform::SceneRenderer> renderer_;
};

TEST_F(GameScreenshot, StartUpShowsTheMixerFullOfFlags) {
    game::register_game_types();
    game::App::set_fixed_seed(7);
    engine::SceneTree tree;
    tree.set_current_scene(game::App::instantiate_scene());
    game::App::set_fixed_seed(std::nullopt);
    ASSERT_NE(tree.current_scene(), nullptr);
    for (int i = 0; i < 90; ++i) tree.step();  // the drum turns, marbles tumble
    platform::GameView view(tree, *renderer_);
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

TEST_F(GameScreenshot, RaceMidLapShowsTeleportsAndTheBoardRows) {
    game::GameOptions options;
    auto codes = game::ParticipantPresets::preset_codes(0);
    ASSERT_GE(codes.size(), 60u);
    codes.resize(60);
    options.participants = codes;
    options.follow = codes.front();
    options.elim_per_lap = 20;
    options.seed = 11;
    game::RaceRunner runner(options);
    ASSERT_TRUE(runner.launch()) << runner.error();
    runner.begin();
    game::App* app = runner.app();
    // Mid-lap: the first finishers are booked, spots remain.
    while (runner.step() == game::RaceRunner::Phase::Racing && app->finished < 12) {
    }
    ASSERT_EQ(runner.phase(), game::RaceRunner::Phase::Racing);
    ASSERT_EQ(app->current_lap, 1);
    // The map view: screen pixels are map coordinates.
    ASSERT_NEAR(app->cam->global_position().x, 960, 1);
    ASSERT_NEAR(app->cam->global_position().y, -1620, 1);

    platform::GameView view(runner.tree(), *renderer_);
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
    EXPECT_GT(count(1740, 30, 1890, 110, [](Rgb p) { return p.r > 200 && p.g > 100 && p.b < 90; }),
              3000);
}

TEST_F(GameScreenshot, DraggingTheBoardScrollsItsList) {
    game::GameOptions options;
    auto codes = game::ParticipantPresets::preset_codes(0);
    codes.resize(40);
    options.participants = codes;
    options.elim_per_lap = 10;
    options.seed = 3;
    game::RaceRunner runner(options);
    ASSERT_TRUE(runner.launch()) << runner.error();
    runner.begin();
    game::App* app = runner.app();
    while (runner.step() == game::RaceRunner::Phase::Racing && app->finished < 20) {
    }
    ASSERT_EQ(runner.phase(), game::RaceRunner::Phase::Racing);

    engine::UiInput input;
    platform::BoardDrag board;
    platform::GameView view(runner.tree(), *renderer_, &input, &board, false);
    ASSERT_EQ(board.board(), app->leaderboard);
    engine::ScrollContainer* list = app->leaderboard->sc_results();
    ASSERT_NE(list, nullptr);
    list->set_scroll({0, 200});
    const float before = list->scroll().y;
    // A drag down the list in view coordinates (the map view: view = map).
    input.drag({1640, 400}, {1640, 520}, 6);
    EXPECT_TRUE(app->leaderboard->manual_scrolling);
    EXPECT_LT(list->scroll().y, before - 60) << "dragging down shows earlier rows";
    // A press on the track, away from the board, scrolls nothing.
    const float held = list->scroll().y;
    input.drag({800, 400}, {800, 600}, 6);
    EXPECT_EQ(list->scroll().y, held);
}

// The window plays a race one step at a time, rendering every frame and
// holding each between-laps screen for a while before the runner presses
// its button: the ranking is the headless run's, step for step.
TEST_F(GameScreenshot, ARaceShownFrameByFrameEndsAsTheHeadlessRun) {
    game::GameOptions options;
    options.participants = {"FRA", "DEU", "ITA", "ESP", "PRT", "BEL", "NLD", "AUT", "CHE", "POL"};
    options.elim_per_lap = 3;
    options.seed = 4;

    game::RaceRunner headless(options);
    ASSERT_TRUE(headless.launch()) << headless.error();
    const auto expected = headless.run();
    ASSERT_TRUE(expected.completed) << expected.note;

    game::RaceRunner shown(options);
    ASSERT_TRUE(shown.launch());
    shown.begin();
    platform::GameView view(shown.tree(), *renderer_);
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
