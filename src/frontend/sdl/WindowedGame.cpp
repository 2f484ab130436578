#include "frontend/sdl/WindowedGame.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <SDL.h>

#include "engine/core/SceneTree.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/resources/Resources.h"
#include "engine/ui/BaseButton.h"
#include "frontend/sdl/GameView.h"
#include "game/App.h"
#include "game/BackgroundLoad.h"
#include "game/BootScreen.h"
#include "game/Finale.h"
#include "game/GameTypes.h"
#include "game/RaceCamera.h"
#include "game/ServicesConfig.h"
#include "game/ui/ClipOffer.h"
#include "game/ui/UiLayer.h"
#include "game/ui/WatchKeys.h"
#include "platform/HttpBackend.h"
#include "platform/sdl/FrameLoop.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/SdlAudioBackend.h"
#include "platform/sdl/SdlDeviceServices.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/WorldRenderer.h"

namespace frontend {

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

// The platform's HTTP client with the packaged time limits, read when a
// client is made.
engine::HttpClient::Factory packaged_http_client(const engine::Resources& resources) {
    return [&resources] {
        const game::ServicesConfig cfg = game::ServicesConfig::load(resources);
        return platform::make_http_client(cfg.connect_timeout, cfg.total_timeout);
    };
}

}  // namespace

WindowedGame::WindowedGame(WindowedGameOptions options)
    : options_(std::move(options)), window_(std::make_unique<platform::SdlWindow>()) {}

WindowedGame::~WindowedGame() {
    // The view lets go of the input and the renderer before they go.
    loop_.reset();
    view_.reset();
    renderer_.reset();
    runner_.reset();
    own_tree_.reset();
    // The sound device closes before the window does.
    services_.set_audio(nullptr);
    services_.set_device(nullptr);
}

game::App* WindowedGame::app() const {
    return tree_ ? dynamic_cast<game::App*>(tree_->current_scene()) : nullptr;
}

