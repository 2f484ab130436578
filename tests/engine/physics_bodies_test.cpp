/*
 * Steps small worlds and compares body motion, contacts and mass with values worked out by hand.
 * Bodies, shapes and tuning are set in pixels, with y growing downwards, and several tests look at
 * the Box2D body beneath to see that a setting arrived. Tests with several cases mostly build a
 * new scene tree per case, so contacts do not carry over. A step is 1/60 of a second, possibly
 * split into substeps, and the tolerances allow for that integration. The last test runs a crowded
 * scene repeatedly and compares hashes of the result.
 */
#include <cmath>

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <nlohmann/json.hpp>

#include "engine/core/NodeRegistry.h"
#include "engine/math/Random.h"
#include "engine/physics/KinematicBody.h"
#include "engine/physics/PhysicsTuning.h"
#include "physics_fixture.h"

using engine::Vec2;

TEST_F(PhysicsTest, BodyFallsUnderGravityInPixels) {
    auto* ball = add_ball({0, 0});
    tree.run_steps(60);
    // v = g t: 980 px/s after one second (Box2D integrates velocity first).
    EXPECT_NEAR(ball->linear_velocity().y, 980.0f, 1.0f);
    // The exact fall is 980 / 2 = 490 px. Using the new velocity for each move adds a little,
    // about 8 px at 60 whole steps and less with substeps, which the margin of 10 covers.
    EXPECT_NEAR(ball->position().y, 490.0f, 10.0f);
    EXPECT_FLOAT_EQ(ball->position().x, 0.0f);
}

// Bits for the ball (a) and the floor (b), and whether the two should touch.
struct FilterCase {
    std::uint32_t layer_a, mask_a, layer_b, mask_b;
    bool collide;
};

class EitherWayFilter : public PhysicsTest, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(EitherWayFilter, DecidesWhetherABallLandsOnTheFloor) {
    const FilterCase c = GetParam();
    auto* floor = add_floor();
    floor->set_collision_layer(c.layer_b);
    floor->set_collision_mask(c.mask_b);
    auto* ball = add_ball({0, 50});
    ball->set_collision_layer(c.layer_a);
    ball->set_collision_mask(c.mask_a);
    // A ball that is let through drops about 490 px in this second, far past 150. One that is
    // stopped rests with its centre 9 px above the floor's top, at 91.
    tree.run_steps(60);
    if (c.collide)
        EXPECT_NEAR(ball->position().y, 91.0f, 1.0f);
    else
        EXPECT_GT(ball->position().y, 150.0f);
}

// The last case uses the highest bit that fits Box2D's 16-bit filter fields, though layers are
// held here in 32 bits.
INSTANTIATE_TEST_SUITE_P(
    Bits, EitherWayFilter,
    ::testing::Values(FilterCase{7, 7, 7, 7, true},
                      FilterCase{1, 0, 0, 1, true},   // a's layer in b's mask only
                      FilterCase{0, 1, 1, 0, true},   // b's layer in a's mask only
                      FilterCase{1, 2, 4, 8, false},  // no bit shared either way
                      FilterCase{0, 0, 7, 7, false},  // 0 takes a out of everything
                      FilterCase{7, 7, 0, 0, false},
                      FilterCase{0x8000, 0, 0, 0x8000, true}));  // bit 16

TEST_F(PhysicsTest, CollisionBitsChangedAtRunTimeRefilterExistingContacts) {
    add_floor();
    auto* ball = add_ball({0, 80});
    tree.run_steps(30);
    ASSERT_NEAR(ball->position().y, 91.0f, 1.0f);
    // The ball is resting on the floor, so their contact already exists. The new bits must be
    // applied to that contact as well, or the floor would go on holding the ball up.
    ball->set_collision_layer(0);
    ball->set_collision_mask(0);
    tree.run_steps(30);
    EXPECT_GT(ball->position().y, 120.0f);
}

TEST_F(PhysicsTest, TeleportTakesTheLastRequestAndKeepsRotationAndVelocity) {
    tree.physics().set_gravity({0, 0});
    auto* ball = add_ball({0, 0});
    ball->set_rotation(0.5f);
    ball->set_linear_velocity({60, 0});
    ball->set_angular_velocity(2.0f);
    ball->request_teleport({300, 300});
    // Replaces the first target; requests do not queue up. The body stays where it is until its
    // next step, which the check below confirms.
    ball->request_teleport({-200, 40});
    EXPECT_EQ(ball->position(), Vec2(0, 0));  // not before the body's own step
    tree.step();
    // Moved to the second target, then integrated for one step.
    EXPECT_NEAR(ball->position().x, -200.0f + 1.0f, 1e-3f);
    EXPECT_NEAR(ball->position().y, 40.0f, 1e-3f);
    // Teleporting leaves the spin alone: one step at 2 radians per second adds 2 / 60 = 0.033 to
    // the angle of 0.5. Gravity is off, so the x speed of 60 likewise adds just 1 px.
    EXPECT_NEAR(ball->rotation(), 0.5f + 2.0f / 60.0f, 1e-4f);
    EXPECT_NEAR(ball->linear_velocity().x, 60.0f, 1e-3f);
    EXPECT_FALSE(ball->teleport_pending());
}

