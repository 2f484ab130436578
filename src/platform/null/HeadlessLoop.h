#pragma once

#include <cstdint>
#include <functional>

namespace engine {
class SceneTree;
}

namespace platform {

// Runs a scene tree with no window and no audio device: fixed steps of
// 1/60 s of simulated time, as fast as the machine goes.
class HeadlessLoop {
public:
    struct Figures {
        std::int64_t steps = 0;
        double wall_seconds = 0;
        double steps_per_second = 0;
    };

    explicit HeadlessLoop(engine::SceneTree& tree) : tree_(tree) {}
    // One fixed step; tree.step() unless replaced.
    void set_step(std::function<void()> step) { step_ = std::move(step); }

    // Runs n steps.
    Figures run_steps(std::int64_t n);
    // Runs until `done` says so after a step, or max_steps have run.
    Figures run_until(const std::function<bool()>& done, std::int64_t max_steps);

private:
    engine::SceneTree& tree_;
    std::function<void()> step_;
};

}  // namespace platform