bool WindowedGame::open() {
    engine::Resources& res = services_.resources();
    if (!options_.roots.empty()) res.set_roots(options_.roots);
    if (!options_.data_dir.empty()) res.set_user_dir(options_.data_dir);

    platform::SdlWindow::Options wo;
    wo.title =
        options_.race ? "Quandrel - race, seed " + std::to_string(options_.race->seed) : "Quandrel";
    wo.width = options_.width;
    wo.height = options_.height;
    wo.fullscreen = options_.fullscreen;
    wo.vsync = options_.vsync;
    if (!window_->open(wo)) {
        std::fprintf(stderr, "quandrel: no window: %s\n", window_->error().c_str());
        result_.rc = 3;
        return false;
    }
    // The device and the sound, before any scene sets volumes or asks for the
    // window's size.
    device_ = std::make_unique<platform::SdlDeviceServices>(window_->renderer(),
                                                            [this] { window_->request_quit(); });
    services_.set_device(device_.get());
    if (options_.audio)
        services_.set_audio(options_.audio(res));
    else if (options_.sound)
        platform::SdlAudioBackend::install(services_);
    if (options_.network) services_.set_http_factory(packaged_http_client(res));

    // The game scene: for a race, built as the headless race builds it, with
    // the global loader beside it for the device back button; else the app
    // starts as on a phone, with the boot screen and the global loader.
    if (options_.race) {
        runner_ = std::make_unique<game::RaceRunner>(*options_.race, services_);
        if (!runner_->launch()) {
            result_.rc = 2;
            result_.outcome.note = runner_->error();
            return false;
        }
        tree_ = &runner_->tree();
        game::BackgroundLoad::install(*tree_);
        runner_->begin();
    } else {
        game::register_game_types(res.registry());
        services_.set_fixed_seed(options_.seed);
        services_.set_device_locale(options_.locale.empty() ? system_locale() : options_.locale);
        own_tree_ = std::make_unique<engine::SceneTree>(services_);
        tree_ = own_tree_.get();
        if (std::string why; !game::BootScreen::boot(*tree_, &why)) {
            std::fprintf(stderr, "quandrel: the boot scene cannot be built: %s\n", why.c_str());
            result_.rc = 1;
            return false;
        }
    }
    loader_ = game::BackgroundLoad::of(*tree_);

    renderer_ = std::make_unique<platform::SceneRenderer>(window_->renderer(), services_);
    if (!renderer_->fonts_loaded())
        std::fprintf(stderr, "quandrel: fonts/fonts.json not found: text is not drawn\n");
    view_ = std::make_unique<GameView>(*tree_, *renderer_, &input_, &board_);

    hold_steps_ = static_cast<std::uint64_t>(
        std::lround(std::max(0.0, options_.lap_pause) * engine::SceneTree::kStepsPerSecond));
    loop_ = std::make_unique<platform::FrameLoop>(*tree_);
    loop_->set_step([this] { step(); });
    // The watch clock of the current game scene paces the steps: the speed,
    // the pointer held on the course, slow motion; pausing runs the pause
    // screen at real speed.
    loop_->set_pace([this](double seconds) {
        game::WatchClock& clock = watch_clock();
        if (game::App* a = app()) {
            if (a != cue_app_) {
                cue_ = {};
                cue_app_ = a;
            }
            cue_.update(*a, clock, seconds);
            // The close-up eases in real time, also through frames that run
            // no step.
            if (game::RaceCamera* camera = a->race_camera()) camera->frame(seconds);
        }
        clock.set_idle(tree_->paused() || hold_ > 0);
        clock.set_held(input_.world_has_pointer());
        return clock.advance(seconds);
    });

    // The device back button and the window's close go to the global loader:
    // a second back press within its window quits (the device back button
    // never acts as the on-screen one).
    window_->on_back = [this] {
        if (!options_.back_quits)
            back_without_quitting();
        else if (loader_)
            loader_->back_request();
        else
            window_->request_quit();
    };
    // Escape is the on-screen back button's shortcut (and closes a dialog or
    // the options); where neither is shown it is the device back button.
    window_->on_escape = [this] {
        if (escape()) return;
        window_->on_back();
    };
    window_->on_quit = [this] {
        if (!options_.back_quits) return;
        if (loader_)
            loader_->quit_request();
        else
            window_->request_quit();
    };
    window_->admit_pointer = [this](const engine::PointerEvent& ev) { return admits(ev); };
    window_->on_key = [this](char key) { this->key(key); };

    loop_->set_ui_input(&input_);
    loop_->set_poll([this] {
        if (before_frame_) before_frame_();
        view_->sync();
        // Each game scene (a reload builds a new one) gets the clip maker,
        // and its offer shows the maker's progress every frame.
        if (game::App* a = app()) {
            if (a->clip_maker() != options_.clip_maker.get()) {
                a->set_clip_maker(options_.clip_maker.get());
                clip_offer_ = engine::NodeHandle<game::ClipOffer>(
                    a->find_as<game::ClipOffer>("UI/LapEnded/ClipOffer"));
            }
            if (game::ClipOffer* offer = clip_offer_.get()) offer->refresh();
        }
        return window_->poll(&input_) && !race_over_;
    });
    if (!window_->vsync()) loop_->set_max_fps(60);
    loop_->set_render([this] {
        if (!drawing_) {
            if (options_.frames > 0 && static_cast<int>(loop_->frames()) + 1 >= options_.frames)
                loop_->request_stop();
            return;
        }
        // Bodies are drawn between their last two poses, as far as the clock
        // is past the last step; when that step did not move the world
        // (paused, the between-laps screen), as they are.
        renderer_->world().set_interpolation(
            world_moved_ ? static_cast<float>(watch_clock().fraction()) : 1.0f);
        if (before_render_) before_render_();
        view_->render();
        if (after_render_) after_render_();
        if (!shot_.empty()) {
            if (!renderer_->save_png(shot_))
                std::fprintf(stderr, "quandrel: could not write %s\n", shot_.c_str());
            shot_.clear();
        }
        if (options_.frames > 0 && static_cast<int>(loop_->frames()) + 1 >= options_.frames) {
            if (!options_.screenshot.empty() && !renderer_->save_png(options_.screenshot))
                std::fprintf(stderr, "quandrel: could not write %s\n", options_.screenshot.c_str());
            loop_->request_stop();
        }
        window_->present();
    });
    return true;
}

game::WatchClock& WindowedGame::watch_clock() {
    game::App* a = app();
    return a ? a->watch_clock() : idle_clock_;
}

void WindowedGame::key(char key) {
    // A text field that has the keyboard takes the digits and F as text.
    if (game::App* a = app(); a && !input_.keyboard_owner()) game::WatchKeys::press(*a, key);
}

