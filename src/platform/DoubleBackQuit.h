#pragma once

namespace platform {

// The device back button's quit rule: one press arms a timer and changes
// nothing; a second press while it runs quits; a press after it ran out
// only arms it again.
class DoubleBackQuit {
public:
    // How long the timer runs after a press, s.
    static constexpr double kWindow = 2.0;

    // A press at `now` (s, any steady clock); true when the app should quit.
    bool press(double now);
    bool armed(double now) const { return armed_ && now - armed_at_ <= kWindow; }

private:
    bool armed_ = false;
    double armed_at_ = 0;
};

}  // namespace platform
