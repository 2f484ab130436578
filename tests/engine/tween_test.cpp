// Tweens on the fixed step: easing values, exact ends, delays, notifications,
// pause, and control (stop, reset, remove).
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Node2D.h"
#include "engine/core/SceneTree.h"
#include "engine/time/Path.h"
#include "engine/time/PathFollower.h"
#include "engine/time/Tween.h"

namespace {

using engine::Easing;
using engine::Node;
using engine::Node2D;
using engine::SceneTree;
using engine::Tween;
using engine::Vec2;

// Checks tweens by running a SceneTree for counted steps of 1/60 s and reading the values they
// write. An animation is queued with one of the interpolate calls, starts moving after start(),
// and is dropped from the tween once its end value is written. Completion is reported through
// signals, for each animation and for the tween as a whole. The fixture's tree owns the scene, the
// sprite and the tween, and the pointers to them are borrowed.
class TweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = tree.set_current_scene(std::make_unique<Node>("Scene"));
        sprite = scene->add(std::make_unique<Node2D>("S_Sprite"));
        tween = scene->add(std::make_unique<Tween>("T_Move"));
    }
    SceneTree tree;
    Node* scene = nullptr;
    Node2D* sprite = nullptr;
    Tween* tween = nullptr;
};

TEST(Easing, ValuesAlongTheWay) {
    struct Case {
        Easing easing;
        double t, expected;
    };
    // SineInOut follows (1 - cos(pi t)) / 2, so t = 0.25 gives (1 - 0.7071) / 2 = 0.1464, and 0.75
    // mirrors it around one half. The last two rows lie outside 0 to 1 and must be clamped to the
    // nearer end.
    const Case cases[] = {
        {Easing::Linear, 0, 0},
        {Easing::Linear, 0.25, 0.25},
        {Easing::Linear, 1, 1},
        {Easing::SineInOut, 0, 0},
        {Easing::SineInOut, 0.25, 0.1464466094067262},
        {Easing::SineInOut, 0.5, 0.5},
        {Easing::SineInOut, 0.75, 0.8535533905932737},
        {Easing::SineInOut, 1, 1},
        {Easing::Linear, 1.5, 1},
        {Easing::SineInOut, -0.5, 0},
    };
    for (const auto& c : cases) EXPECT_NEAR(engine::ease(c.easing, c.t), c.expected, 1e-12) << c.t;
}

TEST_F(TweenTest, MidValuesFollowTheEasingAndTheEndIsExact) {
    // Values chosen so that arithmetic on the way would not land on them exactly.
    const Vec2 from{960, 540}, to{960.3f, -1620.7f};
    for (Easing easing : {Easing::Linear, Easing::SineInOut}) {
        // The second pass begins with the sprite at the end point of the first, so it is put back
        // here. The tween itself needs no cleaning, as it emptied when the first run finished.
        sprite->set_position(from);
        tween->interpolate_position(sprite, from, to, 3.0, easing);
        ASSERT_TRUE(tween->start());
        // 3 s is 180 steps, run here as 90, 45 and 45. Both easings give one half at the midpoint,
        // so only the check at three quarters tells them apart: about -1080.5 for Linear and
        // -1304.3 for SineInOut.
        tree.run_steps(90);  // half way
        const float k = static_cast<float>(engine::ease(easing, 0.5));
        EXPECT_NEAR(sprite->position().y, from.y + (to.y - from.y) * k, 0.01);
        tree.run_steps(45);  // three quarters
        const float k3 = static_cast<float>(engine::ease(easing, 0.75));
        EXPECT_NEAR(sprite->position().y, from.y + (to.y - from.y) * k3, 0.01);
        EXPECT_TRUE(tween->is_active());
        tree.run_steps(45);
        // Compared without tolerance, so the last step has to store the given end value itself and
        // not from + (to - from), which may round differently.
        EXPECT_EQ(sprite->position(), to);  // exact
        EXPECT_FALSE(tween->is_active());
    }
}

