#include "platform/sdl/WindowedGame.h"

#include <cmath>
#include <cstdio>
#include <memory>

#include <SDL.h>

#include "engine/core/SceneTree.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UiInput.h"
#include "game/App.h"
#include "game/AudioBackend.h"
#include "game/BackgroundLoad.h"
#include "game/BootScreen.h"
#include "game/DeviceServices.h"
#include "game/GameTypes.h"
#include "platform/BoardDrag.h"
#include "platform/sdl/FrameLoop.h"
#include "platform/sdl/GameView.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/SdlAudioBackend.h"
#include "platform/sdl/SdlDeviceServices.h"
#include "platform/sdl/SdlWindow.h"

namespace platform {

namespace {

// The first preferred locale of the system, "en" without one.
std::string system_locale() {
    std::string out = "en";
    if (SDL_Locale* list = SDL_GetPreferredLocales()) {
        if (list[0].language) {
            out = list[0].language;
            if (list[0].country) out += std::string("_") + list[0].country;
        }
        SDL_free(list);
    }
    return out;
}

}  // namespace

WindowedGameResult run_windowed_game(const WindowedGameOptions& options) {
    WindowedGameResult result;
    engine::Resources& res = engine::Resources::global();
    if (!options.roots.empty()) res.set_roots(options.roots);
    if (!options.data_dir.empty()) res.set_user_dir(options.data_dir);

    SdlWindow window;
    SdlWindow::Options wo;
    wo.title =
        options.race ? "Quandrel - race, seed " + std::to_string(options.race->seed) : "Quandrel";
    wo.width = options.width;
    wo.height = options.height;
    wo.fullscreen = options.fullscreen;
    if (!window.open(wo)) {
        std::fprintf(stderr, "quandrel: no window: %s\n", window.error().c_str());
        result.rc = 3;
        return result;
    }
    // The device and the sound, before any scene sets volumes or asks for the
    // window's size; both are put back to the silent ones on the way out.
    SdlDeviceServices device(window.renderer(), [&window] { window.request_quit(); });
    game::DeviceServices::install(&device);
    SdlAudioBackend::install();
    struct Restore {
        ~Restore() {
            game::AudioBackend::set_current(nullptr);
            game::DeviceServices::install(nullptr);
        }
    } restore;

    // The game scene: for a race, built as the headless race builds it; else
    // the app starts as on a phone, with the boot screen and the global loader.
    std::unique_ptr<game::RaceRunner> runner;
    std::unique_ptr<engine::SceneTree> own_tree;
    engine::SceneTree* tree = nullptr;
    if (options.race) {
        runner = std::make_unique<game::RaceRunner>(*options.race);
        if (!runner->launch()) {
            result.rc = 2;
            result.outcome.note = runner->error();
            return result;
        }
        tree = &runner->tree();
        runner->begin();
    } else {
        game::register_game_types();
        game::App::set_fixed_seed(std::nullopt);
        game::App::set_device_locale(system_locale());
        own_tree = std::make_unique<engine::SceneTree>();
        tree = own_tree.get();
        if (!game::BootScreen::boot(*tree)) {
            std::fprintf(stderr, "quandrel: the boot scene cannot be built\n");
            result.rc = 1;
            return result;
        }
    }

    SceneRenderer renderer(window.renderer(), res);
    if (!renderer.fonts_loaded())
        std::fprintf(stderr, "quandrel: fonts/fonts.json not found: text is not drawn\n");
    engine::UiInput input;
    BoardDrag board;
    // In a race the runner presses the buttons: the player's pointer only
    // drags the board, so the race stays the seeded one.
    GameView view(*tree, renderer, &input, &board, !options.race);

    FrameLoop loop(*tree);
    const std::uint64_t hold_steps = static_cast<std::uint64_t>(
        std::lround(std::max(0.0, options.lap_pause) * engine::SceneTree::kStepsPerSecond));
    std::uint64_t hold = 0;  // step slots the between-laps screen still shows
    bool race_over = false;
    if (runner) {
        loop.set_step([&] {
            if (race_over) return;
            if (hold > 0) {
                if (--hold > 0) return;
                if (runner->press_lap_button() == game::RaceRunner::Phase::Done) race_over = true;
                return;
            }
            const auto phase = runner->step();
            if (phase == game::RaceRunner::Phase::LapOver) {
                const auto& lap = runner->outcome().laps.back();
                if (options.on_lap) options.on_lap(lap);
                const game::App* app = runner->app();
                hold = std::max<std::uint64_t>(
                    1, app && app->race_ended ? 2 * hold_steps : hold_steps);
            } else if (phase == game::RaceRunner::Phase::Done) {
                race_over = true;
            }
        });
    }

    // The device back button and the window's close: in a race they quit; in
    // the game the global loader decides (a second back press within its
    // window quits; the device back button never acts as the on-screen one).
    game::BackgroundLoad* loader = runner ? nullptr : game::BackgroundLoad::of(*tree);
    window.on_back = [&] {
        if (loader) loader->back_request();
        else window.request_quit();
    };
    window.on_quit = [&] {
        if (loader) loader->quit_request();
        else window.request_quit();
    };

    loop.set_ui_input(&input);
    loop.set_poll([&] {
        view.sync();
        return window.poll(&input) && !race_over;
    });
    if (!window.vsync()) loop.set_max_fps(60);
    loop.set_render([&] {
        view.render();
        if (options.frames > 0 && static_cast<int>(loop.frames()) + 1 >= options.frames) {
            if (!options.screenshot.empty() && !renderer.save_png(options.screenshot))
                std::fprintf(stderr, "quandrel: could not write %s\n", options.screenshot.c_str());
            loop.request_stop();
        }
        window.present();
    });
    loop.run();
    if (runner) result.outcome = runner->outcome();
    return result;
}

}  // namespace platform
