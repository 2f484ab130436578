#pragma once

#include "engine/physics/PhysicsBody.h"

namespace engine {

// A body that never moves by itself: walls, floors, barriers. Its bounce and
// friction may change every step.
class StaticBody : public PhysicsBody {
public:
    using PhysicsBody::PhysicsBody;
    std::string_view type_name() const override { return "StaticBody"; }

protected:
    b2BodyType body_type() const override { return b2_staticBody; }
};

}  // namespace engine
