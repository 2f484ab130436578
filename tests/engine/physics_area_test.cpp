/*
 * Checks how areas notice bodies and replace gravity, by stepping a small world and counting
 * reports. The fixture supplies the tree, its root and the helpers that add floors, areas and
 * balls; watch connects to an area and returns running counts of entries and exits. Overlaps are
 * found while the tree steps, so a change to an area or a body is followed by at least one step
 * before the counts are read. Sizes passed to add_area are full widths and heights, while
 * set_extents takes halves.
 */
#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include "physics_fixture.h"

using engine::Vec2;

TEST_F(PhysicsTest, AreaReportsEntryOnceAndExitWhenTheBodyLeaves) {
    auto* area = add_area({0, 0}, {100, 40});
    auto seen = watch(area);
    engine::PhysicsBody* who = nullptr;
    area->body_entered.connect([&](engine::PhysicsBody* b) { who = b; });
    auto* ball = add_ball({0, -60});
    // The area's top is at y -20. Falling from -60 at 980 px/s², the ball covers about 31 px in 15
    // steps, which brings its centre to -29 and its lower edge near that top. After 60 steps it is
    // far below.
    tree.run_steps(20);  // reaches the area after about 15 steps
    EXPECT_EQ(seen->entered, 1);
    EXPECT_EQ(who, ball);
    EXPECT_TRUE(area->has_body(ball));
    tree.run_steps(40);
    EXPECT_EQ(seen->entered, 1);
    EXPECT_EQ(seen->exited, 1);
    EXPECT_TRUE(area->bodies_inside().empty());
}

// Runs the same test for both values of the parameter, where true means the ball is asleep when
// monitoring goes off.
class MonitoringReenabled : public PhysicsTest, public ::testing::WithParamInterface<bool> {};

// The pulse rule: switching monitoring back on reports everything inside as
// newly entering, whether the body is awake or asleep.
TEST_P(MonitoringReenabled, ReportsEveryBodyInsideAsEntering) {
    const bool asleep = GetParam();
    add_floor();
    auto* area = add_area({0, 80}, {200, 40});  // covers the floor's top
    auto seen = watch(area);
    auto* ball = add_ball({0, 80});
    // The awake case must forbid sleeping, or the 120 steps of waiting below could let the resting
    // ball doze off and make both cases the same.
    ball->set_can_sleep(asleep);
    tree.run_steps(5);
    ASSERT_EQ(seen->entered, 1);
    if (asleep)
        ASSERT_TRUE(step_until_asleep(ball));
    else
        tree.run_steps(120);

    area->set_monitoring(false);
    // One whole step passes with monitoring off, so the area really gives up the ball before it is
    // switched back on.
    tree.step();
    area->set_monitoring(true);
    EXPECT_EQ(seen->entered, 1);  // reported after the next step, not at once
    tree.step();
    EXPECT_EQ(seen->entered, 2);
    EXPECT_EQ(seen->exited, 0);
    EXPECT_TRUE(area->has_body(ball));
    // In the asleep case this also shows that switching monitoring on has woken the ball.
    EXPECT_FALSE(ball->sleeping());
    // Once, and nothing more while it stays.
    tree.run_steps(30);
    EXPECT_EQ(seen->entered, 2);
    EXPECT_EQ(seen->exited, 0);
}

