#include "engine/physics/KinematicBody.h"

#include <cmath>

#include "engine/physics/PhysicsUnits.h"

namespace engine {

using namespace physics_units;

void KinematicBody::follow_node(double dt) {
    b2Body* b = b2body();
    if (!b || dt <= 0) return;
    const Vec2 target = global_position();
    const float angle = global_rotation();
    const Vec2 offset = target - from_b2(b->GetPosition());
    const float turn = angle - b->GetAngle();
    if (offset.length() > kMaxFollowDistance || std::abs(turn) > kMaxFollowTurn) {
        b->SetTransform(to_b2(target), angle);
        b->SetLinearVelocity(b2Vec2_zero);
        b->SetAngularVelocity(0);
        return;
    }
    const float per_second = static_cast<float>(1.0 / dt);
    b->SetLinearVelocity(to_b2(offset * per_second));
    b->SetAngularVelocity(turn * per_second);
}

}  // namespace engine
