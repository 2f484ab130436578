#pragma once

#include <cstdint>
#include <functional>

namespace engine {
class SceneTree;
class UiInput;
}  // namespace engine

namespace platform {

// Runs a scene tree in a window: physics in fixed steps of 1/60 s whatever
// the display's rate (an accumulator of real time, with a cap on the steps a
// late frame may catch up), and one render per display frame. Each frame:
// the UI input's begin_frame(), the frame's events, the audio backend's
// pump(), the due steps, the render.
class FrameLoop {
public:
    // Steps one frame may run at most; real time beyond is dropped (a stall,
    // a dragged window), so the game slows down instead of spiralling.
    static constexpr int kMaxCatchUpSteps = 5;

    explicit FrameLoop(engine::SceneTree& tree);

    // One fixed step; tree.step() unless replaced (a demo that drives its
    // own moving parts before each step).
    void set_step(std::function<void()> step) { step_ = std::move(step); }
    // How many steps a frame after `seconds` of real time runs; the loop's
    // own real-time accumulator (steps at 1x) unless replaced (the game's
    // watch clock: speed, slow motion).
    void set_pace(std::function<int(double seconds)> pace) { pace_ = std::move(pace); }
    // Receives begin_frame() before each frame's events.
    void set_ui_input(engine::UiInput* input) { ui_ = input; }
    // Reads the frame's events; returns false to end the loop.
    void set_poll(std::function<bool()> poll) { poll_ = std::move(poll); }
    void set_render(std::function<void()> render) { render_ = std::move(render); }
    // Caps the frame rate by sleeping (for renderers without vsync); 0: no cap.
    void set_max_fps(double fps) { max_fps_ = fps; }

    // Adds `seconds` of real time and runs the steps now due (by the pace
    // when set). Returns how many ran.
    int advance(double seconds);
    // One display frame after `elapsed` seconds of real time; false once
    // the poll asked to stop (no step or render then).
    bool frame(double elapsed);
    // Frames until the poll asks to stop, timed by SDL's performance counter.
    void run();
    void request_stop() { stop_ = true; }
    bool stop_requested() const { return stop_; }

    // Real time owed to the simulation, less than one step after advance()
    // (a hair below zero after a step taken early).
    double pending_seconds() const { return accumulator_; }
    std::uint64_t steps_run() const { return steps_; }
    std::uint64_t frames() const { return frames_; }
    // Steps and frames per second of real time over the last full second.
    double step_rate() const { return step_rate_; }
    double frame_rate() const { return frame_rate_; }

private:
    void measure(double elapsed, int steps);

    engine::SceneTree& tree_;
    std::function<void()> step_;
    std::function<int(double)> pace_;
    std::function<bool()> poll_;
    std::function<void()> render_;
    engine::UiInput* ui_ = nullptr;
    double max_fps_ = 0;
    double accumulator_ = 0;
    std::uint64_t steps_ = 0;
    std::uint64_t frames_ = 0;
    bool stop_ = false;
    // Rate measurement window.
    double window_seconds_ = 0;
    int window_steps_ = 0;
    int window_frames_ = 0;
    double step_rate_ = 0;
    double frame_rate_ = 0;
};

}  // namespace platform
