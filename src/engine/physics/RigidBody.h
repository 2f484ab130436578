#pragma once

#include "engine/physics/PhysicsBody.h"

namespace engine {

// A dynamic body moved by the simulation: gravity, forces, collisions.
// Mass is a plain number; the moment of inertia is either set explicitly or
// derived from the shapes for that mass.
class RigidBody : public PhysicsBody {
public:
    using PhysicsBody::PhysicsBody;
    std::string_view type_name() const override { return "RigidBody"; }

    float mass() const { return mass_; }
    // Deferred to after the current step's reports while they are delivered.
    void set_mass(float mass);
    // Moment of inertia about the centre of mass (mass * px^2); 0 = from shapes.
    float inertia() const { return inertia_; }
    void set_inertia(float inertia);
    // The inertia in force now (explicit or from shapes).
    float effective_inertia() const;

    // Multiplies the gravity acting on the body (world or area gravity).
    float gravity_scale() const { return gravity_scale_; }
    void set_gravity_scale(float scale);

    // A force (mass * px/s^2) and torque (mass * px^2/s^2) applied in every
    // step until changed.
    Vec2 applied_force() const { return applied_force_; }
    void set_applied_force(Vec2 force);
    float applied_torque() const { return applied_torque_; }
    void set_applied_torque(float torque);

    // Box2D damping rates, 1/s.
    float linear_damp() const { return linear_damp_; }
    void set_linear_damp(float d);
    float angular_damp() const { return angular_damp_; }
    void set_angular_damp(float d);

    bool can_sleep() const { return can_sleep_; }
    void set_can_sleep(bool can);
    // Continuous collision against other dynamic bodies too.
    bool bullet() const { return bullet_; }
    void set_bullet(bool on);

    void apply_properties(const nlohmann::json& props) override;

    // Used by the physics layer.
    void apply_mass();
    bool has_constant_force() const { return applied_force_ != Vec2{} || applied_torque_ != 0; }
    // Step on which an area's gravity last claimed this body.
    std::uint64_t gravity_claim_step = 0;

protected:
    b2BodyType body_type() const override { return b2_dynamicBody; }
    void configure_body() override;
    void release_body() override;
    void shapes_changed() override;
    void restore_after_thaw() override;

private:
    void update_force_registration();

    float mass_ = 1;
    float inertia_ = 0;
    float gravity_scale_ = 1;
    Vec2 applied_force_;
    float applied_torque_ = 0;
    float linear_damp_ = 0;
    float angular_damp_ = 0;
    bool can_sleep_ = true;
    bool bullet_ = false;
    bool force_registered_ = false;
};

}  // namespace engine
