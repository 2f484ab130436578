#include "engine/time/Timer.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {
// Accumulated 1/60 s steps may miss an exact wait by a rounding error.
constexpr double kTimeEpsilon = 1e-9;
}  // namespace

Timer::Timer(std::string name) : Node(std::move(name)) {
    // Always registered, so a handler that stops and restarts the timer cannot
    // make it count twice in one step.
    set_physics_processing(true);
}

void Timer::set_wait_time(double seconds) {
    if (seconds > 0) wait_time_ = seconds;
}

void Timer::start(double seconds) {
    set_wait_time(seconds);
    time_left_ = wait_time_;
    stopped_ = false;
}

void Timer::stop() {
    stopped_ = true;
    time_left_ = 0;
}

void Timer::ready() {
    if (autostart_ && stopped_) start();
}

void Timer::physics_process(double dt) {
    if (stopped_) return;
    time_left_ -= dt;
    if (time_left_ > kTimeEpsilon) return;
    if (one_shot_) {
        stop();
    } else {
        time_left_ += wait_time_;
        // A wait shorter than a step times out once per step.
        if (time_left_ <= kTimeEpsilon) time_left_ = wait_time_;
    }
    timeout.emit();
}

void Timer::apply_properties(const nlohmann::json& props) {
    Node::apply_properties(props);
    if (auto it = props.find("wait_time"); it != props.end()) set_wait_time(it->get<double>());
    if (auto it = props.find("one_shot"); it != props.end()) one_shot_ = it->get<bool>();
    if (auto it = props.find("autostart"); it != props.end()) autostart_ = it->get<bool>();
}

}  // namespace engine