INSTANTIATE_TEST_SUITE_P(AwakeOrAsleep, MonitoringReenabled, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Asleep" : "Awake"; });

// Pulsed areas (off for a while, then on again) lose and regain their
// contacts: a body that stays is reported once per pulse and never as leaving;
// one that left while the area was off is not inside afterwards.
TEST_F(PhysicsTest, PulsedAreaReportsWhatStaysOncePerPulseAndForgetsWhatLeft) {
    add_floor();
    auto* area = add_area({0, 80}, {200, 40});  // covers the floor's top
    auto seen = watch(area);
    auto* stays = add_ball({0, 80});
    stays->set_can_sleep(false);
    auto* leaves = add_ball({60, 80});
    tree.run_steps(5);
    ASSERT_EQ(seen->entered, 2);
    for (int pulse = 1; pulse <= 3; ++pulse) {
        area->set_monitoring(false);
        tree.run_steps(30);
        // Moved out only in the first pulse and while the area is off, with steps on both sides of
        // the move. The area therefore has no chance to see the ball go.
        if (pulse == 1) leaves->set_position({600, 0});
        tree.run_steps(30);
        area->set_monitoring(true);
        tree.run_steps(30);
        // Two entries come from the start and one per pulse from the ball that stays, so the count
        // runs 3, 4, 5. The ball that left adds neither an entry nor an exit.
        EXPECT_EQ(seen->entered, 2 + pulse) << "pulse " << pulse;
        EXPECT_EQ(seen->exited, 0) << "pulse " << pulse;
        EXPECT_TRUE(area->has_body(stays));
        EXPECT_FALSE(area->has_body(leaves));
    }
}

TEST_F(PhysicsTest, AreaGravityHoldsWhileMonitoringIsOff) {
    auto* zone = add_area({0, 0}, {400, 400});
    zone->set_gravity({0, 0});
    zone->set_gravity_override(true);
    zone->set_monitoring(false);
    auto* ball = add_ball({0, 0});
    tree.run_steps(30);
    // Half a second of world gravity would give 980 / 2 = 490 px/s. The margin of 20 leaves room
    // for about one step of it, 980 / 60 = 16 px/s, before the contact with the zone takes effect.
    EXPECT_NEAR(ball->linear_velocity().y, 0.0f, 20.0f);  // world gravity: 490 px/s by now
}

TEST_F(PhysicsTest, AreaWithMonitoringOffReportsNothing) {
    auto* area = add_area({0, 0}, {100, 40});
    area->set_monitoring(false);
    auto seen = watch(area);
    add_ball({0, -100});
    // A second of falling carries the ball about 490 px from y -100, right through the area and
    // out below, so both an entry and an exit had their chance.
    tree.run_steps(60);
    EXPECT_EQ(seen->entered, 0);
    EXPECT_EQ(seen->exited, 0);
}

TEST_F(PhysicsTest, AreaUsesTheEitherWayRule) {
    struct Case {
        std::uint32_t area_layer, area_mask, body_layer, body_mask;
        bool seen;
    };
    // A pair counts when the area's layer meets the body's mask or the body's layer meets the
    // area's mask; one match is enough. In {0, 2, 2, 0} only the second holds, in {2, 0, 0, 2}
    // only the first, and zeros on one side rule out both.
    for (const Case c : {Case{2, 2, 2, 2, true}, Case{0, 2, 2, 0, true}, Case{2, 0, 0, 2, true},
                         Case{2, 2, 1, 1, false}, Case{0, 0, 7, 7, false}}) {
        // Each case builds its own tree, so bodies and bits from one case cannot reach the next.
        engine::SceneTree t;
        auto* scene = t.set_current_scene(std::make_unique<engine::Node2D>("S"));
        auto* area = scene->add(std::make_unique<engine::Area>("A"));
        area->set_collision_layer(c.area_layer);
        area->set_collision_mask(c.area_mask);
        area->add(std::make_unique<engine::CollisionShape>())
            ->set_shape(engine::Shape2D::rectangle({100, 40}));
        auto seen = watch(area);
        auto* ball = scene->add(std::make_unique<engine::RigidBody>("B"));
        ball->set_position({0, -60});
        ball->set_collision_layer(c.body_layer);
        ball->set_collision_mask(c.body_mask);
        ball->add(std::make_unique<engine::CollisionShape>())
            ->set_shape(engine::Shape2D::circle(9));
        t.run_steps(20);
        EXPECT_EQ(seen->entered, c.seen ? 1 : 0)
            << c.area_layer << "/" << c.area_mask << " vs " << c.body_layer << "/" << c.body_mask;
    }
}

TEST_F(PhysicsTest, MassAndBitsChangedInAReportApplyAfterTheReports) {
    auto* area = add_area({0, 0}, {100, 40});
    auto* ball = add_ball({0, -100});
    ball->set_mass(5);
    float mass_inside = 0, vx_inside = 0, gs_inside = 0;
    std::uint16_t layer_inside = 0;
    // The handler runs in the middle of a step. It changes five things and then reads four of them
    // back, partly from the Box2D body, to tell which took effect at once and which must wait.
    area->body_entered.connect([&](engine::PhysicsBody* b) {
        auto* rb = static_cast<engine::RigidBody*>(b);
        rb->set_mass(65535);
        rb->set_collision_layer(0);
        rb->set_collision_mask(0);
        rb->set_linear_velocity({123, 0});
        rb->set_gravity_scale(-1);
        mass_inside = rb->b2body()->GetMass();
        layer_inside = rb->b2body()->GetFixtureList()->GetFilterData().categoryBits;
        vx_inside = rb->linear_velocity().x;
        gs_inside = rb->b2body()->GetGravityScale();
    });
    bool after = false;
    // Stops at the first step in which the handler ran, so the later checks see the state right
    // after that step. mass_inside starts at 0 and becomes the body's real mass, which makes it
    // the signal.
    for (int i = 0; i < 30 && !after; ++i) {
        tree.step();
        after = mass_inside != 0;
    }
    ASSERT_TRUE(after);
    EXPECT_FLOAT_EQ(mass_inside, 5.0f);  // deferred
    EXPECT_EQ(layer_inside, 1);          // deferred
    EXPECT_FLOAT_EQ(vx_inside, 123.0f);  // at once
    EXPECT_FLOAT_EQ(gs_inside, -1.0f);   // at once
    // Applied once the step's reports are out.
    EXPECT_FLOAT_EQ(ball->b2body()->GetMass(), 65535.0f);
    EXPECT_EQ(ball->b2body()->GetFixtureList()->GetFilterData().categoryBits, 0);
    EXPECT_EQ(ball->collision_layer(), 0u);
}

TEST_F(PhysicsTest, AreaGravityReplacesWorldGravityByPriority) {
    auto* up = add_area({0, 0}, {2000, 2000});
    up->set_gravity({0, -490});
    up->set_gravity_override(true);
    auto* side = add_area({0, 0}, {2000, 2000});
    side->set_gravity({300, 0});
    side->set_gravity_override(true);
    // Both areas cover the ball, so priority alone decides. At -1 this one loses to the first,
    // whose priority is left as it was.
    side->set_gravity_priority(-1);
    auto* ball = add_ball({0, 0});
    ball->set_gravity_scale(2);
    tree.step();  // the contacts with the areas begin in this step
    const Vec2 v0 = ball->linear_velocity();
    tree.run_steps(30);
    // Thirty steps are half a second, so doubling the change gives the rate per second. The ball's
    // gravity scale of 2 applies to the area's gravity too: 2 * -490 = -980.
    const Vec2 dv = (ball->linear_velocity() - v0) * 2.0f;  // per second
    EXPECT_NEAR(dv.x, 0.0f, 1.0f);
    EXPECT_NEAR(dv.y, 2 * -490.0f, 2.0f);
    // Raise the other one.
    side->set_gravity_priority(5);
    const Vec2 v1 = ball->linear_velocity();
    tree.run_steps(30);
    const Vec2 dv2 = (ball->linear_velocity() - v1) * 2.0f;
    EXPECT_NEAR(dv2.x, 2 * 300.0f, 2.0f);
    EXPECT_NEAR(dv2.y, 0.0f, 1.0f);
}

TEST_F(PhysicsTest, AreaGravityNeedsTheBodysCentreInside) {
    auto* zone = add_area({0, 0}, {100, 100});
    zone->set_gravity({0, 0});
    zone->set_gravity_override(true);
    // World gravity is off while the ball is set up and comes back just before the 30 steps that
    // are measured.
    tree.physics().set_gravity({0, 0});
    auto* ball = add_ball({50 + 5, 0});  // overlaps the edge, centre outside
    ball->set_applied_force({0, 0});
    tree.physics().set_gravity({0, 980});
    tree.run_steps(30);
    // The centre stays at x 55, 5 px beyond the zone's edge, as the ball falls straight down. It
    // gains the full 980 * 0.5 = 490 px/s although its rim overlaps the zone.
    EXPECT_NEAR(ball->linear_velocity().y, 490.0f, 1.0f);
}

TEST_F(PhysicsTest, ResizedAreaShapeFindsASleepingBodyOnce) {
    add_floor();
    auto* area = add_area({-150, 80}, {20, 40});  // beside the ball at first
    auto seen = watch(area);
    auto* ball = add_ball({0, 80});
    // The ball has to be asleep and unreported first. The resize then has to find a body that is
    // not moving and would bring about no new contact itself.
    ASSERT_TRUE(step_until_asleep(ball));
    ASSERT_EQ(seen->entered, 0);
    shape_of(area)->set_extents({200, 20});  // now reaching x 50..-350
    tree.step();
    EXPECT_EQ(seen->entered, 1);
    EXPECT_TRUE(area->has_body(ball));
    tree.run_steps(30);
    EXPECT_EQ(seen->entered, 1);
    EXPECT_EQ(seen->exited, 0);
    // Back to x -160..-140, well clear of the ball at 0, so the next step reports it as leaving.
    shape_of(area)->set_extents({10, 20});
    tree.step();
    EXPECT_EQ(seen->exited, 1);
}

TEST_F(PhysicsTest, BodyFreedInsideAnAreaIsDroppedWithoutReports) {
    auto* area = add_area({0, 0}, {100, 40});
    auto seen = watch(area);
    auto* ball = add_ball({0, 0});
    tree.step();
    ASSERT_TRUE(area->has_body(ball));
    // Freed from inside its own report: gone at the end of the frame.
    area->body_exited.connect([](engine::PhysicsBody*) { FAIL() << "no exit for a freed body"; });
    ball->queue_free();
    tree.run_steps(3);
    EXPECT_TRUE(area->bodies_inside().empty());
    EXPECT_EQ(seen->entered, 1);
}

TEST_F(PhysicsTest, BodyRemovedDuringAReportIsNotReportedToLaterHandlers) {
    auto* first = add_area({0, 0}, {100, 40});
    auto* second = add_area({0, 0}, {100, 40});
    auto seen = watch(second);
    auto* ball = add_ball({0, 0});
    // The removed ball is owned by the result of remove_child, which is discarded, so the ball is
    // destroyed inside the handler. The test relies on the first area reporting before the second,
    // which must then skip the ball.
    first->body_entered.connect([&](engine::PhysicsBody* b) { root->remove_child(b); });
    tree.step();
    EXPECT_EQ(seen->entered, 0);
    // Areas count as bodies of the physics world, so the two of them remain once the ball is gone.
    EXPECT_EQ(tree.physics().body_count(), 2u);
    (void)ball;
}
