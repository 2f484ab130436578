/*
 * Checks the pose a body is drawn at between two physics steps. Fraction 0 gives the pose before
 * the last step, 1 the pose after it, and values between them blend the two. Each test first steps
 * or places a body and then asks for drawn poses, so what happened last decides which pair is
 * blended.
 */
#include "physics_fixture.h"

namespace {

using engine::Vec2;

// Empty, so that these tests get a suite name of their own and keep the helpers.
class PhysicsInterpolation : public PhysicsTest {};

TEST_F(PhysicsInterpolation, ABodyIsDrawnHalfwayAtHalfAStep) {
    engine::RigidBody* ball = add_ball({0, 0});
    ball->set_linear_velocity({600, 0});
    ball->set_angular_velocity(6);
    tree.run_steps(3);
    const Vec2 before = ball->position();
    const float turned = ball->rotation();
    tree.step();
    const Vec2 after = ball->position();
    // At 600 px/s and 60 steps a second a step covers about 10 px. Without motion the halfway
    // checks would prove nothing.
    ASSERT_GT(after.x - before.x, 5.0f);  // it moved
    const Vec2 half = ball->drawn_global_position(0.5f);
    EXPECT_NEAR(half.x, (before.x + after.x) / 2, 1e-3);
    EXPECT_NEAR(half.y, (before.y + after.y) / 2, 1e-3);
    // The plain mean works because the angle stays small: 6 / 60 = 0.1 rad a step, far from any
    // wrap.
    EXPECT_NEAR(ball->drawn_global_rotation(0.5f), (turned + ball->rotation()) / 2, 1e-5);
    EXPECT_EQ(ball->drawn_global_position(0.0f), before);
    EXPECT_EQ(ball->drawn_global_position(1.0f), after);
}

TEST_F(PhysicsInterpolation, AChildIsCarriedAlongTheDrawnPose) {
    engine::RigidBody* ball = add_ball({0, 0});
    auto* flag = ball->add(std::make_unique<engine::Node2D>("Flag"));
    flag->set_position({0, -10});
    ball->set_linear_velocity({600, 0});
    tree.step();
    const Vec2 from = ball->drawn_global_position(0.0f);
    // The flag is no body and has no step poses of its own, so it must follow its parent's drawn
    // pose.
    EXPECT_NEAR(flag->drawn_global_position(0.0f).x, from.x, 1e-3);
    EXPECT_NEAR(flag->drawn_global_position(0.0f).y, from.y - 10, 1e-3);
}

// A body placed from outside the step, or teleported, is drawn where it
// lands at every fraction of the step: the jump is never smeared.
TEST_F(PhysicsInterpolation, JumpsAreNotSmeared) {
    engine::RigidBody* placed = add_ball({0, 0});
    engine::RigidBody* teleported = add_ball({100, 0});
    placed->set_linear_velocity({600, 0});
    teleported->set_linear_velocity({600, 0});
    tree.run_steps(2);

    placed->set_position({-500, 300});
    for (float alpha : {0.0f, 0.5f, 1.0f})
        EXPECT_EQ(placed->drawn_global_position(alpha), Vec2(-500, 300)) << alpha;

    teleported->request_teleport({900, 40});
    tree.step();
    const Vec2 landed = teleported->position();
    EXPECT_GT(landed.x, 899.0f);
    // The blend starts at the target, not at the old place near x = 120, and ends where the step's
    // own motion took the ball.
    EXPECT_NEAR(teleported->drawn_global_position(0.0f).x, 900, 1e-3);
    EXPECT_NEAR(teleported->drawn_global_position(0.0f).y, 40, 1e-3);
    EXPECT_NEAR(teleported->drawn_global_position(0.5f).x, (900 + landed.x) / 2, 1e-3);
}

// A body made after the last step, or resting since, is drawn as it is.
TEST_F(PhysicsInterpolation, ANewBodyIsDrawnWhereItIs) {
    // These steps run before the ball exists, so they leave no earlier pose to blend from.
    tree.run_steps(2);
    engine::RigidBody* ball = add_ball({40, 20});
    EXPECT_EQ(ball->drawn_global_position(0.0f), Vec2(40, 20));
}

}  // namespace
