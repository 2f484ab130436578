/*
 * Keeps the body's dynamic settings in fields and mirrors them into the Box2D body when there is
 * one, so setters also work before it exists and configure_body() writes everything at once. Mass
 * and inertia both go through apply_mass(), which recomputes them from the current fixtures. The
 * constant force and torque are not applied here: the body registers with the world for as long as
 * either is non-zero.
 */
#include "engine/physics/RigidBody.h"

#include <box2d/b2_fixture.h>
#include <nlohmann/json.hpp>

#include "engine/physics/PhysicsUnits.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

using namespace physics_units;

void RigidBody::set_mass(float mass) {
    // Zero or a negative mass becomes 0.001. The field changes at once, so mass() returns the new
    // value even while the Box2D update is deferred.
    mass_ = mass > 0 ? mass : 1e-3f;
    if (world() && world()->delivering_reports())
        world()->defer(this, PhysicsWorld::Deferred::Mass);
    else
        apply_mass();
}

void RigidBody::set_inertia(float inertia) {
    // A negative value becomes 0, which hands the choice back to the shapes.
    inertia_ = inertia > 0 ? inertia : 0;
    if (world() && world()->delivering_reports())
        world()->defer(this, PhysicsWorld::Deferred::Mass);
    else
        apply_mass();
}

float RigidBody::effective_inertia() const {
    // Box2D reports inertia about the body's origin, so the parallel-axis term is taken off to get
    // it about the centre of mass: with mass 2, centre 3 away and a reported 20, the result is 20
    // - 2 * 9 = 2 before unit conversion.
    if (b2Body* b = b2body())
        return inertia_from_b2(b->GetInertia() -
                               b->GetMass() * b->GetLocalCenter().LengthSquared());
    // Without a body there are no fixtures to derive from, so this is 0 unless an inertia was set.
    return inertia_;
}

void RigidBody::apply_mass() {
    b2Body* b = b2body();
    if (!b) return;
    // The shapes' mass at unit density gives the centre and the inertia's
    // distribution; both are then scaled to the body's mass.
    float area = 0;
    b2Vec2 centre(0, 0);
    float inertia_origin = 0;
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
        b2MassData md;
        // At density 1 the mass equals the area, and md.I is about the body's origin, so the
        // results of several shapes can simply be added.
        f->GetShape()->ComputeMass(&md, 1.0f);
        area += md.mass;
        centre += md.mass * md.center;
        inertia_origin += md.I;
    }
    b2MassData data;
    data.mass = mass_;
    float inertia_centre = 0;
    if (area > 0) {
        centre *= 1.0f / area;
        // Moves the inertia to the common centre, then scales it from area to mass. With area 4,
        // inertia 10 and the centre 1 away, 10 - 4 * 1 = 6; for mass 2 that gives 6 * 2 / 4 = 3.
        inertia_centre = (inertia_origin - area * centre.LengthSquared()) * (mass_ / area);
    } else {
        centre.SetZero();
    }
    if (inertia_ > 0) inertia_centre = inertia_to_b2(inertia_);
    // Without area or an explicit inertia, the mass is treated as sitting one pixel from the
    // centre. Box2D gives a body with zero inertia no response to torque.
    if (inertia_centre <= 0) inertia_centre = mass_ * to_b2(1.0f) * to_b2(1.0f);
    data.center = centre;
    // SetMassData() expects inertia about the origin, so the offset goes back on: 3 + 2 * 1 = 5 in
    // the example above.
    data.I = inertia_centre + mass_ * centre.LengthSquared();
    b->SetMassData(&data);
}

void RigidBody::set_gravity_scale(float scale) {
    thaw();
    gravity_scale_ = scale;
    if (b2Body* b = b2body()) {
        b->SetGravityScale(scale);
        // Box2D does not integrate a sleeping body, so it would ignore the new scale until
        // something else woke it.
        b->SetAwake(true);
    }
}

