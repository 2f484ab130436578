#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/physics/Area.h"
#include "engine/physics/PhysicsTuning.h"

class b2Body;
class b2World;

namespace engine {

class CollisionObject;
class PhysicsBody;
class PhysicsCallbacks;
class RigidBody;

// The physics world of a scene tree, over Box2D. World units are pixels, y
// down; default gravity (0, 980) px/s^2; stepped at 60 Hz by the tree, each
// step split into Box2D substeps (engine/physics/PhysicsTuning.h). One step:
//   0. the moving bodies' poses kept, to draw them between this step's start
//      and its end;
//   1. animated bodies and areas brought to their node's pose; teleports and
//      integrate_forces() of the bodies that asked for them, constant forces,
//      area gravity; bodies closing fast marked for sweeping;
//   2. the Box2D substeps;
//   3. node transforms updated from the moving bodies (not the animated ones:
//      their node leads);
//   4. area reports delivered (body_entered / body_exited);
//   5. mass and collision-bit changes made during the reports applied.
// Box2D is never changed inside its own callbacks. Same inputs, same results.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void step(double dt);
    std::uint64_t step_count() const { return steps_; }

    // px/s^2.
    Vec2 gravity() const { return gravity_; }
    void set_gravity(Vec2 g);
    // Box2D substeps per step and solver iterations.
    int substeps() const { return substeps_; }
    void set_substeps(int n) { substeps_ = n < 1 ? 1 : n; }
    int velocity_iterations() const { return velocity_iterations_; }
    int position_iterations() const { return position_iterations_; }
    void set_iterations(int velocity, int position) {
        velocity_iterations_ = velocity;
        position_iterations_ = position;
    }
    // px/s: a dynamic body closing on another one faster than this at the
    // start of a step is swept against dynamic bodies in that step, as if it
    // were a bullet; 0 = only the bodies marked as bullets.
    float bullet_speed() const { return bullet_speed_; }
    void set_bullet_speed(float px_per_s) { bullet_speed_ = px_per_s > 0 ? px_per_s : 0; }

    // True while area reports are being delivered.
    bool delivering_reports() const { return delivering_; }
    // A hash of the position, rotation and velocities of every moving body, in
    // creation order (for determinism checks).
    std::uint64_t transform_hash() const;
    std::size_t body_count() const { return objects_.size(); }
    // The dynamic bodies (frozen ones too), in creation order.
    const std::vector<RigidBody*>& rigid_bodies() const { return dynamic_; }
    // Thaws every frozen body.
    void thaw_all();

    // Used by the physics nodes.
    b2World& b2world() { return *world_; }
    // A static body at the origin with no shapes, for pinning bodies to the world.
    b2Body* ground_body();
    std::uint64_t add_object(CollisionObject* object);
    void remove_object(CollisionObject* object);
    void set_pre_step(PhysicsBody* body, bool on);
    void set_constant_force(RigidBody* body, bool on);
    void set_gravity_area(Area* area, bool on);
    void set_animated(CollisionObject* object, bool on);
    enum class Deferred { Mass, Filter };
    void defer(CollisionObject* object, Deferred what);
    void queue_sensor_event(Area* area, PhysicsBody* body, int delta);
    // Every area drops `body`'s sensor contacts (it keeps it inside).
    void forget_touches(const PhysicsBody* body);

private:
    void deliver_reports();
    void apply_area_gravity();
    void mark_fast_bodies();

    std::unique_ptr<b2World> world_;
    std::unique_ptr<PhysicsCallbacks> callbacks_;
    b2Body* ground_ = nullptr;
    Vec2 gravity_{0, 980};
    int substeps_ = physics_tuning::kSubsteps;
    int velocity_iterations_ = physics_tuning::kVelocityIterations;
    int position_iterations_ = physics_tuning::kPositionIterations;
    float bullet_speed_ = physics_tuning::kDefaultBulletSpeed;
    std::uint64_t steps_ = 0;
    std::uint64_t next_serial_ = 1;
    bool delivering_ = false;

    struct SensorEvent {
        Area* area;
        PhysicsBody* body;
        int delta;
    };
    struct DeferredChange {
        CollisionObject* object;
        Deferred what;
    };
    std::vector<CollisionObject*> objects_;  // creation order
    std::vector<PhysicsBody*> moving_;       // dynamic and kinematic bodies
    std::vector<RigidBody*> dynamic_;        // the dynamic ones
    std::vector<Area*> areas_;
    std::vector<CollisionObject*> animated_;
    std::vector<PhysicsBody*> pre_step_;
    std::vector<RigidBody*> forced_;
    std::vector<Area*> gravity_areas_;
    std::vector<SensorEvent> events_;
    std::vector<Area::Report> reports_;
    std::vector<PhysicsBody*> wake_;  // found by area rescans, woken after the reports
    std::vector<DeferredChange> deferred_;
};

}  // namespace engine
