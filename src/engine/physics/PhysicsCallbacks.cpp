#include "engine/physics/PhysicsCallbacks.h"

#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_joint.h>

#include "engine/physics/Area.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PinJoint.h"

namespace engine {

bool PhysicsCallbacks::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    if (!either_way(a->GetFilterData(), b->GetFilterData())) return false;
    // An area that reports nothing needs no contacts (Area::set_monitoring
    // has them dropped and found again), unless its gravity needs them.
    for (b2Fixture* f : {a, b}) {
        if (!f->IsSensor()) continue;
        auto* object =
            reinterpret_cast<const CollisionObject*>(f->GetBody()->GetUserData().pointer);
        if (object && object->is_area()) {
            const auto* area = static_cast<const Area*>(object);
            if (!area->monitoring() && !area->gravity_override()) return false;
        }
    }
    return true;
}

void PhysicsCallbacks::SayGoodbye(b2Joint* joint) {
    if (auto* pin = reinterpret_cast<PinJoint*>(joint->GetUserData().pointer))
        pin->joint_destroyed();
}

void PhysicsCallbacks::BeginContact(b2Contact* contact) {
    sensor_event(contact, +1);
}

void PhysicsCallbacks::EndContact(b2Contact* contact) {
    sensor_event(contact, -1);
}

void PhysicsCallbacks::sensor_event(b2Contact* contact, int delta) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    if (fa->IsSensor() == fb->IsSensor()) return;  // two areas do not see each other
    b2Fixture* sensor = fa->IsSensor() ? fa : fb;
    b2Fixture* other = fa->IsSensor() ? fb : fa;
    auto* area = reinterpret_cast<CollisionObject*>(sensor->GetBody()->GetUserData().pointer);
    auto* body = reinterpret_cast<CollisionObject*>(other->GetBody()->GetUserData().pointer);
    if (!area || !body || !area->is_area() || body->is_area()) return;
    // Freezing ends a body's sensor contacts; the areas go on counting it.
    auto* physics_body = static_cast<PhysicsBody*>(body);
    if (physics_body->frozen()) return;
    world_.queue_sensor_event(static_cast<Area*>(area), physics_body, delta);
}

}  // namespace engine
