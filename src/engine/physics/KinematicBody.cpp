#include "engine/physics/KinematicBody.h"

#include <cmath>
#include <numbers>

#include "engine/physics/PhysicsUnits.h"

namespace engine {

using namespace physics_units;

void KinematicBody::follow_node(double dt) {
    b2Body* b = b2body();
    if (!b || dt <= 0) return;
    const Vec2 target = global_position();
    const float angle = global_rotation();
    const Vec2 offset = target - from_b2(b->GetPosition());
    // A whole turn is no motion: a rotation that loops (360 back to 0) keeps
    // turning by velocity instead of stopping for a step.
    const float turn = std::remainder(angle - b->GetAngle(), 2 * std::numbers::pi_v<float>);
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