TEST_F(PhysicsTest, TeleportWakesASleepingBody) {
    add_floor();
    auto* ball = add_ball({0, 80});
    ASSERT_TRUE(step_until_asleep(ball));
    // A sleeping body is not simulated, so the request itself has to wake it or the move would
    // wait. It lands exactly on x 100 because gravity only changes y.
    ball->request_teleport({100, 0});
    tree.step();
    EXPECT_FALSE(ball->sleeping());
    EXPECT_NEAR(ball->position().x, 100.0f, 1e-3f);
}

// A body that steers itself in its own step.
class SelfCentring : public engine::RigidBody {
public:
    int calls = 0;
    // Puts the body back at the origin, at rest, ahead of the step's integration. What the
    // position shows afterwards is therefore the fall of a single step.
    void integrate_forces(double) override {
        ++calls;
        set_position({0, 0});
        set_linear_velocity({0, 0});
    }
};

TEST_F(PhysicsTest, IntegrateForcesRunsBeforeEveryStepOfAnOptedInBody) {
    auto body = std::make_unique<SelfCentring>();
    // The hook runs only for bodies that ask for it. Switching this off later must freeze the call
    // count at 10.
    body->set_custom_integrator(true);
    auto* b = root->add(std::move(body));
    tree.run_steps(10);
    EXPECT_EQ(b->calls, 10);
    // Reset every step, so it only ever falls for one step: n substeps of h
    // (velocity first) cover g h^2 (1 + 2 + ... + n).
    const int n = tree.physics().substeps();
    const float h = 1.0f / (60.0f * static_cast<float>(n));
    // With one substep this is 980 / 3600 = 0.272 px. With four, h is 1/240 and the sum is 10,
    // which gives 0.170 px, so the expected value follows the substep setting.
    EXPECT_NEAR(b->position().y, 980.0f * h * h * static_cast<float>(n * (n + 1) / 2), 1e-4f);
    b->set_custom_integrator(false);
    tree.run_steps(10);
    EXPECT_EQ(b->calls, 10);
}

TEST_F(PhysicsTest, BounceChangeReachesAContactThatAlreadyExists) {
    // The unchanged run is the control: it shows that the rebound comes from the new bounce and
    // not from the throw itself.
    for (bool change : {false, true}) {
        SCOPED_TRACE(change ? "bounce set to 1" : "bounce left at 0");
        engine::SceneTree t;
        auto* scene = t.set_current_scene(std::make_unique<engine::Node2D>("S"));
        auto* floor = scene->add(std::make_unique<engine::StaticBody>("Floor"));
        floor->set_position({0, 110});
        floor->add(std::make_unique<engine::CollisionShape>())
            ->set_shape(engine::Shape2D::rectangle({400, 20}));
        auto* ball = scene->add(std::make_unique<engine::RigidBody>("Ball"));
        ball->set_position({0, 91});
        // Keeps the ball simulated while it rests, so that it is awake and touching the floor when
        // the bounce changes.
        ball->set_can_sleep(false);
        ball->add(std::make_unique<engine::CollisionShape>())
            ->set_shape(engine::Shape2D::circle(9));
        t.run_steps(30);  // resting: the contact exists
        ASSERT_NE(ball->b2body()->GetContactList(), nullptr);
        // Box2D stores the combined restitution in a contact when the contact is made. Changing
        // only the floor's value must therefore also update the contact the ball already has.
        if (change) floor->set_bounce(1.0f);
        ball->set_linear_velocity({0, 600});
        t.step();
        // The ball is thrown down at 600 px/s. With full bounce it comes back up, which is a
        // negative y speed; without it the floor just stops it.
        if (change)
            EXPECT_LT(ball->linear_velocity().y, -400.0f);
        else
            EXPECT_GT(ball->linear_velocity().y, -50.0f);
    }
}

