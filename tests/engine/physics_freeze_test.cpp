// Frozen bodies: a resting body held still as a wall until something moves it.
#include <functional>

#include <box2d/b2_body.h>

#include "physics_fixture.h"

using engine::Vec2;

// Both balls have radius 9, so stacked centres lie 18 apart: about 91 for the lower one and 73 for
// the upper.
TEST_F(PhysicsTest, FrozenBodyHoldsStillAndStopsWhatLandsOnIt) {
    add_floor();
    auto* below = add_ball({0, 91});
    below->set_mass(3);
    ASSERT_TRUE(step_until_asleep(below));
    const Vec2 rest = below->position();
    below->freeze();
    EXPECT_TRUE(below->frozen());
    EXPECT_TRUE(below->sleeping());
    EXPECT_EQ(below->b2body()->GetType(), b2_staticBody);

    // Dropped straight onto it, a ball comes to rest on top and stays there.
    auto* above = add_ball({0, 20});
    tree.run_steps(240);
    EXPECT_NEAR(above->position().y, rest.y - 18, 1.0f);
    EXPECT_NEAR(above->position().x, rest.x, 1.0f);
    // Compared exactly, not nearly: a Box2D static body is not moved by the solver, whatever lands
    // on it.
    EXPECT_EQ(below->position(), rest);
    EXPECT_TRUE(below->frozen());
    EXPECT_EQ(below->linear_velocity(), (Vec2{0, 0}));

    // Thawed, it is the same body as before: its mass, and it rests where it was.
    below->thaw();
    EXPECT_FALSE(below->frozen());
    EXPECT_EQ(below->b2body()->GetType(), b2_dynamicBody);
    // Box2D reports zero mass for a static body, so the 3 shows that thawing put the mass back.
    EXPECT_FLOAT_EQ(below->b2body()->GetMass(), 3);
    tree.run_steps(60);
    EXPECT_NEAR(below->position().y, rest.y, 0.5f);
    EXPECT_NEAR(above->position().y, rest.y - 18, 1.0f);
}

TEST_F(PhysicsTest, WhatThawsAFrozenBody) {
    struct Case {
        const char* what;
        std::function<void(engine::RigidBody*)> act;
        bool thaws;
    };
    // The last three rows must leave the ball frozen. "steps" does nothing at all, which shows
    // that the two steps run for each row do not thaw by themselves.
    const Case cases[] = {
        {"a velocity",
         [](engine::RigidBody* b) {
             b->set_linear_velocity({-100, 0});
         },
         true},
        {"a spin", [](engine::RigidBody* b) { b->set_angular_velocity(1); }, true},
        {"a teleport",
         [](engine::RigidBody* b) {
             b->request_teleport({50, 0});
         },
         true},
        {"a pose",
         [](engine::RigidBody* b) {
             b->set_position({30, 80});
         },
         true},
        {"a force",
         [](engine::RigidBody* b) {
             b->set_applied_force({0, -5000});
         },
         true},
        {"waking", [](engine::RigidBody* b) { b->set_sleeping(false); }, true},
        {"a gravity scale", [](engine::RigidBody* b) { b->set_gravity_scale(-1); }, true},
        {"a zero velocity",
         [](engine::RigidBody* b) {
             b->set_linear_velocity({0, 0});
         },
         false},
        {"a mass", [](engine::RigidBody* b) { b->set_mass(2); }, false},
        {"steps", [](engine::RigidBody*) {}, false},
    };
    add_floor();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        auto* ball = add_ball({0, 91});
        ASSERT_TRUE(step_until_asleep(ball));
        ball->freeze();
        // Without this check a row that expects a thaw could pass on a ball that never froze.
        ASSERT_TRUE(ball->frozen());
        k.act(ball);
        // A requested teleport is carried out by a step, so the result is read after stepping.
        tree.run_steps(2);
        EXPECT_EQ(ball->frozen(), !k.thaws);
        // The node's flag and the type of its Box2D body must change together.
        EXPECT_EQ(ball->b2body()->GetType(), k.thaws ? b2_dynamicBody : b2_staticBody);
        ball->queue_free();
        // The queued ball leaves with this step, so the next row's ball finds {0, 91} empty.
        tree.step();
    }
}

