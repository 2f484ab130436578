#pragma once

#include <array>
#include <cstdint>

namespace game {

// How fast the race is watched: turns the real time of each display frame
// into the fixed physics steps due (60 per simulated second) and the fraction
// of the next step already elapsed, which the renderer uses to draw bodies
// between their last two poses. The player's speed (1x, 2x, 4x, 8x), holding
// the pointer on the course (at least 2x while held) and slow motion (a
// quarter of real speed, for a limited real time) only change how many whole
// steps run, never a step itself, so a seed gives the same race at any speed.
class WatchClock {
public:
    static constexpr std::array<int, 4> kSpeeds{1, 2, 4, 8};
    // Steps per second of real time at 1x.
    static constexpr double kStepsPerSecond = 60;
    // Display frames a late frame may catch up at most; real time beyond is
    // dropped (a stall, a dragged window), so the game slows down instead of
    // spiralling.
    static constexpr int kMaxCatchUpFrames = 5;
    // Real speed while slow motion runs, and how long it may run at most, s.
    static constexpr double kSlowMotionRate = 0.25;
    static constexpr double kSlowMotionSeconds = 3.0;

    // The chosen speed, one of kSpeeds (others are brought to the nearest).
    int speed() const { return speed_; }
    void set_speed(int speed);
    // The next speed of kSpeeds, after 8x back to 1x.
    void cycle_speed();
    // The speed of the 1-based key `n` (1..4), as the number keys choose it.
    static int speed_for_key(int n);

    // The pointer held down on the course.
    bool held() const { return held_; }
    void set_held(bool held) { held_ = held; }

    // Nothing races (paused, a between-laps screen that waits in real time):
    // the steps run at real speed whatever the speed chosen, and slow motion
    // waits.
    bool idle() const { return idle_; }
    void set_idle(bool idle) { idle_ = idle; }

    // Starts slow motion for at most kSlowMotionSeconds of real time (a
    // running one keeps its end); stops at once with stop_slow_motion().
    void start_slow_motion();
    void stop_slow_motion();
    bool slow_motion() const { return slow_left_ > 0; }
    // Real time slow motion still runs, s.
    double slow_motion_left() const { return slow_left_; }

    // Simulated seconds per real second now.
    double rate() const;
    // Adds `real_seconds` of real time and returns the whole steps now due.
    int advance(double real_seconds);
    // How far the simulation is past its last step, in steps (0..1).
    double fraction() const;
    std::uint64_t steps_due_total() const { return total_; }

private:
    int speed_ = 1;
    bool held_ = false;
    bool idle_ = false;
    double slow_left_ = 0;
    double owed_ = 0;  // steps owed to the simulation
    std::uint64_t total_ = 0;
};

}  // namespace game
