#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/NodeHandle.h"
#include "engine/services/Services.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/UiInput.h"
#include "game/BoardDrag.h"
#include "game/GameOptions.h"
#include "game/RaceRunner.h"
#include "game/SlowMotionCue.h"
#include "game/WatchClock.h"

namespace engine {
class SceneTree;
}

namespace game {
class App;
class BackgroundLoad;
class ClipMaker;
class ClipOffer;
}  // namespace game

namespace platform {
class FrameLoop;
class SceneRenderer;
class SdlDeviceServices;
class SdlWindow;
}  // namespace platform

namespace frontend {

class GameView;

// How to run the game in a window: the game scene as a player sees it, or
// (with `race`) one seeded race played by the same runner as the headless
// race command, at real speed.
struct WindowedGameOptions {
    // Content roots (the source assets, then the staged fonts).
    std::vector<std::filesystem::path> roots;
    // The per-user data folder; empty leaves the resources' folder as it is.
    std::filesystem::path data_dir;
    // Set: play this race instead of waiting for the player.
    std::optional<game::GameOptions> race;
    // Real time the between-laps screen stays up before the runner presses
    // its button, s (the final ranking stays twice as long).
    double lap_pause = 2.5;
    // Stop after this many frames (0: when the window closes or the race is
    // over), saving the last frame to `screenshot` when set.
    int frames = 0;
    std::string screenshot;
    int width = 1280;  // window size, px
    int height = 720;
    bool fullscreen = false;
    // Off: the game stays on the silent audio backend (tests).
    bool sound = true;
    // Set: the game's sound device instead of the speakers (a recording's
    // mix), made from the game's content.
    std::function<std::unique_ptr<engine::AudioBackend>(const engine::Resources&)> audio;
    // On: the game's requests (the connectivity probe) go out through the
    // platform's HTTP client; off: the null client, as if offline.
    bool network = false;
    // Off: presenting never waits for the display (tests that run frames
    // faster than real time).
    bool vsync = true;
    // Off (a browser page, which has nothing to quit to): neither the device
    // back button nor a close request ends the game; back pauses a race and
    // elsewhere takes Escape's step.
    bool back_quits = true;
    // Without a race: the seed of the game's random sources (the clock when
    // unset) and the device locale (the system's when empty).
    std::optional<std::uint64_t> seed;
    std::string locale;
    // Makes the clips the game's "Save clip" asks for; none: no such button.
    std::shared_ptr<game::ClipMaker> clip_maker;
    // Hears of every lap the race runner saw end.
    std::function<void(const game::RaceRunner::Lap&)> on_lap;
};

// What a windowed run ended with. rc 3: no window could be opened; 2: the
// race options do not fit the content (see outcome.note).
struct WindowedGameResult {
    int rc = 0;
    game::RaceRunner::Outcome outcome;  // the race, when one was run
};

// The game in a window: the window and its device services, the game scene
// (the boot screen and the global loader, or a seeded race), the view, the
// pointer and the frame loop. In a race the player's pointer works as in the
// game (pause, resume, the pause screen's menu button, the board), except
// that on the between-laps screen only the button the runner is about to
// press answers, so every click keeps the seeded race; leaving through the
// pause screen turns the window into the normal game. After the final
// ranking the window stays until the finale reaches its end state. A script can drive it
// frame by frame (see PointerScript).
class WindowedGame {
public:
    explicit WindowedGame(WindowedGameOptions options);
    ~WindowedGame();
    WindowedGame(const WindowedGame&) = delete;
    WindowedGame& operator=(const WindowedGame&) = delete;

    // Opens the window and builds the game scene; false with result().rc set
    // (3 no window, 2 race options that do not fit, 1 no scene).
    bool open();
    // One display frame after `elapsed` s of real time: before_frame, the
    // window's events, the due steps, the render. False once the game is over
    // (window closed, back pressed twice, race over, `frames` reached).
    bool frame(double elapsed);
    // Frames timed by the real clock until the game is over.
    void run();
    const WindowedGameResult& result();