bool WindowedGame::escape() {
    game::App* a = app();
    auto* layer = a ? dynamic_cast<game::UiLayer*>(a->ui()) : nullptr;
    return layer && layer->escape();
}

void WindowedGame::back_without_quitting() {
    if (!escape()) pause_race();
}

void WindowedGame::pause_race() {
    game::App* a = app();
    auto* layer = a ? dynamic_cast<game::UiLayer*>(a->ui()) : nullptr;
    engine::BaseButton* pause = layer ? layer->pause_button() : nullptr;
    if (pause && pause->visible() && !tree_->paused()) pause->press();
}

void WindowedGame::step() {
    const std::uint64_t before = tree_->physics().step_count();
    run_step();
    world_moved_ = tree_->physics().step_count() != before;
}

void WindowedGame::run_step() {
    using Phase = game::RaceRunner::Phase;
    if (!runner_ || left_race_) {
        tree_->step();  // the normal game
        return;
    }
    if (race_over_) return;
    if (showing_finale_) {
        // The race is over and its outcome kept: the world runs on for the
        // celebration over the board, until the board rests on the whole
        // ranking; then the window closes.
        tree_->step();
        if (finale_running()) return;
        // Its end state stays up as long as the final ranking did.
        if (finale_hold_ == 0) finale_hold_ = std::max<std::uint64_t>(1, 2 * hold_steps_);
        if (--finale_hold_ > 0) return;
        showing_finale_ = false;
        race_over_ = true;
        return;
    }
    const auto done = [this] {
        if (runner_->outcome().left) {
            left_race_ = true;
            result_.outcome = runner_->outcome();
        } else {
            race_over_ = true;
        }
    };
    if (tree_->paused()) {
        // Only the pause screen runs; the runner, and its hold, wait.
        if (runner_->step() == Phase::Done) done();
        return;
    }
    if (hold_ > 0) {
        // The player may press the runner's button first: the same press,
        // at the same step, so the same race.
        if (runner_->lap_button_pressed()) hold_ = 1;
        if (--hold_ > 0) return;
        if (runner_->press_lap_button() == Phase::Done) {
            // The race's time ends here, whatever the finale adds.
            race_outcome_ = runner_->outcome();
            showing_finale_ = finale_running();
            race_over_ = !showing_finale_;
        }
        return;
    }
    const Phase phase = runner_->step();
    if (phase == Phase::LapOver) {
        const auto& lap = runner_->outcome().laps.back();
        if (options_.on_lap) options_.on_lap(lap);
        const game::App* a = runner_->app();
        hold_ =
            std::max<std::uint64_t>(1, a && a->race().race_ended ? 2 * hold_steps_ : hold_steps_);
    } else if (phase == Phase::Done) {
        done();
    }
}

bool WindowedGame::finale_running() const {
    const game::App* a = runner_ ? runner_->app() : nullptr;
    const auto* finale = a ? a->find_as<game::Finale>("Finale") : nullptr;
    return finale && !finale->settled();
}

bool WindowedGame::admits(const engine::PointerEvent& ev) {
    if (!racing()) {
        dropped_pointer_ = -1;
        return true;
    }
    // A press kept from the between-laps screen keeps its whole gesture.
    if (dropped_pointer_ >= 0 && ev.pointer == dropped_pointer_) {
        if (ev.type == engine::PointerEvent::Type::Up && ev.is_click()) dropped_pointer_ = -1;
        return false;
    }
    if (ev.type == engine::PointerEvent::Type::Down && ev.is_click()) {
        engine::Control* target = input_.control_at(ev.position);
        if (target && !runner_->allows_press(target)) {
            dropped_pointer_ = ev.pointer;
            return false;
        }
    }
    return true;
}

bool WindowedGame::frame(double elapsed) {
    return loop_->frame(elapsed) && !loop_->stop_requested();
}

void WindowedGame::run() {
    loop_->run();
}

const WindowedGameResult& WindowedGame::result() {
    if (race_outcome_)
        result_.outcome = *race_outcome_;
    else if (runner_ && !left_race_)
        result_.outcome = runner_->outcome();
    return result_;
}

bool WindowedGame::save_screenshot(const std::string& path) const {
    return renderer_ && renderer_->save_png(path);
}

WindowedGameResult run_windowed_game(const WindowedGameOptions& options) {
    WindowedGame game(options);
    if (game.open()) game.run();
    return game.result();
}

}  // namespace frontend