TEST_F(PhysicsTest, ResizedShapeRebuildsFixturesAndMass) {
    add_floor();
    auto* ball = add_ball({0, 80}, 9);
    ball->set_mass(10);
    tree.run_steps(60);
    ASSERT_NEAR(ball->position().y, 91.0f, 1.0f);
    // Taken before the resize, because the value depends on the current radius: 10 * 81 / 2 = 405,
    // against 10 * 400 / 2 = 2000 afterwards.
    const float small_inertia = ball->effective_inertia();
    // New fixtures must keep the mass that was set, 10, and not derive one from the larger area.
    // The larger ball rests higher, at 100 - 20 = 80.
    shape_of(ball)->set_radius(20);
    tree.run_steps(60);
    EXPECT_NEAR(ball->position().y, 80.0f, 1.0f);
    EXPECT_FLOAT_EQ(ball->b2body()->GetMass(), 10.0f);
    // Solid disc: I = m r^2 / 2, in mass * px^2.
    EXPECT_NEAR(small_inertia, 10 * 81 / 2.0f, 1.0f);
    EXPECT_NEAR(ball->effective_inertia(), 10 * 400 / 2.0f, 2.0f);
    // Scaling the shape counts too.
    shape_of(ball)->set_scale({0.5f, 0.5f});
    tree.run_steps(60);
    EXPECT_NEAR(ball->position().y, 90.0f, 1.0f);
}

TEST_F(PhysicsTest, ExplicitInertiaOverridesTheShapes) {
    auto* stick = add_body<engine::RigidBody>({0, 0}, engine::Shape2D::rectangle({100, 10}));
    stick->set_mass(10);
    stick->set_inertia(1e10f);
    EXPECT_NEAR(stick->effective_inertia(), 1e10f, 1e5f);
    // Zero hands inertia back to the shapes. For a solid 100 x 10 box of mass 10 that is 10 *
    // 10100 / 12, about 8417.
    stick->set_inertia(0);
    EXPECT_NEAR(stick->effective_inertia(), 10 * (100 * 100 + 10 * 10) / 12.0f, 1.0f);
}

TEST_F(PhysicsTest, PolylineWallsCollideOnBothSidesUnlessOneSided) {
    struct Case {
        bool one_sided;
        float start_y;  // above (y < 100) or below the wall
        bool stops;
    };
    // Points run left to right: on screen the left of that direction is up.
    for (const Case c : {Case{false, 50, true}, Case{false, 150, true}, Case{true, 50, true},
                         Case{true, 150, false}}) {
        engine::SceneTree t;
        auto* scene = t.set_current_scene(std::make_unique<engine::Node2D>("S"));
        auto* wall = scene->add(std::make_unique<engine::StaticBody>("Wall"));
        wall->add(std::make_unique<engine::CollisionShape>())
            ->set_shape(
                engine::Shape2D::polyline({{-200, 100}, {0, 100}, {200, 100}}, false, c.one_sided));
        auto* ball = scene->add(std::make_unique<engine::RigidBody>("Ball"));
        ball->set_position({0, c.start_y});
        ball->add(std::make_unique<engine::CollisionShape>())
            ->set_shape(engine::Shape2D::circle(9));
        // Turns both the throw and gravity towards the wall, so the approach from below mirrors
        // the one from above.
        const float dir = c.start_y < 100 ? 1.0f : -1.0f;  // throw it at the wall
        ball->set_linear_velocity({0, 300 * dir});
        t.physics().set_gravity({0, 980 * dir});
        t.run_steps(40);
        // A stopped ball rests one radius from the wall on the side it came from: 91 from above,
        // 109 from below. One that passes is hundreds of pixels away after 40 steps.
        const bool stopped = std::abs(ball->position().y - (100 - 9 * dir)) < 2.0f;
        EXPECT_EQ(stopped, c.stops) << "one_sided=" << c.one_sided << " from y=" << c.start_y;
    }
}

