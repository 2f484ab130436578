#pragma once

#include <box2d/box2d.h>

#include "engine/physics/PhysicsTuning.h"
#include "engine/physics/PhysicsUnits.h"

// One 1/60 s step of a bare Box2D world with the engine's solver settings:
// bodies closing on another dynamic body faster than bullet_speed (px/s, 0 =
// none) swept as bullets, then `substeps` Box2D steps.
inline void bare_step(b2World& world, float bullet_speed,
                      int substeps = engine::physics_tuning::kSubsteps, float dt = 1.0f / 60.0f) {
    namespace tuning = engine::physics_tuning;
    const float limit = engine::physics_units::to_b2(bullet_speed);
    if (limit > 0) const_cast<b2ContactManager&>(world.GetContactManager()).FindNewContacts();
    for (b2Body* b = world.GetBodyList(); b; b = b->GetNext()) {
        if (b->GetType() != b2_dynamicBody || !b->IsAwake()) continue;
        bool sweep = false;
        const b2Vec2 v = b->GetLinearVelocity();
        if (limit > 0 && v.LengthSquared() > 0.25f * limit * limit) {
            for (b2ContactEdge* e = b->GetContactList(); e && !sweep; e = e->next) {
                if (e->other->GetType() != b2_dynamicBody || e->contact->GetFixtureA()->IsSensor() ||
                    e->contact->GetFixtureB()->IsSensor())
                    continue;
                b2Vec2 d = e->other->GetWorldCenter() - b->GetWorldCenter();
                const float len = d.Normalize();
                sweep = len > 0 && b2Dot(v - e->other->GetLinearVelocity(), d) > limit;
            }
        }
        if (b->IsBullet() != sweep) b->SetBullet(sweep);
    }
    const float h = dt / static_cast<float>(substeps);
    for (int i = 0; i < substeps; ++i)
        world.Step(h, tuning::kVelocityIterations, tuning::kPositionIterations);
}
