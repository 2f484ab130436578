#pragma once

#include "engine/physics/PhysicsBody.h"

namespace engine {

// A body moved only by its own velocity (or by setting its position): it
// pushes dynamic bodies and is not pushed back. Spinning drums and rotors;
// animated, it is a mover: each step it gets the velocity that brings it to
// its node's pose by the step's end (see CollisionObject::animated).
class KinematicBody : public PhysicsBody {
public:
    using PhysicsBody::PhysicsBody;
    std::string_view type_name() const override { return "KinematicBody"; }

    // An animated pose further than this from the body's in one step is a
    // jump (a path follower wrapping round an open path), not a motion: the
    // body is put there at rest instead of being flung across. px and radians.
    static constexpr float kMaxFollowDistance = 100;
    static constexpr float kMaxFollowTurn = 1;

    void follow_node(double dt) override;

protected:
    b2BodyType body_type() const override { return b2_kinematicBody; }
    bool can_follow_node() const override { return true; }
};

}  // namespace engine
