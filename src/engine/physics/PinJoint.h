#pragma once

#include <string>

#include "engine/core/Node2D.h"

class b2Joint;

namespace engine {

class PhysicsBody;
class PhysicsWorld;

// A pin between two bodies, or between a body and the world, over Box2D's
// revolute joint: both keep the pin's point in common and turn freely about
// it. `node_a` and `node_b` are paths from the joint to the bodies; without
// `node_b` the body is pinned to the world. The pin is the joint's own
// position, taken when the joint becomes ready (by then every body of the
// scene it belongs to exists). A body that leaves the tree takes its joints
// with it; `connected()` then says false.
class PinJoint : public Node2D {
public:
    using Node2D::Node2D;
    ~PinJoint() override;
    std::string_view type_name() const override { return "PinJoint"; }

    const std::string& node_a() const { return node_a_; }
    void set_node_a(std::string path) { node_a_ = std::move(path); }
    const std::string& node_b() const { return node_b_; }
    void set_node_b(std::string path) { node_b_ = std::move(path); }
    // Whether the two pinned bodies still collide with each other.
    bool collide_connected() const { return collide_connected_; }
    void set_collide_connected(bool on) { collide_connected_ = on; }

    // Connects the bodies named now (again, if it was connected). False when
    // `node_a` names no body in the tree, or `node_b` names something that is
    // not one.
    bool connect();
    void disconnect();
    bool connected() const { return joint_ != nullptr; }
    PhysicsBody* body_a() const { return body_a_; }
    // nullptr when pinned to the world.
    PhysicsBody* body_b() const { return body_b_; }

    void apply_properties(const nlohmann::json& props) override;
    void enter_tree() override;
    void ready() override;
    void exit_tree() override;

    // Used by the physics layer: Box2D destroyed the joint with one of its bodies.
    void joint_destroyed();

private:
    std::string node_a_;
    std::string node_b_;
    bool collide_connected_ = false;
    b2Joint* joint_ = nullptr;
    PhysicsWorld* world_ = nullptr;
    PhysicsBody* body_a_ = nullptr;
    PhysicsBody* body_b_ = nullptr;
};

}  // namespace engine
