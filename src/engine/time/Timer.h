#pragma once

#include <string_view>

#include "engine/core/Node.h"
#include "engine/core/Signal.h"

namespace engine {

// Counts down `wait_time` seconds of the tree's simulated clock and then
// reports `timeout`; one-shot timers stop there, the others start over
// (keeping any remainder, so a repeating timer does not drift). Driven by the
// fixed physics step, so it stops while the tree is paused unless its pause
// mode says Always. Scene names start with "T_".
class Timer : public Node {
public:
    explicit Timer(std::string name = {});
    std::string_view type_name() const override { return "Timer"; }

    // Seconds from start to timeout (> 0).
    double wait_time() const { return wait_time_; }
    void set_wait_time(double seconds);
    bool one_shot() const { return one_shot_; }
    void set_one_shot(bool one_shot) { one_shot_ = one_shot; }
    // Starts by itself when it becomes ready.
    bool autostart() const { return autostart_; }
    void set_autostart(bool autostart) { autostart_ = autostart; }

    // (Re)starts the countdown; seconds > 0 also sets wait_time.
    void start(double seconds = -1);
    void stop();
    bool is_stopped() const { return stopped_; }
    // Seconds until the next timeout; 0 while stopped.
    double time_left() const { return stopped_ ? 0.0 : time_left_; }

    Signal<> timeout;

    void ready() override;
    void physics_process(double dt) override;
    void apply_properties(const nlohmann::json& props) override;

private:
    double wait_time_ = 1.0;
    double time_left_ = 0;
    bool one_shot_ = false;
    bool autostart_ = false;
    bool stopped_ = true;
};

}  // namespace engine