TEST_F(PhysicsTest, MassSetWhileFrozenHoldsOnceThawed) {
    auto* ball = add_ball({0, 0});
    ball->set_mass(1);
    // Frozen in mid-air without having slept: freezing does not need a resting body.
    ball->freeze();
    ball->set_mass(7);
    ball->thaw();
    // While frozen, the Box2D body is static and has no mass of its own, so the 7 must be applied
    // again by the thaw.
    EXPECT_FLOAT_EQ(ball->b2body()->GetMass(), 7);
    // Falls under gravity again.
    const float y = ball->position().y;
    tree.run_steps(10);
    EXPECT_GT(ball->position().y, y + 1);
}

// The areas a frozen body rests in go on counting it: neither freezing nor
// thawing is reported, and a pulse (monitoring off, then on) reports it as it
// reports a resting body, without thawing it.
TEST_F(PhysicsTest, AreasKeepCountingAFrozenBodyWithoutReports) {
    add_floor();
    // Spans y 60 to 100 and the second area 80 to 100. The resting ball spans 82 to 100, so it
    // lies in both.
    auto* area = add_area({0, 80}, {200, 40});
    auto* counter = add_area({0, 90}, {60, 20});
    auto seen = watch(area);
    auto counted = watch(counter);
    auto* ball = add_ball({0, 80});
    ASSERT_TRUE(step_until_asleep(ball));
    ASSERT_EQ(seen->entered, 1);
    ASSERT_EQ(counted->entered, 1);

    ball->freeze();
    // Box2D drops a body's contacts when its type changes. These steps would bring out an exit
    // that came from that and not from the ball moving.
    tree.run_steps(30);
    EXPECT_EQ(seen->exited, 0);
    EXPECT_EQ(counted->exited, 0);
    EXPECT_TRUE(area->has_body(ball));
    EXPECT_TRUE(counter->has_body(ball));

    // The pulse is given to `area` alone, so `seen->entered` goes from 1 to 2 while
    // `counted->entered` stays at 1 to the end.
    area->set_monitoring(false);
    tree.step();
    area->set_monitoring(true);
    tree.step();
    EXPECT_EQ(seen->entered, 2);
    EXPECT_TRUE(ball->frozen());
    tree.run_steps(30);
    EXPECT_EQ(seen->exited, 0) << "the scan's finding holds";
    EXPECT_TRUE(area->has_body(ball));

    // Back to dynamic, the ball can touch the areas anew in Box2D, yet they already count it and
    // must not report a second entry.
    ball->thaw();
    tree.run_steps(30);
    EXPECT_EQ(seen->entered, 2);
    EXPECT_EQ(seen->exited, 0);
    EXPECT_EQ(counted->entered, 1);
    EXPECT_EQ(counted->exited, 0);
    EXPECT_TRUE(counter->has_body(ball));

    // And it leaves as before.
    ball->set_position({0, -100});
    // At y = -100 the ball is far above both areas, whose tops are at 60 and 80, so each reports
    // its first exit.
    tree.run_steps(2);
    EXPECT_EQ(seen->exited, 1);
    EXPECT_EQ(counted->exited, 1);
}

TEST_F(PhysicsTest, ThawAllReleasesEveryFrozenBody) {
    add_floor();
    engine::RigidBody* balls[] = {add_ball({-40, 91}), add_ball({0, 91}), add_ball({40, 91})};
    tree.run_steps(5);
    for (auto* b : balls) b->freeze();
    auto* wall = add_body<engine::StaticBody>({100, 0}, engine::Shape2D::circle(5));
    wall->freeze();
    EXPECT_FALSE(wall->frozen()) << "only a dynamic body freezes";
    // The checks follow without a step: thawing takes effect within the call.
    tree.physics().thaw_all();
    for (auto* b : balls) {
        EXPECT_FALSE(b->frozen());
        EXPECT_EQ(b->b2body()->GetType(), b2_dynamicBody);
    }
}