TEST_F(TweenTest, EveryKindOfValueReachesItsExactEnd) {
    auto* path = scene->add(std::make_unique<engine::Path>("Path"));
    // Two straight pieces of 100 and 70 units, so a unit offset of 1 must land on the last point,
    // (100, 70).
    path->set_points({{0, 0}, {100, 0}, {100, 70}});
    auto* follower = path->add(std::make_unique<engine::PathFollower>("Follow"));
    float level = 0;
    Vec2 camera;
    engine::Color tint;
    // Gives the sprite a tint other than white, so that an opacity animation writing more than the
    // alpha would be noticed.
    sprite->set_modulate({0.2f, 0.4f, 0.6f, 1.0f});

    tween->interpolate_opacity(sprite, 1.0f, 0.1f, 0.7, Easing::Linear);
    tween->interpolate_rotation_degrees(sprite, 0.0f, 33.3f, 0.7, Easing::SineInOut);
    tween->interpolate_unit_offset(follower, 0.0f, 1.0f, 0.7, Easing::SineInOut);
    tween->interpolate_float([&](float v) { level = v; }, -3.0f, 0.3f, 0.7);
    tween->interpolate_vec2([&](Vec2 v) { camera = v; }, {0, 0}, {0.1f, 0.7f}, 0.7);
    tween->interpolate_color([&](engine::Color c) { tint = c; }, engine::colors::kWhite,
                             engine::colors::kOrange, 0.7);
    tween->start();
    // 0.7 s is 42 steps, exactly the length of these six animations, so each must be at its end
    // with no step to spare.
    tree.run_steps(42);

    EXPECT_EQ(sprite->modulate(), (engine::Color{0.2f, 0.4f, 0.6f, 0.1f}));  // tint kept
    // The call takes degrees while the node stores radians. Converting the expected end the same
    // way allows an exact comparison.
    EXPECT_EQ(sprite->rotation(), engine::deg_to_rad(33.3f));
    EXPECT_EQ(follower->unit_offset(), 1.0f);
    EXPECT_EQ(follower->position(), (Vec2{100, 70}));
    EXPECT_EQ(level, 0.3f);
    EXPECT_EQ(camera, (Vec2{0.1f, 0.7f}));
    EXPECT_EQ(tint, engine::colors::kOrange);
    EXPECT_EQ(tween->count(), 0u);
}

TEST_F(TweenTest, DelayLeavesTheValueAloneThenAnimates) {
    // A position that the animation never passes through, so any write during the delay would
    // show.
    sprite->set_position({-1, -1});
    tween->interpolate_position(sprite, {0, 0}, {60, 0}, 1.0, Easing::Linear, 0.5);
    tween->start();
    tree.run_steps(29);
    EXPECT_EQ(sprite->position(), (Vec2{-1, -1}));
    tree.step();  // the delay is over: the start value
    EXPECT_EQ(sprite->position(), (Vec2{0, 0}));
    // The delay takes 30 steps and the motion 60. The step that ends the delay writes the start
    // value, and 30 more bring x to half of 60. The last 29 and 1 complete the 90 steps.
    tree.run_steps(30);
    EXPECT_NEAR(sprite->position().x, 30, 1e-3);
    tree.run_steps(29);
    EXPECT_TRUE(tween->is_active());
    tree.step();
    EXPECT_FALSE(tween->is_active());
    EXPECT_EQ(sprite->position(), (Vec2{60, 0}));
}

TEST_F(TweenTest, EachAnimationReportsOnceAndTheTweenOnceWhenAllAreDone) {
    std::vector<std::pair<Tween::Id, std::uint64_t>> finished;
    std::vector<std::uint64_t> all_done;
    tween->animation_completed.connect([&](Tween::Id id) {
        finished.push_back({id, tree.steps()});
    });
    tween->all_completed.connect([&] { all_done.push_back(tree.steps()); });
    const auto a = tween->interpolate_opacity(sprite, 1, 0, 0.5);
    const auto b = tween->interpolate_position(sprite, {0, 0}, {10, 10}, 0.25, Easing::Linear, 0.5);
    const auto c = tween->interpolate_rotation_degrees(sprite, 0, 90, 0.25);
    tween->start();
    tree.run_steps(200);
    // The order is that of finishing, not of queueing. c takes 15 steps and ends in index 14, a
    // takes 30 and ends in 29, and b waits 30 and then runs 15, ending in 44. The tween's own
    // signal comes with the last of them.
    const std::vector<std::pair<Tween::Id, std::uint64_t>> expected = {{c, 14}, {a, 29}, {b, 44}};
    EXPECT_EQ(finished, expected);
    EXPECT_EQ(all_done, (std::vector<std::uint64_t>{44}));
}

TEST_F(TweenTest, RestartFromTheCompletionHandlerRunsOneStepPerStep) {
    // A back-and-forth mover: every run is queued again when the last ends.
    int runs = 0;
    bool forward = true;
    // Swaps direction on each call, 0 to 1 and then 1 to 0. It is called from inside
    // all_completed, so the tween must accept new animations and a start() while it is still
    // sending that signal.
    auto queue_run = [&] {
        const float from = forward ? 0.0f : 1.0f;
        tween->interpolate_float(
            [&](float v) {
                sprite->set_position({v, 0});
            },
            from, 1.0f - from, 0.5);
        forward = !forward;
        tween->start();
    };
    tween->all_completed.connect([&] {
        ++runs;
        queue_run();
    });
    queue_run();
    // Each run takes 30 steps, so the tenth ends on step 300. If a new run already advanced in the
    // step that queued it, later runs would take 29 steps and the tenth would end on step 291. If
    // it waited one step too many, the check after step 300 would fail instead.
    tree.run_steps(299);
    EXPECT_EQ(runs, 9);  // a run that lost a step would have made ten by now
    tree.step();
    EXPECT_EQ(runs, 10);
    EXPECT_TRUE(tween->is_active());
}

