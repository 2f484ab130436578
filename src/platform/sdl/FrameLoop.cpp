#include "platform/sdl/FrameLoop.h"

#include <SDL.h>

#include "engine/core/SceneTree.h"
#include "engine/services/Services.h"
#include "engine/ui/UiInput.h"

namespace platform {

FrameLoop::FrameLoop(engine::SceneTree& tree) : tree_(tree) {}

int FrameLoop::advance(double seconds) {
    if (pace_) {
        const int due = pace_(seconds);
        for (int i = 0; i < due; ++i) {
            if (step_)
                step_();
            else
                tree_.step();
        }
        steps_ += static_cast<std::uint64_t>(due);
        return due;
    }
    if (seconds > 0) accumulator_ += seconds;
    int ran = 0;
    // A small tolerance keeps a display at exactly 60 Hz from alternating
    // between 0 and 2 steps when its frame times jitter around 1/60 s; the
    // step taken early stays owed (the accumulator dips below zero).
    constexpr double kSlack = 1e-4;
    while (accumulator_ + kSlack >= engine::SceneTree::kStepSeconds) {
        if (ran == kMaxCatchUpSteps) {
            accumulator_ = 0;  // drop what cannot be caught up
            break;
        }
        if (step_)
            step_();
        else
            tree_.step();
        accumulator_ -= engine::SceneTree::kStepSeconds;
        ++ran;
    }
    steps_ += static_cast<std::uint64_t>(ran);
    return ran;
}

bool FrameLoop::frame(double elapsed) {
    if (ui_) ui_->begin_frame();
    if (poll_ && !poll_()) stop_ = true;
    if (stop_) return false;
    // Streams the sound device finished since the last frame, seen by the
    // players in this frame's steps.
    tree_.services().audio().pump();
    const int ran = advance(elapsed);
    if (render_) render_();
    ++frames_;
    measure(elapsed, ran);
    return true;
}

void FrameLoop::run() {
    stop_ = false;
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    double elapsed = 0;
    while (frame(elapsed)) {
        if (max_fps_ > 0) {
            const double spent = static_cast<double>(SDL_GetPerformanceCounter() - last) / freq;
            const double budget = 1.0 / max_fps_;
            if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        elapsed = static_cast<double>(now - last) / freq;
        last = now;
    }
}

void FrameLoop::measure(double elapsed, int steps) {
    window_seconds_ += elapsed;
    window_steps_ += steps;
    ++window_frames_;
    if (window_seconds_ >= 1.0) {
        step_rate_ = window_steps_ / window_seconds_;
        frame_rate_ = window_frames_ / window_seconds_;
        window_seconds_ = 0;
        window_steps_ = 0;
        window_frames_ = 0;
    }
}

}  // namespace platform