    // Runs at the start of every frame, before the window's events are read
    // (a script pushing SDL events lands in this frame).
    void set_before_frame(std::function<void()> fn) { before_frame_ = std::move(fn); }
    // Runs just before each frame is drawn (after its steps).
    void set_before_render(std::function<void()> fn) { before_render_ = std::move(fn); }
    // Runs after each frame is drawn, before it is presented (a recording
    // reads the pixels there).
    void set_after_render(std::function<void()> fn) { after_render_ = std::move(fn); }
    // Off: frames run their steps but draw nothing (a recording skipping to
    // the part it keeps).
    void set_drawing(bool on) { drawing_ = on; }

    engine::SceneTree& tree() { return *tree_; }
    engine::Services& services() { return services_; }
    game::App* app() const;
    // The race's runner, null without a race.
    game::RaceRunner* runner() const { return runner_.get(); }
    // Whether the runner still plays the seeded race (false once it is over
    // (its finale may still show) or the player left it for the menu).
    bool racing() const { return runner_ && !race_over_ && !left_race_ && !showing_finale_; }
    bool left_race() const { return left_race_; }
    platform::SdlWindow& window() { return *window_; }
    platform::FrameLoop& loop() { return *loop_; }
    platform::SceneRenderer& renderer() { return *renderer_; }
    engine::UiInput& input() { return input_; }
    // Slow motion at the decisive moments of the race.
    const game::SlowMotionCue& slow_motion_cue() const { return cue_; }
    // The clock that paces the frames: the game scene's, or an idle one at
    // 1x while there is no App.
    game::WatchClock& watch_clock();
    // Opens the pause screen while the race's pause button is shown (as
    // pressing it does); nothing elsewhere.
    void pause_race();
    // Writes the last rendered frame to a PNG file.
    bool save_screenshot(const std::string& path) const;
    // Saves the next rendered frame to a PNG file, before it is presented.
    void request_screenshot(std::string path) { shot_ = std::move(path); }

private:
    // One fixed step slot: the game's step, noting whether it moved the world.
    void step();
    void run_step();
    // The game's own keys (game::WatchKeys: 1..4 the speed, F the camera).
    void key(char key);
    // Escape as the game's screens take it; false when they leave it to the
    // device back button.
    bool escape();
    // The device back button where it never quits: Escape's step, else the
    // race paused while its pause button is shown.
    void back_without_quitting();
    // Whether the race scene's finale is still on its way to its end state.
    bool finale_running() const;
    // Whether a pointer event from the window may reach the UI (see above).
    bool admits(const engine::PointerEvent& ev);

    WindowedGameOptions options_;
    WindowedGameResult result_;
    std::unique_ptr<platform::SdlWindow> window_;
    // The window's device and sound, for the trees below (declared before
    // them, so that it outlives them).
    engine::Services services_;
    std::unique_ptr<platform::SdlDeviceServices> device_;
    std::unique_ptr<game::RaceRunner> runner_;
    std::unique_ptr<engine::SceneTree> own_tree_;
    engine::SceneTree* tree_ = nullptr;
    game::BackgroundLoad* loader_ = nullptr;
    std::unique_ptr<platform::SceneRenderer> renderer_;
    engine::UiInput input_;
    game::BoardDrag board_;
    std::unique_ptr<GameView> view_;
    std::unique_ptr<platform::FrameLoop> loop_;
    std::function<void()> before_frame_;
    std::function<void()> before_render_;
    std::function<void()> after_render_;
    engine::NodeHandle<game::ClipOffer> clip_offer_;  // the scene's "Save clip"
    bool drawing_ = true;
    std::string shot_;  // requested screenshot
    game::WatchClock idle_clock_;
    game::SlowMotionCue cue_;
    const game::App* cue_app_ = nullptr;  // the scene the cue watches
    bool world_moved_ = false;            // the last step slot stepped the physics
    std::uint64_t hold_steps_ = 0;
    std::uint64_t hold_ = 0;         // step slots the between-laps screen still shows
    bool showing_finale_ = false;    // the race is over, its finale still shows
    std::uint64_t finale_hold_ = 0;  // step slots the finale's end state still shows
    // The outcome as the final press left it, before the finale's steps.
    std::optional<game::RaceRunner::Outcome> race_outcome_;
    bool race_over_ = false;
    bool left_race_ = false;
    int dropped_pointer_ = -1;  // a press kept from the between-laps screen
};

// Opens the window and runs the game scene in it until the window closes,
// the device back button is pressed twice within two seconds, or the race
// is over.
WindowedGameResult run_windowed_game(const WindowedGameOptions& options);

}  // namespace frontend
