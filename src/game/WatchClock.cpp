#include "game/WatchClock.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace game {

void WatchClock::set_speed(int speed) {
    int best = kSpeeds.front();
    for (int s : kSpeeds)
        if (std::abs(s - speed) < std::abs(best - speed)) best = s;
    speed_ = best;
}

void WatchClock::cycle_speed() {
    const auto* it = std::find(kSpeeds.begin(), kSpeeds.end(), speed_);
    speed_ = (it == kSpeeds.end() || it + 1 == kSpeeds.end()) ? kSpeeds.front() : *(it + 1);
}

int WatchClock::speed_for_key(int n) {
    return kSpeeds[static_cast<std::size_t>(std::clamp(n, 1, static_cast<int>(kSpeeds.size())) -
                                            1)];
}

void WatchClock::start_slow_motion() {
    if (slow_left_ <= 0) slow_left_ = kSlowMotionSeconds;
}

void WatchClock::stop_slow_motion() {
    slow_left_ = 0;
}

double WatchClock::rate() const {
    if (idle_) return 1;
    if (slow_motion()) return kSlowMotionRate;
    return held_ ? std::max(speed_, 2) : speed_;
}

int WatchClock::advance(double real_seconds) {
    const double seconds = std::max(0.0, real_seconds);
    const double r = rate();
    if (slow_motion() && !idle_) {
        slow_left_ -= seconds;
        // Frame times summed in floating point land a hair off the limit.
        if (slow_left_ < 1e-9) slow_left_ = 0;
    }
    owed_ += seconds * kStepsPerSecond * r;
    // A small tolerance keeps a display at exactly 60 Hz from alternating
    // between 0 and 2 steps when its frame times jitter around 1/60 s; the
    // step taken early stays owed (the debt dips below zero).
    constexpr double kSlack = 1e-2;
    const double cap = kMaxCatchUpFrames * std::max(1.0, r);
    if (owed_ > cap + kSlack) owed_ = cap;  // drop what cannot be caught up
    const int due = static_cast<int>(std::floor(owed_ + kSlack));
    owed_ -= due;
    total_ += static_cast<std::uint64_t>(due);
    return due;
}

double WatchClock::fraction() const {
    return std::clamp(owed_, 0.0, 1.0);
}

}  // namespace game
