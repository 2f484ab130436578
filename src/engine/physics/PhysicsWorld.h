#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/physics/Area.h"

class b2World;

namespace engine {

class CollisionObject;
class PhysicsBody;
class PhysicsCallbacks;
class RigidBody;

// The physics world of a scene tree, over Box2D. World units are pixels, y
// down; default gravity (0, 980) px/s^2; stepped at 60 Hz by the tree, each
// step split into Box2D substeps. One step:
//   1. teleports and integrate_forces() of the bodies that asked for them,
//      constant forces, area gravity;
//   2. the Box2D substeps;
//   3. node transforms updated from the moving bodies;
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
    // Box2D substeps per step (default 2) and solver iterations.
    int substeps() const { return substeps_; }
    void set_substeps(int n) { substeps_ = n < 1 ? 1 : n; }
    void set_iterations(int velocity, int position) {
        velocity_iterations_ = velocity;
        position_iterations_ = position;
    }

    // True while area reports are being delivered.
    bool delivering_reports() const { return delivering_; }
    // A hash of the position, rotation and velocities of every moving body, in
    // creation order (for determinism checks).
    std::uint64_t transform_hash() const;
    std::size_t body_count() const { return objects_.size(); }

    // Used by the physics nodes.
    b2World& b2world() { return *world_; }
    std::uint64_t add_object(CollisionObject* object);
    void remove_object(CollisionObject* object);
    void set_pre_step(PhysicsBody* body, bool on);
    void set_constant_force(RigidBody* body, bool on);
    void set_gravity_area(Area* area, bool on);
    enum class Deferred { Mass, Filter };
    void defer(CollisionObject* object, Deferred what);
    void queue_sensor_event(Area* area, PhysicsBody* body, int delta);

private:
    void deliver_reports();
    void apply_area_gravity();

    std::unique_ptr<b2World> world_;
    std::unique_ptr<PhysicsCallbacks> callbacks_;
    Vec2 gravity_{0, 980};
    int substeps_ = 2;
    int velocity_iterations_ = 8;
    int position_iterations_ = 3;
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
    std::vector<Area*> areas_;
    std::vector<PhysicsBody*> pre_step_;
    std::vector<RigidBody*> forced_;
    std::vector<Area*> gravity_areas_;
    std::vector<SensorEvent> events_;
    std::vector<Area::Report> reports_;
    std::vector<PhysicsBody*> wake_;  // found by area rescans, woken after the reports
    std::vector<DeferredChange> deferred_;
};

}  // namespace engine
