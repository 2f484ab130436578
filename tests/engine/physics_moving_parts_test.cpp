// Moving parts built from scene files: pins between bodies and to the world,
// kinematic movers that follow their animated pose by velocity, and areas
// carried by a path follower.
#include <cmath>
#include <numbers>

#include <nlohmann/json.hpp>

#include "engine/core/NodeRegistry.h"
#include "engine/physics/KinematicBody.h"
#include "engine/physics/PinJoint.h"
#include "engine/resources/PackedScene.h"
#include "engine/resources/Resources.h"
#include "engine/time/Path.h"
#include "engine/time/PathFollower.h"
#include "engine/time/Tween.h"
#include "physics_fixture.h"

using engine::Vec2;

namespace {

// Builds a node tree from scene text.
std::unique_ptr<engine::Node> build(const nlohmann::json& scene) {
    engine::Resources resources;
    engine::register_engine_types(resources.registry());
    const nlohmann::json file = {{"root", scene}};
    auto packed = engine::PackedScene::parse(file.dump(), "scenes/test.scene", resources);
    return packed ? packed->instantiate() : nullptr;
}

// A dynamic body with one rectangle, as a scene entry.
nlohmann::json rigid(const std::string& name, Vec2 pos, Vec2 size, float mass = 10) {
    auto body = nlohmann::json::parse(R"({"type": "RigidBody", "children": [
        {"type": "CollisionShape", "props": {"shape": {"kind": "rectangle"}}}]})");
    body["name"] = name;
    body["props"] = {{"position", {pos.x, pos.y}}, {"mass", mass}};
    body["children"][0]["props"]["shape"]["size"] = {size.x, size.y};
    return body;
}
// A pin at `pos` from body `a` to body `b` (none: the world).
nlohmann::json pin(const std::string& name, Vec2 pos, const std::string& a,
                   const std::string& b = {}) {
    nlohmann::json props = {{"position", {pos.x, pos.y}}, {"node_a", a}};
    if (!b.empty()) props["node_b"] = b;
    return {{"type", "PinJoint"}, {"name", name}, {"props", props}};
}
// A Node2D at `pos` holding `children`.
nlohmann::json group(const std::string& name, Vec2 pos, std::vector<nlohmann::json> children) {
    nlohmann::json g = {{"type", "Node2D"}, {"name", name}};
    g["props"] = {{"position", {pos.x, pos.y}}};
    g["children"] = nlohmann::json::array();
    for (auto& c : children) g["children"].push_back(std::move(c));
    return g;
}

}  // namespace

// A motor pinned to the world at its centre with two sticks hung from its
// ends, as a scene declares them: the motor stays on its pin while it turns,
// and each stick keeps its hinge on the motor's end.
TEST_F(PhysicsTest, SticksHangOnAMotorThatTurnsAboutItsPin) {
    const auto scene =
        group("Ramp", {500, 300},
              {rigid("Motor", {0, 0}, {120, 12}), rigid("Stick1", {-60, 40}, {10, 80}),
               rigid("Stick2", {60, 40}, {10, 80}), pin("PinMotor", {0, 0}, "../Motor"),
               pin("Pin1", {-60, 0}, "../Stick1", "../Motor"),
               pin("Pin2", {60, 0}, "../Stick2", "../Motor")});
    auto node = build(scene);
    ASSERT_NE(node, nullptr);
    engine::Node* ramp = root->add_child(std::move(node));
    auto* motor = ramp->find_as<engine::RigidBody>("Motor");
    auto* stick1 = ramp->find_as<engine::RigidBody>("Stick1");
    for (const char* name : {"PinMotor", "Pin1", "Pin2"}) {
        auto* joint = ramp->find_as<engine::PinJoint>(name);
        ASSERT_NE(joint, nullptr) << name;
        EXPECT_TRUE(joint->connected()) << name;
    }
    EXPECT_EQ(ramp->find_as<engine::PinJoint>("PinMotor")->body_b(), nullptr);  // the world
    motor->set_inertia(1e7f);
    for (int i = 0; i < 120; ++i) {
        motor->set_angular_velocity(3.265f);
        tree.step();
    }
    // Held on its pin against gravity, and turned about it.
    EXPECT_LT(motor->global_position().distance_to({500, 300}), 1.0f);
    EXPECT_GT(std::abs(motor->rotation()), 3.0f);
    // The hinge (the stick's top, 40 px above its centre) stays at the motor's end.
    const Vec2 motor_end = motor->to_global({-60, 0});
    const Vec2 stick_top = stick1->to_global({0, -40});
    EXPECT_LT(motor_end.distance_to(stick_top), 2.0f);
}

