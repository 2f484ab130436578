#pragma once

#include <optional>

#include "engine/physics/CollisionObject.h"

namespace engine {

// A body that takes part in collisions: the base of RigidBody, StaticBody and
// KinematicBody. Position and rotation are read from the simulation after every
// step; setting them moves the body at once (use it to place a body, and
// request_teleport() to move a body that is already running).
class PhysicsBody : public CollisionObject {
public:
    using CollisionObject::CollisionObject;

    // px/s, y down.
    Vec2 linear_velocity() const;
    void set_linear_velocity(Vec2 v);
    // rad/s, positive clockwise on screen.
    float angular_velocity() const;
    void set_angular_velocity(float w);

    // The body's physics material. Changes reach existing contacts at once.
    float friction() const { return friction_; }
    void set_friction(float f);
    float bounce() const { return bounce_; }
    void set_bounce(float b);

    // Asleep: at rest and left out of the simulation until something wakes it.
    // A frozen body is asleep too.
    bool sleeping() const;
    void set_sleeping(bool sleeping);

    // Frozen: a dynamic body at rest held still as if it were a wall until it
    // is thawed. Box2D sees a static body: no solver, no continuous collision,
    // no broad-phase moves, no contacts with other walls, so a resting pile
    // costs next to nothing; it still stops whatever lands on it. Areas keep
    // counting it as inside (freezing and thawing report nothing), and a scan
    // of an area finds it as it finds a resting body. Its velocities read 0.
    // Setting a velocity (other than 0), a pose, a teleport, an applied force
    // or waking it thaws it first; its mass, bits and settings are kept.
    bool frozen() const { return frozen_; }
    // Only a dynamic body in a world freezes.
    void freeze();
    void thaw();

    // Moves the body's origin to `global_pos` (px) in its own next physics
    // step, before integration; rotation and velocities stay as they are. When
    // several requests come before that step, the last one wins.
    void request_teleport(Vec2 global_pos);
    bool teleport_pending() const { return teleport_.has_value(); }

    // Opt in to integrate_forces(), called in every physics step before the
    // body is integrated; there the body may set its own position and velocities.
    void set_custom_integrator(bool on);
    bool custom_integrator() const { return custom_integrator_; }
    virtual void integrate_forces(double /*dt*/) {}

    float fixture_friction() const override { return friction_; }
    float fixture_bounce() const override { return bounce_; }
    void apply_properties(const nlohmann::json& props) override;

    // Used by PhysicsWorld at the start of a step.
    void run_pre_step(double dt);

protected:
    void configure_body() override;
    void release_body() override;
    void pose_set_by_hand() override { thaw(); }
    // The Box2D body became dynamic again: restore what its type change reset.
    virtual void restore_after_thaw() {}

private:
    void update_registration();

    Vec2 linear_velocity_;
    float angular_velocity_ = 0;
    float friction_ = 1;
    float bounce_ = 0;
    bool sleeping_ = false;
    bool frozen_ = false;
    bool custom_integrator_ = false;
    bool registered_ = false;
    std::optional<Vec2> teleport_;
};

}  // namespace engine
