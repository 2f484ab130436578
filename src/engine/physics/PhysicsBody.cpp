/*
 * Keeps velocities, material and sleep state both in fields and in the Box2D body, so they can be
 * set before that body exists and outlive it. Getters for velocity and sleep ask the live body
 * first and fall back on the fields; setters write both. Changes that need motion call thaw()
 * first, because a frozen body is static to Box2D. Teleports and the custom integrator share one
 * registration with the world, which calls run_pre_step() at the start of a step for as long as
 * either is wanted.
 */
#include "engine/physics/PhysicsBody.h"

#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <nlohmann/json.hpp>

#include "engine/physics/PhysicsUnits.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

using namespace physics_units;

Vec2 PhysicsBody::linear_velocity() const {
    if (b2Body* b = b2body()) return from_b2(b->GetLinearVelocity());
    return linear_velocity_;
}

void PhysicsBody::set_linear_velocity(Vec2 v) {
    // Thawing must come before the write below: Box2D ignores a velocity set on a static body.
    // Zero needs no thaw, as a frozen body already reads 0.
    if (v != Vec2{}) thaw();
    linear_velocity_ = v;
    if (b2Body* b = b2body()) b->SetLinearVelocity(to_b2(v));
}

float PhysicsBody::angular_velocity() const {
    if (b2Body* b = b2body()) return b->GetAngularVelocity();
    return angular_velocity_;
}

void PhysicsBody::set_angular_velocity(float w) {
    if (w != 0) thaw();
    angular_velocity_ = w;
    if (b2Body* b = b2body()) b->SetAngularVelocity(w);
}

void PhysicsBody::set_friction(float f) {
    friction_ = f;
    b2Body* b = b2body();
    if (!b) return;
    for (b2Fixture* fx = b->GetFixtureList(); fx; fx = fx->GetNext()) fx->SetFriction(f);
    // A contact keeps the friction mixed when it was made, so the live ones are mixed again from
    // the new fixture values.
    for (b2ContactEdge* e = b->GetContactList(); e; e = e->next) e->contact->ResetFriction();
}

void PhysicsBody::set_bounce(float r) {
    bounce_ = r;
    b2Body* b = b2body();
    if (!b) return;
    // Box2D mixes restitution when a contact begins: reset the live ones.
    for (b2Fixture* fx = b->GetFixtureList(); fx; fx = fx->GetNext()) fx->SetRestitution(r);
    for (b2ContactEdge* e = b->GetContactList(); e; e = e->next) e->contact->ResetRestitution();
}

bool PhysicsBody::sleeping() const {
    if (frozen_) return true;
    if (b2Body* b = b2body()) return b->GetType() != b2_staticBody && !b->IsAwake();
    return sleeping_;
}

void PhysicsBody::set_sleeping(bool s) {
    // thaw() ends by waking the body, so it has to run before the flag is stored and passed on.
    if (!s) thaw();
    sleeping_ = s;
    if (b2Body* b = b2body()) b->SetAwake(!s);
}

void PhysicsBody::freeze() {
    b2Body* b = b2body();
    if (frozen_ || !b || !world() || body_type() != b2_dynamicBody) return;
    // Set first: the sensor contacts Box2D ends now are not reported.
    frozen_ = true;
    b->SetType(b2_staticBody);
}

void PhysicsBody::thaw() {
    if (!frozen_) return;
    frozen_ = false;
    b2Body* b = b2body();
    if (!b) return;
    // The areas count the body again from the sensor contacts Box2D finds in
    // the next step, which then report nothing new.
    if (world()) world()->forget_touches(this);
    // Box2D recomputes the mass data from the fixtures on a type change, so restore_after_thaw()
    // must follow this call.
    b->SetType(b2_dynamicBody);
    restore_after_thaw();
    b->SetAwake(true);
}

void PhysicsBody::request_teleport(Vec2 global_pos) {
    thaw();
    teleport_ = global_pos;
    update_registration();
}

void PhysicsBody::set_custom_integrator(bool on) {
    custom_integrator_ = on;
    update_registration();
}

void PhysicsBody::update_registration() {
    PhysicsWorld* w = world();
    if (!w) return;
    const bool want = custom_integrator_ || teleport_.has_value();
    // The world's list does not check for duplicates; this test keeps the body from being added
    // twice.
    if (want == registered_) return;
    registered_ = want;
    w->set_pre_step(this, want);
}

void PhysicsBody::run_pre_step(double dt) {
    if (teleport_) {
        const Vec2 target = *teleport_;
        // Cleared before integrate_forces() runs, so a teleport requested there survives for the
        // next step and keeps the registration below.
        teleport_.reset();
        if (b2Body* b = b2body()) {
            b->SetTransform(to_b2(target), b->GetAngle());
            b->SetAwake(true);
            sync_from_body();
            forget_motion();
        }
    }
    if (custom_integrator_) integrate_forces(dt);
    // integrate_forces() may already have ended the registration or left the world; registered_ is
    // then false and world() is not touched.
    if (!custom_integrator_ && !teleport_ && registered_) {
        registered_ = false;
        world()->set_pre_step(this, false);
    }
}

void PhysicsBody::configure_body() {
    b2Body* b = b2body();
    if (b->GetType() != b2_staticBody) {
        b->SetLinearVelocity(to_b2(linear_velocity_));
        b->SetAngularVelocity(angular_velocity_);
        if (sleeping_) b->SetAwake(false);
    }
    // A new body is in no pre-step list yet. Clearing the flag makes update_registration() add it
    // again if a teleport or the integrator is waiting.
    registered_ = false;
    update_registration();
}

void PhysicsBody::release_body() {
    // Keep the last state for a later re-entry; the body is made afresh.
    frozen_ = false;
    b2Body* b = b2body();
    linear_velocity_ = from_b2(b->GetLinearVelocity());
    angular_velocity_ = b->GetAngularVelocity();
    registered_ = false;
}

void PhysicsBody::apply_properties(const nlohmann::json& props) {
    CollisionObject::apply_properties(props);
    if (auto it = props.find("linear_velocity"); it != props.end())
        set_linear_velocity({(*it)[0].get<float>(), (*it)[1].get<float>()});
    if (auto it = props.find("angular_velocity"); it != props.end())
        set_angular_velocity(deg_to_rad(it->get<float>()));
    if (auto it = props.find("friction"); it != props.end()) set_friction(it->get<float>());
    if (auto it = props.find("bounce"); it != props.end()) set_bounce(it->get<float>());
    // Sleep comes last because a non-zero velocity wakes a Box2D body and would undo it.
    if (auto it = props.find("sleeping"); it != props.end()) set_sleeping(it->get<bool>());
}

}  // namespace engine
