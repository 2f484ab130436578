#pragma once

#include <vector>

#include "engine/core/Signal.h"
#include "engine/physics/CollisionObject.h"

namespace engine {

class PhysicsBody;

// A trigger area: reports rigid bodies entering and leaving its shapes, after
// the physics step in which it happened. With monitoring off it reports
// nothing; switching monitoring back on reports every body inside as newly
// entering (sleeping ones too, which are woken). Optionally replaces the
// gravity of the bodies whose centre lies inside it.
class Area : public CollisionObject {
public:
    using CollisionObject::CollisionObject;
    ~Area() override;
    std::string_view type_name() const override { return "Area"; }
    bool is_area() const override { return true; }

    Signal<PhysicsBody*> body_entered;
    Signal<PhysicsBody*> body_exited;

    bool monitoring() const { return monitoring_; }
    void set_monitoring(bool on);
    // Whether other areas' queries may see this area (kept for scene files;
    // areas do not detect one another).
    bool monitorable() const { return monitorable_; }
    void set_monitorable(bool on) { monitorable_ = on; }

    // Gravity of its own (px/s^2) for bodies whose centre is inside, in place
    // of the world's; among overlapping areas the highest priority wins
    // (ties: the area created first).
    bool gravity_override() const { return gravity_override_; }
    void set_gravity_override(bool on);
    Vec2 gravity() const { return gravity_; }
    void set_gravity(Vec2 g) { gravity_ = g; }
    int gravity_priority() const { return priority_; }
    void set_gravity_priority(int p) { priority_ = p; }

    // The bodies reported inside and not yet reported leaving.
    const std::vector<PhysicsBody*>& bodies_inside() const { return inside_; }
    bool has_body(const PhysicsBody* body) const;
    // Bodies whose shapes overlap this area's shapes now, by exact test, in
    // creation order (independent of monitoring).
    std::vector<PhysicsBody*> query_overlapping() const;
    // Whether a world point (px) lies inside one of the shapes.
    bool contains_point(Vec2 global) const;

    // Moving an area looks again at what it covers after the next step.
    void set_position(Vec2 p) override;
    void set_rotation(float radians) override;
    void follow_node(double dt) override;

    void apply_properties(const nlohmann::json& props) override;

    // Used by PhysicsWorld.
    struct Report {
        Area* area;
        PhysicsBody* body;
        bool entered;
    };
    void add_touch(PhysicsBody* body, int delta);
    int touch_count(const PhysicsBody* body) const;
    const std::vector<std::pair<PhysicsBody*, int>>& touches() const { return touches_; }
    // Bodies a rescan found are added to `wake`: the world wakes them once the
    // reports are delivered, so handlers still see whether they were asleep.
    void collect_reports(std::vector<Report>& out, std::vector<PhysicsBody*>& wake);
    void forget_body(const PhysicsBody* body);
    // Drops the body's sensor contacts but keeps it inside (a thawed body,
    // whose contacts Box2D finds again).
    void forget_touches(const PhysicsBody* body);
    void request_rescan() { rescan_ = true; }

protected:
    b2BodyType body_type() const override { return b2_staticBody; }
    bool can_follow_node() const override { return true; }
    void configure_body() override;
    void release_body() override;
    void shapes_changed() override { rescan_ = true; }
    void filter_changed() override { rescan_ = true; }

private:
    // Has Box2D look again at which contacts the area's fixtures may have.
    void refilter();

    std::vector<std::pair<PhysicsBody*, int>> touches_;  // touching sensor contacts
    std::vector<PhysicsBody*> touched_;                  // counts changed this step
    std::vector<PhysicsBody*> inside_;
    Vec2 gravity_{0, 980};
    int priority_ = 0;
    bool monitoring_ = true;
    bool monitorable_ = true;
    bool gravity_override_ = false;
    bool rescan_ = false;
    bool reenter_ = false;
    bool verify_ = false;
};

}  // namespace engine
