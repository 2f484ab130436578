/*
 * Steps a scene or its replacement step function in a tight loop and measures the speed.
 */
#include "platform/null/HeadlessLoop.h"

#include <chrono>

#include "engine/core/SceneTree.h"

namespace platform {

HeadlessLoop::Figures HeadlessLoop::run_steps(std::int64_t n) {
    return run_until([] { return false; }, n);
}

HeadlessLoop::Figures HeadlessLoop::run_until(const std::function<bool()>& done,
                                              std::int64_t max_steps) {
    Figures f;
    const auto t0 = std::chrono::steady_clock::now();
    while (f.steps < max_steps) {
        if (step_)
            step_();
        else
            tree_.step();
        ++f.steps;
        // Asked after the step, so one step runs even if `done` holds from the start; a limit of 0
        // runs none.
        if (done && done()) break;
    }
    f.wall_seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    // 600 steps in 0.5 s give 1200; an unmeasurably short run gives 0.
    f.steps_per_second = f.wall_seconds > 0 ? static_cast<double>(f.steps) / f.wall_seconds : 0;
    return f;
}

}  // namespace platform