TEST_F(PhysicsTest, APinNamingNoBodyStaysUnconnectedAndABodyLeavingTakesItsPin) {
    const auto scene =
        group("Parts", {0, 0},
              {rigid("Arm", {100, 100}, {100, 10}), pin("Pin", {100, 100}, "../Arm"),
               pin("Typo", {100, 100}, "../Amr"), pin("NotABody", {0, 0}, "../Pin")});
    engine::Node* parts = root->add_child(build(scene));
    auto* joint = parts->find_as<engine::PinJoint>("Pin");
    EXPECT_TRUE(joint->connected());
    EXPECT_FALSE(parts->find_as<engine::PinJoint>("Typo")->connected());
    EXPECT_FALSE(parts->find_as<engine::PinJoint>("NotABody")->connected());

    // The arm goes (Box2D destroys its joints with it); the pin knows.
    parts->find("Arm")->queue_free();
    tree.step();
    EXPECT_FALSE(joint->connected());
    tree.step();  // and stepping on is safe
}

// A spinner pinned at its centre: dynamic, with a huge inertia, turned every
// step; a marble dropped on it is flung while the arm keeps its speed.
TEST_F(PhysicsTest, APinnedSpinnerWithHugeInertiaKeepsItsSpeedWhenHit) {
    const auto scene = group("Spinner", {300, 300},
                             {rigid("Stick1", {0, 0}, {200, 14}), pin("Pin", {0, 0}, "../Stick1")});
    engine::Node* spinner = root->add_child(build(scene));
    auto* arm = spinner->find_as<engine::RigidBody>("Stick1");
    arm->set_inertia(1e10f);
    auto* marble = add_ball({320, 250});
    marble->set_mass(1);
    float marble_speed = 0;
    for (int i = 0; i < 90; ++i) {
        arm->set_angular_velocity(4.5f);
        tree.step();
        EXPECT_NEAR(arm->angular_velocity(), 4.5f, 0.01f);
        marble_speed = std::max(marble_speed, marble->linear_velocity().length());
    }
    EXPECT_LT(arm->global_position().distance_to({300, 300}), 1.0f);
    EXPECT_GT(marble_speed, 300.0f);  // the arm's tip moves at 450 px/s
}

// A mover whose position is animated must push what stands in its way. Set
// by its transform it would jump into the marble; driven by velocity it
// carries the marble along.
TEST_F(PhysicsTest, AnAnimatedKinematicBodyPushesByVelocity) {
    add_floor();
    auto* pusher =
        add_body<engine::KinematicBody>({-100, 80}, engine::Shape2D::rectangle({20, 30}));
    pusher->set_animated(true);
    auto* marble = add_ball({-60, 91});
    auto* tween = root->add(std::make_unique<engine::Tween>("T_Move"));
    tween->interpolate_position(pusher, {-100, 80}, {100, 80}, 1.0);
    tween->start();
    float pusher_speed = 0;
    for (int i = 0; i < 60; ++i) {
        tree.step();
        pusher_speed = std::max(pusher_speed, pusher->linear_velocity().x);
        EXPECT_GT(marble->position().x, pusher->position().x) << "step " << i;
    }
    EXPECT_NEAR(pusher_speed, 200.0f, 1.0f);                            // 200 px over 1 s
    EXPECT_NEAR(pusher->position().x, 100.0f, 0.1f);                    // its node leads
    EXPECT_NEAR(pusher->b2body()->GetPosition().x * 50, 100.0f, 0.1f);  // the body followed
    EXPECT_GT(marble->position().x, 110.0f);                            // pushed ahead of it
}

TEST_F(PhysicsTest, AnAnimatedBodyJumpsAtRestWhenItsPoseJumps) {
    auto* mover = add_body<engine::KinematicBody>({0, 0}, engine::Shape2D::rectangle({20, 20}));
    mover->set_animated(true);
    mover->set_position({500, 0});  // far more than one step's motion
    tree.step();
    EXPECT_NEAR(mover->b2body()->GetPosition().x * 50, 500.0f, 0.01f);
    EXPECT_EQ(mover->linear_velocity(), Vec2{});
}

// A ring turning 360 to 0 degrees over and over: each time the animation
// starts over its pose jumps by a whole turn, which is no motion at all, so
// the ring keeps its speed through the wrap instead of stopping for a step.
TEST_F(PhysicsTest, ALoopingRotationKeepsTurningThroughItsWrap) {
    auto* ring = add_body<engine::KinematicBody>({0, 0}, engine::Shape2D::rectangle({200, 10}));
    ring->set_animated(true);
    auto* tween = root->add(std::make_unique<engine::Tween>("T_Turn"));
    tween->set_repeat(engine::Repeat::Loop);
    tween->interpolate_rotation_degrees(ring, 360, 0, 1.0);
    tween->start();
    const float speed = -2 * std::numbers::pi_v<float>;  // rad/s: a turn a second
    for (int i = 0; i < 150; ++i) {
        tree.step();
        if (i == 0) continue;
        EXPECT_NEAR(ring->angular_velocity(), speed, 0.01f) << "step " << i;
    }
}

