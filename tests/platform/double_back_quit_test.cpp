// The device back button: a second press within the timer quits, a single
// press or one after the timer ran out does not.
#include <gtest/gtest.h>

#include <vector>

#include "platform/DoubleBackQuit.h"

namespace {

TEST(DoubleBackQuit, OnlyASecondPressWhileTheTimerRunsQuits) {
    struct Case {
        const char* what;
        std::vector<double> presses;  // s
        bool quits;                   // at the last press
    };
    const double w = platform::DoubleBackQuit::kWindow;
    const Case cases[] = {
        {"one press", {10}, false},
        {"two quick presses", {10, 10.4}, true},
        {"the second just inside the timer", {10, 10 + w}, true},
        {"the second after the timer ran out", {10, 10 + w + 0.1}, false},
        {"late press re-arms: a quick third quits", {10, 13 + w, 13.5 + w}, true},
    };
    for (const Case& c : cases) {
        platform::DoubleBackQuit back;
        bool quit = false;
        for (double t : c.presses) quit = back.press(t);
        EXPECT_EQ(quit, c.quits) << c.what;
    }
}

}  // namespace