void RigidBody::set_applied_force(Vec2 force) {
    // Clearing the force neither thaws nor wakes the body; only a non-zero one needs it to move.
    if (force != Vec2{}) thaw();
    applied_force_ = force;
    if (b2Body* b = b2body(); b && force != Vec2{}) b->SetAwake(true);
    update_force_registration();
}

void RigidBody::set_applied_torque(float torque) {
    if (torque != 0) thaw();
    applied_torque_ = torque;
    if (b2Body* b = b2body(); b && torque != 0) b->SetAwake(true);
    update_force_registration();
}

void RigidBody::update_force_registration() {
    PhysicsWorld* w = world();
    if (!w) return;
    const bool want = has_constant_force();
    // The world hears only about changes between some and none: going from one non-zero force to
    // another sends nothing, and clearing the force while a torque remains keeps the registration.
    if (want == force_registered_) return;
    force_registered_ = want;
    w->set_constant_force(this, want);
}

void RigidBody::set_linear_damp(float d) {
    linear_damp_ = d;
    if (b2Body* b = b2body()) b->SetLinearDamping(d);
}

void RigidBody::set_angular_damp(float d) {
    angular_damp_ = d;
    if (b2Body* b = b2body()) b->SetAngularDamping(d);
}

void RigidBody::set_can_sleep(bool can) {
    can_sleep_ = can;
    if (b2Body* b = b2body()) b->SetSleepingAllowed(can);
}

void RigidBody::set_bullet(bool on) {
    bullet_ = on;
    if (b2Body* b = b2body()) b->SetBullet(on);
}

void RigidBody::configure_body() {
    b2Body* b = b2body();
    b->SetGravityScale(gravity_scale_);
    b->SetLinearDamping(linear_damp_);
    b->SetAngularDamping(angular_damp_);
    b->SetSleepingAllowed(can_sleep_);
    b->SetBullet(bullet_);
    apply_mass();
    // With the flag left true, the next call would return early and a force set beforehand would
    // not be registered for this body.
    force_registered_ = false;
    update_force_registration();
    PhysicsBody::configure_body();
}

void RigidBody::restore_after_thaw() {
    // Box2D's type change reset the mass from the fixtures' density.
    b2Body* b = b2body();
    b->SetSleepingAllowed(can_sleep_);
    b->SetBullet(bullet_);
    apply_mass();
}

void RigidBody::release_body() {
    force_registered_ = false;
    PhysicsBody::release_body();
}

void RigidBody::shapes_changed() {
    // The centre and derived inertia are sums over the fixtures, so they are stale once the shapes
    // change.
    apply_mass();
    if (b2Body* b = b2body()) b->SetAwake(true);
}

void RigidBody::apply_properties(const nlohmann::json& props) {
    // Keys that are present go through the setters, so clamping and Box2D updates apply as they do
    // from code; absent keys keep their values.
    PhysicsBody::apply_properties(props);
    if (auto it = props.find("mass"); it != props.end()) set_mass(it->get<float>());
    if (auto it = props.find("inertia"); it != props.end()) set_inertia(it->get<float>());
    if (auto it = props.find("gravity_scale"); it != props.end())
        set_gravity_scale(it->get<float>());
    if (auto it = props.find("applied_force"); it != props.end())
        set_applied_force({(*it)[0].get<float>(), (*it)[1].get<float>()});
    if (auto it = props.find("applied_torque"); it != props.end())
        set_applied_torque(it->get<float>());
    if (auto it = props.find("linear_damp"); it != props.end()) set_linear_damp(it->get<float>());
    if (auto it = props.find("angular_damp"); it != props.end()) set_angular_damp(it->get<float>());
    if (auto it = props.find("can_sleep"); it != props.end()) set_can_sleep(it->get<bool>());
    if (auto it = props.find("bullet"); it != props.end()) set_bullet(it->get<bool>());
}

}  // namespace engine