// Two marbles closing at 1,800 px/s cover 30 px per step, more than the 24 px
// between their centres, and a marble at 1,500 px/s covers more than a 10 px
// wall: both must meet what is in their way instead of skipping past it.
TEST_F(PhysicsTest, FastBodiesDoNotPassThroughWhatIsInTheirWay) {
    struct Case {
        const char* what;
        bool wall;           // a thin static wall ahead, else an oncoming marble
        float bullet_speed;  // the world's threshold, px/s
        bool flagged;        // the marble is marked as a bullet itself
        bool passes;
    };
    for (const Case c :
         {Case{"oncoming marble", false, engine::physics_tuning::kBulletSpeed, false, false},
          Case{"oncoming marble, marked bullet", false, 0, true, false},
          Case{"oncoming marble, no sweeping", false, 0, false, true},
          Case{"thin wall", true, 0, false, false}}) {
        SCOPED_TRACE(c.what);
        engine::SceneTree t;
        t.physics().set_gravity({0, 0});
        // A threshold of 0 turns off sweeping by speed, so in those cases only the ball's own
        // bullet flag can ask for it. The thin wall needs neither, as Box2D sweeps moving bodies
        // against static ones anyway.
        t.physics().set_bullet_speed(c.bullet_speed);
        auto* scene = t.set_current_scene(std::make_unique<engine::Node2D>("S"));
        auto* ball = scene->add(std::make_unique<engine::RigidBody>("Ball"));
        ball->add(std::make_unique<engine::CollisionShape>())
            ->set_shape(engine::Shape2D::circle(9));
        ball->set_bullet(c.flagged);
        engine::Node2D* other = nullptr;
        if (c.wall) {
            other = scene->add(std::make_unique<engine::StaticBody>("Wall"));
            other->set_position({24, 0});
            other->add(std::make_unique<engine::CollisionShape>())
                ->set_shape(engine::Shape2D::rectangle({10, 200}));
            ball->set_linear_velocity({1500, 0});
        } else {
            auto* rb = scene->add(std::make_unique<engine::RigidBody>("Other"));
            rb->set_position({24, 0});
            rb->add(std::make_unique<engine::CollisionShape>())
                ->set_shape(engine::Shape2D::circle(9));
            // At 900 px/s each marble moves 15 px in a step. Unhindered, one goes from 0 to 15 and
            // the other from 24 to 9, so they would have swapped sides after a single step.
            rb->set_linear_velocity({-900, 0});
            ball->set_linear_velocity({900, 0});
            other = rb;
        }
        t.run_steps(3);
        // Both move along x only, so their order on that axis tells whether they met. Still being
        // on the left means the ball was stopped or pushed back.
        EXPECT_EQ(ball->position().x > other->position().x, c.passes)
            << "ball at " << ball->position().x << ", other at " << other->position().x;
    }
}

TEST_F(PhysicsTest, ConstantForceAndGravityScale) {
    tree.physics().set_gravity({0, 0});
    auto* ball = add_ball({0, 0});
    ball->set_mass(2);
    ball->set_applied_force({200, 0});  // 100 px/s^2
    tree.run_steps(60);
    EXPECT_NEAR(ball->linear_velocity().x, 100.0f, 0.5f);
    tree.physics().set_gravity({0, 980});
    // Without the force nothing acts along x, so the 100 px/s gained so far must persist while the
    // reversed gravity builds up -980 along y.
    ball->set_applied_force({});
    ball->set_gravity_scale(-1);
    tree.run_steps(60);
    EXPECT_NEAR(ball->linear_velocity().x, 100.0f, 0.5f);
    EXPECT_NEAR(ball->linear_velocity().y, -980.0f, 1.0f);
}

TEST_F(PhysicsTest, SleepingStateCanBeReadAndSet) {
    add_floor();
    auto* ball = add_ball({0, 80});
    ASSERT_TRUE(step_until_asleep(ball));
    ball->set_sleeping(false);
    EXPECT_FALSE(ball->sleeping());
    ball->set_sleeping(true);
    EXPECT_TRUE(ball->sleeping());
    ball->set_linear_velocity({100, -100});  // a kick wakes it
    EXPECT_FALSE(ball->sleeping());
    // The kick has just woken the ball. Four seconds are then plenty for it to land and come to
    // rest, and it must still stay awake.
    ball->set_can_sleep(false);
    tree.run_steps(240);
    EXPECT_FALSE(ball->sleeping());
}

TEST_F(PhysicsTest, BodyInsideATransformedParentReportsLocalPosition) {
    auto* holder = root->add(std::make_unique<engine::Node2D>("Holder"));
    holder->set_position({1000, -2000});
    auto* ball = holder->add(std::make_unique<engine::RigidBody>("Ball"));
    ball->set_position({10, 20});
    ball->add(std::make_unique<engine::CollisionShape>())->set_shape(engine::Shape2D::circle(9));
    // Box2D holds world positions in metres, at 50 px to the metre. Local x 10 inside a parent at
    // 1000 is 1010 px, or 20.2 m.
    EXPECT_NEAR(ball->b2body()->GetPosition().x * 50, 1010.0f, 1e-2f);
    tree.run_steps(60);
    // The simulation works in world space, so its result has to be converted back through the
    // parent. Otherwise the local x would read 1010.
    EXPECT_NEAR(ball->position().x, 10.0f, 1e-3f);
    EXPECT_NEAR(ball->global_position().y, -2000.0f + 20.0f + 490.0f, 10.0f);
}