TEST_F(TweenTest, PausedTreeHoldsAPausableTweenButNotOneThatRunsAlways) {
    auto* ui = scene->add(std::make_unique<Node2D>("UI"));
    // Set on the parent only. The tween below it gets the mode by inheritance, while the one under
    // the scene stops with the tree.
    ui->set_pause_mode(engine::PauseMode::Always);
    auto* ui_tween = ui->add(std::make_unique<Tween>("T_Fade"));
    ui_tween->interpolate_opacity(ui, 1, 0, 1.0);
    tween->interpolate_opacity(sprite, 1, 0, 1.0);
    tween->start();
    ui_tween->start();
    tree.run_steps(15);
    tree.set_paused(true);
    tree.run_steps(30);
    // Both fades have run 15 of 60 steps when the pause begins. The sprite stays at 0.75, while
    // the UI goes on for 30 more and reaches 0.25.
    EXPECT_NEAR(sprite->modulate().a, 0.75f, 1e-4);
    EXPECT_NEAR(ui->modulate().a, 0.25f, 1e-4);
    EXPECT_TRUE(tween->is_active());
    tree.set_paused(false);
    tree.run_steps(45);
    EXPECT_EQ(sprite->modulate().a, 0.0f);
}

TEST_F(TweenTest, StopHoldsStartResumesResetRewinds) {
    // Going from 0 to 60 in 60 steps moves x by one unit per step, so the position reads as the
    // number of steps the tween has really run.
    tween->interpolate_float([&](float v) { sprite->set_position({v, 0}); }, 0, 60, 1.0);
    EXPECT_FALSE(tween->is_active());  // nothing runs before start()
    tree.run_steps(10);
    EXPECT_EQ(sprite->position().x, 0);

    tween->start();
    tree.run_steps(20);
    tween->stop();
    EXPECT_FALSE(tween->is_active());
    tree.run_steps(20);
    EXPECT_NEAR(sprite->position().x, 20, 1e-3);
    // Carries on from the held value: x goes from 20 to 30 and does not begin again at 0.
    tween->start();
    tree.run_steps(10);
    EXPECT_NEAR(sprite->position().x, 30, 1e-3);

    // Writes the start value at once, without waiting for a step, and leaves the tween running. A
    // full 60 steps are then due again, of which 59 must not be enough.
    tween->reset_all();
    EXPECT_EQ(sprite->position().x, 0);
    tree.run_steps(59);
    EXPECT_TRUE(tween->is_active());
    tree.step();
    EXPECT_FALSE(tween->is_active());
}

TEST_F(TweenTest, RemovedAnimationsStopWithoutNotice) {
    auto* other = scene->add(std::make_unique<Node2D>("Other"));
    int notices = 0;
    tween->animation_completed.connect([&](Tween::Id) { ++notices; });
    tween->all_completed.connect([&] { ++notices; });
    const auto a = tween->interpolate_position(sprite, {0, 0}, {10, 0}, 0.5);
    tween->interpolate_opacity(other, 1, 0, 0.5);
    tween->interpolate_rotation_degrees(other, 0, 90, 0.5);
    EXPECT_FALSE(Tween().start());  // an empty tween does not start
    tween->start();
    tree.run_steps(5);

    tween->remove(a);
    EXPECT_FALSE(tween->has(a));
    // Drops both animations of this node in one call. It has to come before the node is freed,
    // since the tween would otherwise still hold animations aimed at it.
    tween->remove_target(other);
    EXPECT_EQ(tween->count(), 0u);
    EXPECT_FALSE(tween->is_active());
    const Vec2 held = sprite->position();
    other->queue_free();  // safe: nothing refers to it any more
    // Runs well past the 30 steps the animations would have taken, so a leftover one would have
    // moved the sprite or sent a notice.
    tree.run_steps(60);
    EXPECT_EQ(sprite->position(), held);
    EXPECT_EQ(notices, 0);
}

TEST_F(TweenTest, ZeroDurationSetsTheEndValueOnTheFirstStep) {
    // No time passes between start and end here, so progress cannot come from dividing elapsed
    // time by duration. The first step must write the end value and finish the animation.
    tween->interpolate_position(sprite, {0, 0}, {5, 5}, 0.0);
    tween->start();
    tree.step();
    EXPECT_EQ(sprite->position(), (Vec2{5, 5}));
    EXPECT_FALSE(tween->is_active());
}

}  // namespace
