// The scheduler on simulated time: waits, repeating timers, next frame,
// coroutines, pause, and dropping the waits of nodes that leave.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/SceneTree.h"
#include "engine/time/Task.h"

namespace {

using engine::Node;
using engine::PauseMode;
using engine::SceneTree;

// Gives each test a tree with an empty current scene. Time moves only when a test steps the tree,
// 60 steps to the second, so results are exact step counts and do not depend on the machine's
// speed.
class SchedulerTest : public ::testing::Test {
protected:
    // The tree owns the scene; the pointer kept here is only for hanging nodes and waits on it.
    void SetUp() override { scene = tree.set_current_scene(std::make_unique<Node>("Scene")); }
    // Steps until `done` holds or `limit` steps have run; returns the steps taken.
    int steps_until(const bool& done, int limit = 1000) {
        for (int i = 1; i <= limit; ++i) {
            tree.step();
            if (done) return i;
        }
        return -1;
    }
    SceneTree tree;
    Node* scene = nullptr;
};

TEST_F(SchedulerTest, OneShotWaitRunsAfterExactlyItsSteps) {
    struct Case {
        double seconds;
        int steps;
    };
    // Steps are seconds times 60, so 0.25 s takes 15. A wait of zero still takes one step, as it
    // never runs inside the call that registers it.
    const Case cases[] = {{0.0, 1},  {1.0 / 60, 1}, {0.1, 6},   {0.25, 15},
                          {0.5, 30}, {1.0, 60},     {3.0, 180}, {5.0, 300}};
    for (const auto& c : cases) {
        bool fired = false;
        int runs = 0;
        tree.scheduler().after(scene, c.seconds, [&] {
            fired = true;
            ++runs;
        });
        EXPECT_EQ(steps_until(fired), c.steps) << c.seconds << " s";
        // Runs past a second full period, so a wait that wrongly repeated would raise the count
        // above one.
        tree.run_steps(c.steps + 5);
        EXPECT_EQ(runs, 1) << c.seconds << " s";
    }
}

TEST_F(SchedulerTest, RepeatingTimerFiresEveryPeriodUntilCancelled) {
    std::vector<std::uint64_t> at;
    // During a step, steps() still gives the number of finished ones, so 1 is added to record the
    // step now running: 15 and not 14 for the first firing.
    const auto id = tree.scheduler().every(scene, 0.25, [&] { at.push_back(tree.steps() + 1); });
    tree.run_steps(60);
    EXPECT_EQ(at, (std::vector<std::uint64_t>{15, 30, 45, 60}));

    // No drift over a long run: 0.1 s is not exact in binary.
    at.clear();
    // The first timer writes to the same vector, so it has to stop before the second one is
    // counted.
    tree.scheduler().cancel(id);
    tree.scheduler().every(scene, 0.1, [&] { at.push_back(tree.steps() + 1); });
    tree.run_steps(6000);
    // A period of 0.1 s is 6 steps and 6000 / 6 = 1000 firings. The last must fall on the final
    // step, counted after the 60 already run; a rounding error that built up would move it.
    ASSERT_EQ(at.size(), 1000u);
    EXPECT_EQ(at.back(), 60u + 6000u);
}

TEST_F(SchedulerTest, RepeatingTimerCanCancelItselfWhileRunning) {
    int runs = 0;
    // Declared before the callback, which captures it by reference. The value is assigned when
    // every() returns, before any step can run the callback.
    engine::Scheduler::Id id = 0;
    id = tree.scheduler().every(scene, 0.1, [&] {
        if (++runs == 3) tree.scheduler().cancel(id);
    });
    // 120 steps would allow 20 firings, so a count of three shows that cancelling from inside the
    // callback took effect.
    tree.run_steps(120);
    EXPECT_EQ(runs, 3);
    EXPECT_FALSE(tree.scheduler().pending(id));
}

TEST_F(SchedulerTest, NextFrameRunsInTheFollowingStep) {
    std::vector<std::uint64_t> at;
    tree.scheduler().next_frame(scene, [&] {
        at.push_back(tree.steps());
        // Queued from a continuation: the step after, not the same one.
        tree.scheduler().next_frame(scene, [&] { at.push_back(tree.steps()); });
    });
    tree.run_steps(4);
    // These are counts of finished steps: the first callback runs in step one, where steps() is 0,
    // and the nested one in step two.
    EXPECT_EQ(at, (std::vector<std::uint64_t>{0, 1}));
}

TEST_F(SchedulerTest, WaitsDueTogetherRunInRegistrationOrder) {
    std::vector<int> order;
    for (int i = 0; i < 4; ++i)
        tree.scheduler().after(scene, 0.5, [&order, i] { order.push_back(i); });
    // Registered last but due at step 15, so it comes first: the due step decides, and
    // registration order only settles ties.
    tree.scheduler().after(scene, 0.25, [&] { order.push_back(-1); });
    tree.run_steps(30);
    EXPECT_EQ(order, (std::vector<int>{-1, 0, 1, 2, 3}));
}

// A node running a timed sequence the way game code does.
class Sequencer : public Node {
public:
    // Both the log and the flag belong to the test, so they can still be read after the node and
    // its coroutine are gone.
    explicit Sequencer(std::vector<std::uint64_t>& log, bool* frame_destroyed = nullptr)
        : Node("Sequencer"), log_(log), frame_destroyed_(frame_destroyed) {}
    // Logs the step count at the start and after each wait. The body runs at once up to its first
    // wait, and the scheduler then resumes it, so a dropped wait shows as a log that stops
    // growing.
    engine::Task run() {
        // Lives in the coroutine frame: its destructor shows the frame going away.
        struct Guard {
            bool* flag;
            ~Guard() {
                if (flag) *flag = true;
            }
        } guard{frame_destroyed_};
        log_.push_back(tree()->steps());
        co_await engine::wait(this, 0.25);
        log_.push_back(tree()->steps());
        co_await engine::next_frame(this);
        log_.push_back(tree()->steps());
        for (int i = 0; i < 2; ++i) {
            co_await engine::wait(this, 0.5);
            log_.push_back(tree()->steps());
        }
    }

private:
    std::vector<std::uint64_t>& log_;
    // May be null, for tests that do not watch the frame.
    bool* frame_destroyed_;
};

TEST_F(SchedulerTest, CoroutineWaitsResumeAtTheirSteps) {
    std::vector<std::uint64_t> log;
    auto* seq = scene->add(std::make_unique<Sequencer>(log));
    seq->run();
    // Starts at once (before step 0), then waits 15, 1, 30 and 30 steps.
    tree.run_steps(200);
    // The 15th step resumes the first wait with steps() at 14. The next frame gives 15, and two
    // waits of 30 steps give 45 and 75.
    EXPECT_EQ(log, (std::vector<std::uint64_t>{0, 14, 15, 45, 75}));
    EXPECT_EQ(tree.scheduler().size(), 0u);
}

TEST_F(SchedulerTest, WaitOutsideATreeDoesNotSuspend) {
    std::vector<std::uint64_t> log;
    bool done = false;
    Sequencer loose(log);
    // A coroutine lambda keeps its captures in the closure and not in its frame, so the closure is
    // a named variable that lives longer than the body.
    auto body = [&]() -> engine::Task {
        co_await engine::wait(&loose, 10.0);
        done = true;
    };
    body();
    // Nothing is stepped here, so the ten-second wait must have returned at once within the call.
    EXPECT_TRUE(done);
}

TEST_F(SchedulerTest, PauseHoldsPausableWaitsWhileAlwaysOnesKeepRunning) {
    Node* world = scene->add(std::make_unique<Node>("World"));
    Node* ui = scene->add(std::make_unique<Node>("UI"));
    ui->set_pause_mode(PauseMode::Always);
    // The pause mode is set on the parent only; the timer below runs on this child and so depends
    // on the mode being inherited.
    Node* pause_screen = ui->add(std::make_unique<Node>("Pause"));

    int world_runs = 0, ui_runs = 0;
    tree.scheduler().after(world, 0.5, [&] { ++world_runs; });
    tree.scheduler().every(pause_screen, 0.25, [&] { ++ui_runs; });

    tree.run_steps(10);
    tree.set_paused(true);
    tree.run_steps(120);
    // Only the 10 steps before the pause count for this wait, and it needs 30.
    EXPECT_EQ(world_runs, 0);
    // 130 / 15 is 8 whole periods, with the ninth not yet complete.
    EXPECT_EQ(ui_runs, 8);  // 130 steps of its clock

    tree.set_paused(false);
    tree.run_steps(19);
    EXPECT_EQ(world_runs, 0);  // 29 of its 30 steps have run
    tree.step();
    EXPECT_EQ(world_runs, 1);
}

TEST_F(SchedulerTest, NodeLeavingTheTreeDropsItsWaitsAndCoroutines) {
    std::vector<std::uint64_t> log;
    bool frame_destroyed = false;
    auto* seq = scene->add(std::make_unique<Sequencer>(log, &frame_destroyed));
    Node* child = seq->add(std::make_unique<Node>("Child"));
    int runs = 0;
    tree.scheduler().after(child, 0.5, [&] { ++runs; });
    tree.scheduler().every(seq, 0.1, [&] { ++runs; });
    seq->run();
    // Three steps are fewer than the shortest wait needs, which is 6, so everything is still
    // pending when the node leaves.
    tree.run_steps(3);

    seq->queue_free();
    // The node is freed by this step, so the pointers to it and its child are not used afterwards.
    tree.step();
    EXPECT_TRUE(frame_destroyed);
    // This covers the child's wait too, so leaving has to clear the whole subtree.
    EXPECT_EQ(tree.scheduler().size(), 0u);
    tree.run_steps(120);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(SchedulerTest, DetachedNodeKeepsNoWaitsWhenItComesBack) {
    Node* n = scene->add(std::make_unique<Node>("N"));
    int runs = 0;
    tree.scheduler().after(n, 0.1, [&] { ++runs; });
    // The node stays alive in this pointer, so it is leaving the tree and not destruction that
    // drops the wait.
    auto owned = scene->remove_child(n);
    scene->add_child(std::move(owned));
    tree.run_steps(20);
    EXPECT_EQ(runs, 0);
}

TEST(SchedulerReload, ReloadingTheSceneDropsEveryPendingWaitOfTheOldScene) {
    SceneTree tree;
    std::vector<std::uint64_t> log;
    int runs = 0, scenes_built = 0;
    bool frame_destroyed = false;
    // The factory is what a reload builds from. The first scene is set directly below, so the
    // counter shows reloads alone.
    tree.set_scene_factory([&] {
        ++scenes_built;
        auto scene = std::make_unique<Node>("Game");
        scene->add(std::make_unique<Node>("Board"));
        return scene;
    });
    Node* global = tree.add_global(std::make_unique<Node>("Loader"));
    tree.set_current_scene(std::make_unique<Node>("Game"))->add(std::make_unique<Node>("Board"));

    Node* old_scene = tree.current_scene();
    tree.scheduler().after(old_scene->find("Board"), 1.0, [&] { ++runs; });
    tree.scheduler().every(old_scene, 0.5, [&] { ++runs; });
    auto* seq = old_scene->add(std::make_unique<Sequencer>(log, &frame_destroyed));
    seq->run();
    int global_runs = 0;
    tree.scheduler().after(global, 1.0, [&] { ++global_runs; });

    tree.reload_current_scene();
    // The old scene is gone after this step, so its pointers are dead and the checks look nodes up
    // again.
    tree.step();
    EXPECT_EQ(scenes_built, 1);
    EXPECT_NE(tree.current_scene(), nullptr);
    EXPECT_NE(tree.current_scene()->find("Board"), nullptr);
    EXPECT_TRUE(frame_destroyed);
    // Two seconds cover every wait registered on the old scene, so any that survived would have
    // run.
    tree.run_steps(120);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(global_runs, 1);  // the global object survives, and so do its waits
}

}  // namespace