// An area and a ring carried by path followers: the follower's offset is
// animated by a tween declared in the scene; the area goes along and reports
// the marble it reaches, the kinematic ring is moved by velocity.
TEST_F(PhysicsTest, PathFollowersCarryAreasAndMovers) {
    const auto scene = nlohmann::json::parse(R"({
      "type": "Node2D", "name": "Course", "children": [
        {"type": "Path", "name": "Path", "props": {"points": [[0, 0], [400, 0]]}, "children": [
          {"type": "PathFollower", "name": "Follower", "props": {"rotate": false, "loop": false},
           "children": [
            {"type": "Area", "name": "A_Zone", "children": [
              {"type": "CollisionShape", "props": {"shape": {"kind": "rectangle", "size": [40, 40]}}}]}]}]},
        {"type": "Tween", "name": "T_Sweep", "props": {"animations": [
          {"target": "../Path/Follower", "property": "unit_offset", "from": 0, "to": 1, "duration": 2}]}}]})");
    engine::Node* course = root->add_child(build(scene));
    auto* zone = course->find_as<engine::Area>("Path/Follower/A_Zone");
    ASSERT_NE(zone, nullptr);
    EXPECT_TRUE(zone->animated());  // on by itself below a follower
    auto* tween = course->find_as<engine::Tween>("T_Sweep");
    EXPECT_TRUE(tween->unresolved_targets().empty());
    // A resting marble at x 300, out of gravity's way.
    auto* marble = add_ball({300, 0});
    marble->set_gravity_scale(0);
    auto seen = watch(zone);
    ASSERT_TRUE(tween->start());
    int entered_at = -1;
    for (int i = 0; i < 120 && entered_at < 0; ++i) {
        tree.step();
        if (seen->entered > 0) entered_at = i;
    }
    // The zone's edge (x + 20) reaches the marble's edge (291) near x 271,
    // that is 271 / 400 of 2 s: step 81.
    EXPECT_NEAR(entered_at, 81, 3);
    EXPECT_NEAR(zone->global_position().x, 200.0f * (entered_at + 1) / 60, 4.0f);
}

TEST(Tween, DeclaredAnimationsRepeatAndReportTargetsTheyCannotFind) {
    engine::SceneTree tree;
    const auto scene = nlohmann::json::parse(R"({
      "type": "Node2D", "name": "Scene", "children": [
        {"type": "Node2D", "name": "Looped"},
        {"type": "Node2D", "name": "Swung"},
        {"type": "Tween", "name": "T_Parts", "props": {"repeat": "loop", "animations": [
          {"target": "../Looped", "property": "position", "from": [0, 0], "to": [60, 0], "duration": 1},
          {"target": "../Swung", "property": "rotation", "from": 0, "to": 90, "duration": 1,
           "easing": "sine_in_out", "repeat": "ping_pong"},
          {"target": "../Missing", "property": "position", "from": 0, "to": 1},
          {"target": "../Looped", "property": "unit_offset", "from": 0, "to": 1}]}}]})");
    auto built = build(scene);
    ASSERT_NE(built, nullptr);
    engine::Node* root = tree.set_current_scene(std::move(built));
    auto* tween = root->find_as<engine::Tween>("T_Parts");
    auto* looped = root->find_as<engine::Node2D>("Looped");
    auto* swung = root->find_as<engine::Node2D>("Swung");
    EXPECT_EQ(tween->unresolved_targets(),
              (std::vector<std::string>{"../Missing (position)", "../Looped (unit_offset)"}));
    int completions = 0;
    tween->all_completed.connect([&] { ++completions; });
    ASSERT_TRUE(tween->start());
    tree.run_steps(60);  // the end of the first run
    EXPECT_NEAR(looped->position().x, 60.0f, 1e-3f);
    EXPECT_NEAR(swung->rotation_degrees(), 90.0f, 1e-3f);
    tree.run_steps(15);                               // a quarter into the second run
    EXPECT_NEAR(looped->position().x, 15.0f, 0.01f);  // started over
    EXPECT_NEAR(swung->rotation_degrees(), 90.0f - 90.0f * 0.1464466f, 0.01f);  // on its way back
    tree.run_steps(45);
    EXPECT_NEAR(swung->rotation_degrees(), 0.0f, 1e-3f);
    tree.run_steps(600);
    EXPECT_TRUE(tween->is_active());
    EXPECT_EQ(completions, 0);  // repeating animations never finish
}
