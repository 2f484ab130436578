// One frame at 1920 x 1080 with SDL's software renderer: 370 marbles with
// round flag sprites turning at all angles, a track of filled walls and
// rails, and an on-screen text line. Counter frame_ms (goal: <= 4 ms).
// Also the real game scene mid-race, and a frame of the race watched at 8x.

#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include "SoftwareFrame.h"
#include "engine/core/Node2D.h"
#include "engine/core/SceneTree.h"
#include "engine/math/Random.h"
#include "engine/render/Camera2D.h"
#include "engine/render/Line2D.h"
#include "engine/render/Polygon2D.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/services/Services.h"
#include "engine/ui/Label.h"
#include "frontend/sdl/GameView.h"
#include "game/App.h"
#include "game/GameOptions.h"
#include "game/ParticipantPresets.h"
#include "game/RaceRunner.h"
#include "platform/sdl/SceneRenderer.h"

namespace {

namespace fs = std::filesystem;
using engine::Color;
using engine::Vec2;

constexpr int kMarbles = 370;
constexpr int kFlags = 40;
constexpr int kFlagPx = 64;  // round flag texture size

// A round two-band "flag" with a transparent surround, written as PNG.
void write_flag(const fs::path& path, int i) {
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormat(0, kFlagPx, kFlagPx, 32, SDL_PIXELFORMAT_RGBA32);
    const Uint32 top = SDL_MapRGBA(s->format, static_cast<Uint8>(40 * i), 80, 200, 255);
    const Uint32 bottom = SDL_MapRGBA(s->format, 250, static_cast<Uint8>(6 * i), 40, 255);
    auto* px = static_cast<Uint32*>(s->pixels);
    const float r = kFlagPx / 2.0f;
    for (int y = 0; y < kFlagPx; ++y)
        for (int x = 0; x < kFlagPx; ++x) {
            const float dx = x + 0.5f - r, dy = y + 0.5f - r;
            px[y * (s->pitch / 4) + x] =
                dx * dx + dy * dy > r * r ? 0 : (y < kFlagPx / 2 ? top : bottom);
        }
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
}

// A wall outline with a notch, like a funnel's side.
std::vector<Vec2> wall(float w, float h, float notch) {
    return {{0, 0},        {w, 0}, {w, h},        {w * 0.6f, h},           {w * 0.5f, h - notch},
            {w * 0.4f, h}, {0, h}, {0, h * 0.5f}, {notch * 0.3f, h * 0.4f}};
}

void BM_RenderFrame(benchmark::State& state) {
    const fs::path dir = fs::temp_directory_path() / "quandrel_render_bench";
    fs::create_directories(dir / "textures/flags/round");
    for (int i = 0; i < kFlags; ++i)
        write_flag(dir / ("textures/flags/round/F" + std::to_string(i) + ".png"), i);
    engine::Services services;
    engine::Resources& res = services.resources();
    res.set_roots({QUANDREL_ASSETS_DIR, QUANDREL_STAGED_ASSETS_DIR, dir});

    {
        bench::SoftwareFrame frame(services);
        platform::SceneRenderer& renderer = frame.renderer();
        // In a tree, as the game's scene is, so its label is measured with the fonts.
        engine::SceneTree tree(services);
        engine::Node& top = *tree.set_current_scene(std::make_unique<engine::Node>("Top"));
        auto* world = top.add(std::make_unique<engine::Node2D>("World"));
        auto* cam = world->add(std::make_unique<engine::Camera2D>("Camera"));
        cam->set_position({960, 540});
        cam->set_current(true);

        engine::Random rng(3);
        // The track: walls down both sides and across, and rails between them.
        for (int i = 0; i < 24; ++i) {
            auto* p = world->add(std::make_unique<engine::Polygon2D>("Wall"));
            p->set_position(
                {static_cast<float>(80 + (i % 6) * 300), static_cast<float>(60 + (i / 6) * 250)});
            p->set_points(wall(180, 90, 40));
            p->set_rotation(static_cast<float>(rng.randf_range(-0.5, 0.5)));
            p->set_color(Color::rgb8(0x3d, 0x4c, 0x8f));
        }
        for (int i = 0; i < 12; ++i) {
            auto* l = world->add(std::make_unique<engine::Line2D>("Rail"));
            std::vector<Vec2> pts;
            for (int k = 0; k < 16; ++k)
                pts.push_back({static_cast<float>(k * 110),
                               static_cast<float>(std::sin(k * 0.7 + i) * 40 + i * 85 + 40)});
            l->set_points(pts);
            l->set_width(6);
            l->set_color(Color::rgb8(0x9d, 0xaf, 0xff));
        }
        // The marbles, 18 px across, each turned its own way.
        std::vector<engine::Sprite*> flags;
        for (int i = 0; i < kMarbles; ++i) {
            auto* m = world->add(std::make_unique<engine::Node2D>("Marble"));
            m->set_position({static_cast<float>(rng.randf_range(40, 1880)),
                             static_cast<float>(rng.randf_range(40, 1040))});
            auto* s = m->add(std::make_unique<engine::Sprite>("S_Round"));
            s->load_texture("textures/flags/round/F" + std::to_string(i % kFlags) + ".png", res);
            s->set_scale({18.0f / kFlagPx, 18.0f / kFlagPx});
            m->set_rotation(static_cast<float>(rng.randf_range(0, 6.28)));
            flags.push_back(s);
        }
        auto* ui = top.add(std::make_unique<engine::Node>("UI"));
        auto* line = ui->add(std::make_unique<engine::Label>("L_Rate"));
        line->set_offsets(24, 24, 900, 80);
        line->set_text("physics 60 steps/s   display 60 frames/s");

        renderer.render(top);  // uploads the textures, renders the text once
        float turn = 0;
        for (auto _ : state) {
            turn += 0.05f;
            for (auto* s : flags) s->set_rotation(turn);
            frame.timed([&] { renderer.render(top); });
        }
        state.counters["frame_ms"] =
            benchmark::Counter(frame.total_ms(), benchmark::Counter::kAvgIterations);
        frame.save_png((dir / "bench_frame.png").string());
    }
}
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// Every country marble on Track 1, run until the board fills with 30
// finishes; false with the reason on `state` when the race cannot be built.
bool launch_mid_race(game::RaceRunner& runner, benchmark::State& state) {
    if (!runner.launch()) {
        state.SkipWithError(runner.error().c_str());
        return false;
    }
    runner.begin();
    game::App* app = runner.app();
    while (runner.step() == game::RaceRunner::Phase::Racing && app->race().finished < 30) {
    }
    return true;
}

// Every country marble on Track 1, with `services`' store set up for the
// packaged content.
game::GameOptions every_country(engine::Services& services) {
    engine::Resources& res = services.resources();
    res.set_roots({QUANDREL_ASSETS_DIR, QUANDREL_STAGED_ASSETS_DIR});
    const fs::path user = fs::temp_directory_path() / "quandrel_render_bench_user";
    fs::create_directories(user);
    res.set_user_dir(user);
    game::GameOptions options;
    options.participants = game::ParticipantPresets::load(res).preset_codes(0);
    options.follow = options.participants.front();
    options.elim_per_lap = 20;
    options.seed = 1;
    return options;
}

// Runs `steps` physics steps (pressing the between-laps button when a lap
// ends), as one display frame of the window does.
void run_steps(game::RaceRunner& runner, int steps) {
    for (int i = 0; i < steps; ++i)
        if (runner.step() != game::RaceRunner::Phase::Racing) runner.press_lap_button();
}

// Warms the renderer's caches (texts, shrunk flags, and most turned ones:
// each flag is turned once per step of a full turn it is seen at) for 5 s.
void warm_caches(game::RaceRunner& runner, frontend::GameView& view) {
    for (int i = 0; i < 300; ++i) {
        runner.step();
        view.render();
    }
}

// Draws the game as the window does between steps: halfway from each body's
// pose at the last step's start to its pose now.
constexpr float kHalfStep = 0.5f;

// Times `frame(runner, view, timed)` once per iteration over the real game
// scene mid-race as the window draws it (GameView): Track 1, every country
// marble, the board filling. `timed` wraps what the counter frame_ms counts;
// the last frame is saved as `png` in the temp folder.
template <class Frame>
void time_race_frames(benchmark::State& state, const char* png, Frame&& frame) {
    engine::Services services;
    game::RaceRunner runner(every_country(services), services);
    if (!launch_mid_race(runner, state)) return;
    bench::SoftwareFrame software(services);
    frontend::GameView view(runner.tree(), software.renderer());
    software.renderer().world().set_interpolation(kHalfStep);
    warm_caches(runner, view);
    for (auto _ : state) frame(runner, view, [&](auto&& draw) { software.timed(draw); });
    state.counters["frame_ms"] =
        benchmark::Counter(software.total_ms(), benchmark::Counter::kAvgIterations);
    software.save_png((fs::temp_directory_path() / png).string());
}

// One frame of the race view; one physics step between frames, outside the
// timing. Counter frame_ms (goal: <= 4 ms).
void BM_RenderGameScene(benchmark::State& state) {
    time_race_frames(state, "quandrel_render_game.png", [](auto& runner, auto& view, auto timed) {
        run_steps(runner, 1);
        timed([&] { view.render(); });
    });
}
BENCHMARK(BM_RenderGameScene)->Unit(benchmark::kMillisecond);

// One display frame of the race watched at 8x: eight physics steps of the
// 197-marble race and one software-rendered 1920 x 1080 frame between steps,
// both timed. Counter frame_ms (goal: <= 16.7 ms, one frame at 60 Hz).
void BM_RaceFrameAt8x(benchmark::State& state) {
    time_race_frames(state, "quandrel_race_frame_8x.png", [](auto& runner, auto& view, auto timed) {
        timed([&] {
            run_steps(runner, 8);
            view.render();
        });
    });
}
BENCHMARK(BM_RaceFrameAt8x)->Unit(benchmark::kMillisecond);

}  // namespace
