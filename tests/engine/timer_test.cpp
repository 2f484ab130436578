// Timer nodes on the simulated clock.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/NodeRegistry.h"
#include "engine/core/SceneTree.h"
#include "engine/time/Timer.h"

namespace {

using engine::Node;
using engine::SceneTree;
using engine::Timer;

// Drives a Timer by counting fixed steps of a SceneTree, so that each expected moment is a whole
// number of 1/60 s steps. SetUp puts the timer under a plain scene node and connects a handler
// that stores the step index of every timeout in fired_at, which the fixture tests then compare
// with exact indices. The tree owns the nodes, and the raw pointers only borrow them. The last
// test does without the fixture, building its timer from the registry and JSON properties.
class TimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = tree.set_current_scene(std::make_unique<Node>("Scene"));
        timer = scene->add(std::make_unique<Timer>("T_Clear"));
        timer->timeout.connect([this] { fired_at.push_back(tree.steps()); });
    }
    SceneTree tree;
    Node* scene = nullptr;
    Timer* timer = nullptr;
    std::vector<std::uint64_t> fired_at;  // step index of each timeout
};

TEST_F(TimerTest, OneShotFiresOnceAfterItsWait) {
    timer->set_one_shot(true);
    timer->start(0.25);
    EXPECT_DOUBLE_EQ(timer->time_left(), 0.25);
    // 0.25 s is 15 steps. After 14 of them (indices 0 to 13) one step is left, and the timeout
    // comes during index 14.
    tree.run_steps(14);
    EXPECT_TRUE(fired_at.empty());
    EXPECT_NEAR(timer->time_left(), 1.0 / 60, 1e-9);
    tree.run_steps(100);
    EXPECT_EQ(fired_at, (std::vector<std::uint64_t>{14}));
    EXPECT_TRUE(timer->is_stopped());
    EXPECT_EQ(timer->time_left(), 0);
}

TEST_F(TimerTest, RepeatingTimerKeepsItsPeriodWithoutDrift) {
    timer->start(0.1);
    // 0.1 s is 6 steps, so timeouts fall on indices 5, 11, 17 and so on up to 5999. Rounding error
    // carried from one period to the next would shift the last index or the count.
    tree.run_steps(6000);
    ASSERT_EQ(fired_at.size(), 1000u);
    EXPECT_EQ(fired_at[0], 5u);
    EXPECT_EQ(fired_at[1], 11u);
    EXPECT_EQ(fired_at.back(), 5999u);
}

TEST_F(TimerTest, RestartingPutsTheFullWaitBackAndStopCancels) {
    timer->set_one_shot(true);
    timer->start(0.5);
    tree.run_steps(20);
    // Without an argument, start() reuses the 0.5 s given before, so another 30 steps are due, not
    // the 10 that were left.
    timer->start();  // a new marble through the gate restarts the timer
    tree.run_steps(29);
    EXPECT_TRUE(fired_at.empty());
    tree.step();
    EXPECT_EQ(fired_at.size(), 1u);

    timer->start();
    tree.run_steps(10);
    timer->stop();
    tree.run_steps(60);
    EXPECT_EQ(fired_at.size(), 1u);
}

TEST_F(TimerTest, HandlerMayRestartItsOwnTimer) {
    timer->set_one_shot(true);
    // Runs after the fixture's handler, which was connected first, so fired_at already holds the
    // current timeout. Sizes 1 and 2 restart the timer and size 3 does not, giving three timeouts
    // 3 steps apart.
    timer->timeout.connect([this] {
        if (fired_at.size() < 3) timer->start(0.05);
    });
    timer->start(0.05);
    tree.run_steps(60);
    EXPECT_EQ(fired_at, (std::vector<std::uint64_t>{2, 5, 8}));
}

TEST_F(TimerTest, PausedTreeHoldsThePausableTimer) {
    auto* ui = scene->add(std::make_unique<Node>("UI"));
    ui->set_pause_mode(engine::PauseMode::Always);
    auto* ui_timer = ui->add(std::make_unique<Timer>("T_Blink"));
    int ui_timeouts = 0;
    ui_timer->timeout.connect([&] { ++ui_timeouts; });
    ui_timer->start(0.5);
    timer->start(0.5);
    tree.set_paused(true);
    tree.run_steps(120);
    EXPECT_TRUE(fired_at.empty());
    EXPECT_DOUBLE_EQ(timer->time_left(), 0.5);
    EXPECT_EQ(ui_timeouts, 4);
    tree.set_paused(false);
    tree.run_steps(30);
    EXPECT_EQ(fired_at.size(), 1u);
}

TEST(TimerScene, AutostartFromSceneProperties) {
    engine::NodeRegistry registry;
    engine::register_engine_types(registry);
    auto node = registry.create("Timer");
    auto* timer = dynamic_cast<Timer*>(node.get());
    ASSERT_NE(timer, nullptr);
    timer->apply_properties(
        nlohmann::json::parse(R"({"wait_time": 2.5, "one_shot": true, "autostart": true})"));
    int timeouts = 0;
    timer->timeout.connect([&] { ++timeouts; });
    EXPECT_TRUE(timer->is_stopped());  // not before it is ready
    SceneTree tree;
    tree.set_current_scene(std::move(node));
    EXPECT_DOUBLE_EQ(timer->time_left(), 2.5);
    tree.run_steps(150);
    EXPECT_EQ(timeouts, 1);
    tree.run_steps(300);
    EXPECT_EQ(timeouts, 1);
}

}  // namespace