TEST_F(PhysicsTest, FreedBodyLeavesTheWorldAtTheEndOfTheFrame) {
    auto* ball = add_ball({0, 0});
    const std::size_t before = tree.physics().body_count();
    ball->queue_free();
    // Queuing does not touch the physics world yet. The body leaves with its node when the step
    // ends.
    EXPECT_EQ(tree.physics().body_count(), before);
    tree.step();
    EXPECT_EQ(tree.physics().body_count(), before - 1);
}

TEST_F(PhysicsTest, SceneKeysConfigureBodiesAndShapes) {
    engine::NodeRegistry registry;
    engine::register_engine_types(registry);
    auto node = registry.create("RigidBody");
    auto* body = dynamic_cast<engine::RigidBody*>(node.get());
    ASSERT_NE(body, nullptr);
    body->apply_properties(nlohmann::json::parse(R"({
        "position": [960, 430], "mass": 65535, "friction": 1, "bounce": 0.25,
        "gravity_scale": -1, "layer": 7, "mask": 3, "angular_velocity": 180,
        "linear_damp": 0.5, "can_sleep": false, "bullet": true })"));
    auto shape = registry.create("CollisionShape");
    shape->apply_properties(
        nlohmann::json::parse(R"({"shape": {"kind": "rectangle", "extents": [11, 40]}})"));
    // The shape is attached before the body enters the tree, and the Box2D body is examined only
    // after that entry. This is the order in which a scene read from a file comes together.
    body->add_child(std::move(shape));
    auto* b = root->add(std::move(node));
    auto* rb = static_cast<engine::RigidBody*>(b);
    EXPECT_FLOAT_EQ(rb->b2body()->GetMass(), 65535.0f);
    EXPECT_FLOAT_EQ(rb->b2body()->GetGravityScale(), -1.0f);
    // The scene key is in degrees per second and the property in radians, so 180 reads back as pi.
    EXPECT_NEAR(rb->angular_velocity(), engine::kPi, 1e-5f);
    EXPECT_TRUE(rb->b2body()->IsBullet());
    EXPECT_FALSE(rb->b2body()->IsSleepingAllowed());
    const b2Fixture* f = rb->b2body()->GetFixtureList();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->GetFilterData().categoryBits, 7);
    EXPECT_EQ(f->GetFilterData().maskBits, 3);
    EXPECT_FLOAT_EQ(f->GetRestitution(), 0.25f);
    // Extents are half sizes: [11, 40] makes a rectangle of 22 x 80.
    EXPECT_EQ(rb->find_descendant<engine::CollisionShape>()->shape().size, Vec2(22, 80));
    for (const char* type : {"StaticBody", "KinematicBody", "Area"})
        EXPECT_TRUE(registry.contains(type)) << type;
}

TEST(PhysicsDeterminism, SameSeedSameTransforms) {
    // Seeded balls poured into a funnel with a spinning paddle.
    auto run = [](std::uint64_t seed) {
        engine::SceneTree t;
        auto* scene = t.set_current_scene(std::make_unique<engine::Node2D>("S"));
        auto* funnel = scene->add(std::make_unique<engine::StaticBody>("Funnel"));
        funnel->add(std::make_unique<engine::CollisionShape>())
            ->set_shape(engine::Shape2D::polyline({{-300, -100}, {0, 200}, {300, -100}}, false));
        auto* paddle = scene->add(std::make_unique<engine::KinematicBody>("Paddle"));
        paddle->set_position({0, 120});
        paddle->set_angular_velocity(4);
        paddle->add(std::make_unique<engine::CollisionShape>())
            ->set_shape(engine::Shape2D::rectangle({120, 8}));
        // The seed is the only input that differs between runs. Everything else in the scene is
        // fixed, so equal seeds must lead to equal transforms.
        engine::Random rng(seed);
        for (int i = 0; i < 60; ++i) {
            auto* b = scene->add(std::make_unique<engine::RigidBody>("B"));
            // Values in a braced list are evaluated from left to right, so x is drawn before y on
            // any compiler and a seed stands for the same layout.
            b->set_position({static_cast<float>(rng.randf_range(-150, 150)),
                             static_cast<float>(rng.randf_range(-400, -100))});
            b->set_bounce(static_cast<float>(rng.randf_range(0, 0.8)));
            b->add(std::make_unique<engine::CollisionShape>())
                ->set_shape(engine::Shape2D::circle(9));
        }
        t.run_steps(240);
        return t.physics().transform_hash();
    };
    const std::uint64_t a = run(11);
    EXPECT_EQ(a, run(11));
    // Guards against a hash that ignores the scene: a constant would pass the equality check above
    // but not this one.
    EXPECT_NE(a, run(12));
}
