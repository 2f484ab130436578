#pragma once

#include "engine/physics/PhysicsBody.h"

namespace engine {

// A body moved only by its own velocity (or by setting its position): it
// pushes dynamic bodies and is not pushed back. Spinning drums and rotors.
class KinematicBody : public PhysicsBody {
public:
    using PhysicsBody::PhysicsBody;
    std::string_view type_name() const override { return "KinematicBody"; }

protected:
    b2BodyType body_type() const override { return b2_kinematicBody; }
};

}  // namespace engine
