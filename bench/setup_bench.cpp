// The marble selection screen with every country flag: building its grid of
// 256 buttons the way the screen does at start-up (goal: well under 50 ms,
// it happens once), and one frame of the grid scrolling, drawn with SDL's
// software renderer at 1920 x 1080 over the game scene (goal: well under
// 16 ms). Counter frame_ms on the frame.

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "SoftwareFrame.h"
#include "engine/core/SceneTree.h"
#include "engine/resources/PackedScene.h"
#include "engine/resources/Resources.h"
#include "engine/services/Services.h"
#include "engine/ui/ScrollContainer.h"
#include "frontend/sdl/GameView.h"
#include "game/App.h"
#include "game/GameTypes.h"
#include "game/ui/SelectCountry.h"
#include "platform/sdl/SceneRenderer.h"

namespace {

namespace fs = std::filesystem;

// The game scene started up as the game does it, with a fixed seed and a
// user folder of its own.
struct GameScene {
    engine::Services services;
    engine::SceneTree tree{services};
    game::App* app = nullptr;

    GameScene() {
        engine::Resources& res = resources();
        res.set_roots({QUANDREL_ASSETS_DIR, QUANDREL_STAGED_ASSETS_DIR});
        const fs::path user = fs::temp_directory_path() / "quandrel_setup_bench_user";
        fs::remove_all(user);
        fs::create_directories(user);
        res.set_user_dir(user);
        game::register_game_types(res.registry());
        services.set_fixed_seed(5);
        tree.set_current_scene(game::App::instantiate_scene(res));
        app = dynamic_cast<game::App*>(tree.current_scene());
    }

    engine::Resources& resources() const { return services.resources(); }
};

// A fresh marble selection screen joins the started game scene: its start-up
// builds the choosers and the 256 country buttons and applies the preset.
void BM_CountryGridBuild(benchmark::State& state) {
    GameScene g;
    const auto scene = g.resources().load_scene("scenes/ui/SelectCountry.scene");
    if (!g.app || !g.app->ui() || !scene) {
        state.SkipWithError("no game scene");
        return;
    }
    std::size_t buttons = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto screen = scene->instantiate_as<game::SelectCountry>();
        screen->set_name("SelectCountryBench");
        state.ResumeTiming();
        auto* added = g.app->ui()->add(std::move(screen));
        state.PauseTiming();
        buttons = added->country_isos.size();
        g.app->ui()->remove_child(added);
        state.ResumeTiming();
    }
    state.counters["buttons"] = static_cast<double>(buttons);
}
BENCHMARK(BM_CountryGridBuild)->Unit(benchmark::kMillisecond);

// The screen open on the full country grid, scrolled a little every frame
// from top to bottom and round again, over the mixer; the world is not
// stepped, so the frame is the drawing alone.
void BM_CountryGridScrollFrame(benchmark::State& state) {
    GameScene g;
    auto* screen = g.app ? g.app->find_as<game::SelectCountry>("UI/SelectCountry") : nullptr;
    auto* scroll = screen ? screen->find_as<engine::ScrollContainer>("SC_Countries") : nullptr;
    if (!scroll) {
        state.SkipWithError("no marble selection screen");
        return;
    }
    // Every country takes part: each flag carries its marker.
    screen->check_all(true);
    if (engine::Node* menu = g.app->find("UI/MainMenu")) menu->set_visible(false);
    screen->set_visible(true);

    {
        bench::SoftwareFrame frame(g.services);
        frontend::GameView view(g.tree, frame.renderer());
        view.render();  // lays the grid out
        const float bottom = scroll->max_scroll().y;
        // One pass over the whole grid first, so every flag has been seen.
        for (float y = 0; y <= bottom; y += 170) {
            scroll->set_scroll_vertical(y);
            view.render();
        }
        float y = 0;
        for (auto _ : state) {
            y += 23;  // a brisk flick: about 1,400 px/s
            if (y > bottom) y = 0;
            scroll->set_scroll_vertical(y);
            frame.timed([&] { view.render(); });
        }
        state.counters["frame_ms"] =
            benchmark::Counter(frame.total_ms(), benchmark::Counter::kAvgIterations);
        state.counters["scroll_px"] = bottom;
        frame.save_png((fs::temp_directory_path() / "quandrel_select_country.png").string());
    }
}
BENCHMARK(BM_CountryGridScrollFrame)->Unit(benchmark::kMillisecond);

}  // namespace
