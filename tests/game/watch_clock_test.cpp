#include <gtest/gtest.h>

#include "game/WatchClock.h"

namespace {

constexpr double kFrame = 1.0 / 60;  // one display frame at 60 Hz, s

struct StepsCase {
    int speed;
    bool held;
    bool slow;
    int frames;  // display frames of 1/60 s
    int steps;   // physics steps they run
};

class WatchClockSteps : public ::testing::TestWithParam<StepsCase> {};

TEST_P(WatchClockSteps, RunsWholeStepsPerFrame) {
    const StepsCase c = GetParam();
    game::WatchClock clock;
    clock.set_speed(c.speed);
    clock.set_held(c.held);
    if (c.slow) clock.start_slow_motion();
    int steps = 0;
    for (int i = 0; i < c.frames; ++i) steps += clock.advance(kFrame);
    EXPECT_EQ(steps, c.steps);
}

INSTANTIATE_TEST_SUITE_P(
    SpeedHoldSlowMotion, WatchClockSteps,
    ::testing::Values(StepsCase{1, false, false, 60, 60}, StepsCase{2, false, false, 60, 120},
                      StepsCase{4, false, false, 60, 240}, StepsCase{8, false, false, 60, 480},
                      StepsCase{8, false, false, 1, 8},
                      // Holding the course runs at least 2x, never slower.
                      StepsCase{1, true, false, 60, 120}, StepsCase{8, true, false, 60, 480},
                      // Slow motion: a quarter of real speed at any chosen speed,
                      // one step every fourth frame.
                      StepsCase{1, false, true, 60, 15}, StepsCase{8, true, true, 60, 15},
                      StepsCase{1, false, true, 3, 0}, StepsCase{1, false, true, 4, 1},
                      // Slow motion ends after 3 s of real time: 45 slow steps,
                      // then 60 at 1x.
                      StepsCase{1, false, true, 240, 45 + 60}));

TEST(WatchClock, FractionSaysHowFarTheNextStepIs) {
    game::WatchClock clock;
    EXPECT_EQ(clock.advance(kFrame * 0.5), 0);
    EXPECT_NEAR(clock.fraction(), 0.5, 1e-9);
    EXPECT_EQ(clock.advance(kFrame * 0.75), 1);
    EXPECT_NEAR(clock.fraction(), 0.25, 1e-9);
    clock.start_slow_motion();
    EXPECT_EQ(clock.advance(kFrame), 0);
    EXPECT_NEAR(clock.fraction(), 0.5, 1e-9);
}

TEST(WatchClock, PauseRunsThePauseScreenAtRealSpeed) {
    game::WatchClock clock;
    clock.set_speed(8);
    clock.start_slow_motion();
    clock.set_idle(true);
    EXPECT_EQ(clock.advance(kFrame), 1);
    // Slow motion waits for the resume: it runs the real time it had left.
    EXPECT_DOUBLE_EQ(clock.slow_motion_left(), game::WatchClock::kSlowMotionSeconds);
    clock.set_idle(false);
    clock.stop_slow_motion();
    EXPECT_EQ(clock.advance(kFrame), 8);
}

TEST(WatchClock, AStallIsDroppedNotCaughtUp) {
    game::WatchClock clock;
    EXPECT_EQ(clock.advance(2.0), game::WatchClock::kMaxCatchUpFrames);
    EXPECT_EQ(clock.advance(kFrame), 1);
    clock.set_speed(8);
    EXPECT_EQ(clock.advance(2.0), 8 * game::WatchClock::kMaxCatchUpFrames);
}

TEST(WatchClock, SpeedCyclesAndKeysChooseIt) {
    game::WatchClock clock;
    EXPECT_EQ(clock.speed(), 1);
    for (int expected : {2, 4, 8, 1}) {
        clock.cycle_speed();
        EXPECT_EQ(clock.speed(), expected);
    }
    for (int key = 1; key <= 4; ++key)
        EXPECT_EQ(game::WatchClock::speed_for_key(key), game::WatchClock::kSpeeds[key - 1]);
    clock.set_speed(5);  // a settings file edited by hand
    EXPECT_EQ(clock.speed(), 4);
    clock.set_speed(-3);
    EXPECT_EQ(clock.speed(), 1);
}

}  // namespace
