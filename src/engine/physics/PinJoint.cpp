/*
 * Turns two node paths into a Box2D revolute joint while the node is in a tree. connect() drops
 * any old joint, looks the bodies up and pins them at the node's position; leaving the tree or
 * being destroyed undoes it.
 */
#include "engine/physics/PinJoint.h"

#include <box2d/b2_revolute_joint.h>
#include <box2d/b2_world.h>
#include <nlohmann/json.hpp>

#include "engine/core/SceneTree.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsUnits.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

using namespace physics_units;

PinJoint::~PinJoint() {
    // The joint's user data holds a raw pointer to this node, so the joint must not outlive it.
    disconnect();
}

bool PinJoint::connect() {
    // A failed attempt therefore leaves the node unconnected, even if it was pinned before.
    disconnect();
    if (!tree()) return false;
    auto* a = find_as<PhysicsBody>(node_a_);
    PhysicsBody* b = nullptr;
    if (!node_b_.empty()) {
        b = find_as<PhysicsBody>(node_b_);
        // A path that is set but finds no body fails; only an empty path pins to the world.
        if (!b) return false;
    }
    if (!a || !a->b2body() || a == b || (b && !b->b2body())) return false;
    world_ = &tree()->physics();
    b2Body* body_b = b ? b->b2body() : world_->ground_body();
    b2RevoluteJointDef def;
    def.Initialize(a->b2body(), body_b, to_b2(global_position()));
    def.collideConnected = collide_connected_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    joint_ = world_->b2world().CreateJoint(&def);
    body_a_ = a;
    body_b_ = b;
    return true;
}

void PinJoint::disconnect() {
    if (joint_ && world_) world_->b2world().DestroyJoint(joint_);
    joint_destroyed();
}

// Only forgets the pointers, because the joint is already gone when this runs.
void PinJoint::joint_destroyed() {
    joint_ = nullptr;
    body_a_ = body_b_ = nullptr;
}

void PinJoint::enter_tree() {
    Node2D::enter_tree();
    // Back in a tree after leaving one: the bodies are there by now.
    if (is_ready()) connect();
}

void PinJoint::ready() {
    connect();
}

void PinJoint::exit_tree() {
    // Must come before world_ is cleared, since disconnect() destroys the joint through it.
    disconnect();
    world_ = nullptr;
    Node2D::exit_tree();
}

void PinJoint::apply_properties(const nlohmann::json& props) {
    Node2D::apply_properties(props);
    if (auto it = props.find("node_a"); it != props.end()) set_node_a(it->get<std::string>());
    if (auto it = props.find("node_b"); it != props.end()) set_node_b(it->get<std::string>());
    if (auto it = props.find("collide_connected"); it != props.end())
        set_collide_connected(it->get<bool>());
}

}  // namespace engine
