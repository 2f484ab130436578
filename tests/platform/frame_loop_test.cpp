// The fixed 60 Hz step under displays of any rate, the catch-up cap, and the
// order of a frame's work.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/SceneTree.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiInput.h"
#include "platform/sdl/FrameLoop.h"

using platform::FrameLoop;

// Made-up frame times stand in for a display, so the results do not depend on a real clock.
// FrameLoop turns each duration into whole SceneTree steps and keeps the remainder pending for the
// next frame. The first three tests call advance() alone; the last runs whole frames through its
// own poll, step and render callbacks and records their order.
TEST(FrameLoop, StepsSixtyTimesASecondWhateverTheDisplayRate) {
    struct Case {
        double hz;
        int seconds;
    } cases[] = {{30, 2}, {50, 2}, {60, 3}, {75, 2}, {144, 2}, {240, 1}};
    for (const auto& c : cases) {
        engine::SceneTree tree;
        FrameLoop loop(tree);
        int max_in_frame = 0;
        const int frames = static_cast<int>(c.hz * c.seconds);
        for (int i = 0; i < frames; ++i)
            max_in_frame = std::max(max_in_frame, loop.advance(1.0 / c.hz));
        // One step of tolerance, because the summed fractions can leave the last step just short
        // of due.
        EXPECT_NEAR(static_cast<double>(tree.steps()), 60.0 * c.seconds, 1) << c.hz << " Hz";
        EXPECT_EQ(loop.steps_run(), tree.steps());
        // Steps are spread evenly: never more than a frame's share, rounded up.
        EXPECT_LE(max_in_frame, static_cast<int>(60.0 / c.hz) + 1) << c.hz << " Hz";
    }
}

TEST(FrameLoop, JitterAroundSixtyHertzGivesOneStepPerFrame) {
    engine::SceneTree tree;
    FrameLoop loop(tree);
    std::vector<int> per_frame;
    // Even frames are 50 microseconds shorter than a step, yet each must still run one. Strict
    // accumulation would give 0 steps, then 2, and show as stutter.
    for (int i = 0; i < 600; ++i)
        per_frame.push_back(loop.advance(i % 2 ? 1.0 / 60 + 0.00005 : 1.0 / 60 - 0.00005));
    for (int n : per_frame) EXPECT_EQ(n, 1);
}

TEST(FrameLoop, ALongStallCatchesUpOnlySoFar) {
    engine::SceneTree tree;
    FrameLoop loop(tree);
    // Five seconds would be 300 steps; the cap applies instead.
    EXPECT_EQ(loop.advance(5.0), FrameLoop::kMaxCatchUpSteps);
    EXPECT_LT(loop.pending_seconds(), engine::SceneTree::kStepSeconds) << "the rest is dropped";
    EXPECT_EQ(loop.advance(1.0 / 60), 1) << "and the next frame runs normally";
}

TEST(FrameLoop, AFrameClearsTheClickFlagsBeforeItsEventsThenStepsThenRenders) {
    engine::SceneTree tree;
    engine::Node ui("UI");
    auto* button = ui.add(std::make_unique<engine::Button>("B"));
    // The area has to cover the press at (50, 50) below.
    button->set_offsets(0, 0, 100, 100);
    engine::UiInput input(&ui);

    FrameLoop loop(tree);
    loop.set_ui_input(&input);
    std::vector<std::string> order;
    int frame = 0;
    // Only the render callback advances the frame number, so the third poll sees 2 and returns
    // false.
    loop.set_poll([&] {
        // Whatever the previous frame's events did is forgotten by now.
        EXPECT_FALSE(input.is_action_just_pressed(engine::UiInput::kClickAction)) << frame;
        order.push_back("events");
        if (frame == 0) input.dispatch(engine::PointerEvent::down({50, 50}));
        return frame < 2;
    });
    loop.set_step([&] {
        order.push_back("step");
        // The callback has to step the tree itself.
        tree.step();
    });
    loop.set_render([&] {
        order.push_back("render");
        if (frame == 0) {
            // The click from this frame's events must last through its step and render.
            EXPECT_TRUE(input.is_action_just_pressed(engine::UiInput::kClickAction));
        }
        ++frame;
    });
    EXPECT_TRUE(loop.frame(1.0 / 60));
    EXPECT_TRUE(loop.frame(1.0 / 60));
    EXPECT_FALSE(loop.frame(1.0 / 60)) << "the poll asked to stop";
    const std::vector<std::string> expected = {"events", "step",   "render", "events",
                                               "step",   "render", "events"};
    EXPECT_EQ(order, expected);
    // The third frame stopped after its events, with no step or render, and is not counted.
    EXPECT_EQ(loop.frames(), 2u);
}
