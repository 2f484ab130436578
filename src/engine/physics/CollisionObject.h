#pragma once

#include <cstdint>
#include <vector>

#include <box2d/b2_body.h>

#include "engine/core/Node2D.h"

namespace engine {

class CollisionShape;
class PhysicsWorld;

// What bodies and areas share: one Box2D body made when the node enters the
// tree and destroyed when it leaves, the fixtures of its CollisionShape
// children, and the collision layer and mask bits (16 bits each). Two objects
// interact when layer(a) & mask(b) or layer(b) & mask(a) is non-zero.
class CollisionObject : public Node2D {
public:
    using Node2D::Node2D;
    ~CollisionObject() override;
    DrawnAs drawn_as() const override { return DrawnAs::Body; }

    std::uint32_t collision_layer() const { return layer_; }
    std::uint32_t collision_mask() const { return mask_; }
    // Changed at once, or after the current step's reports when called while
    // they are being delivered. Only the low 16 bits count.
    void set_collision_layer(std::uint32_t bits);
    void set_collision_mask(std::uint32_t bits);
    bool collision_layer_bit(int bit) const { return (layer_ >> bit) & 1u; }
    void set_collision_layer_bit(int bit, bool on);
    bool collision_mask_bit(int bit) const { return (mask_ >> bit) & 1u; }
    void set_collision_mask_bit(int bit, bool on);

    // Moves the Box2D body with the node while it is simulated.
    void set_position(Vec2 p) override;
    void set_rotation(float radians) override;
    void set_scale(Vec2 s) override;

    // Whether the node tree leads this object's pose: an animation moves the
    // object or one of its ancestors (a path follower above it carries it),
    // and the physics body follows in every step. Kinematic bodies follow by
    // velocity, so that they push what they meet instead of jumping through
    // it; areas are moved and look again at what they cover. Set by the
    // `animated` property, and on by itself below a PathFollower; other
    // kinds of object ignore it.
    bool animated() const { return animated_; }
    void set_animated(bool on);

    // Drawn between the pose it had at the start of the last physics step and
    // the one it has now, when that step moved it; a pose placed from outside
    // the step (a jump, a teleport) is drawn where it is, never smeared.
    Vec2 drawn_position(float alpha) const override;
    float drawn_rotation(float alpha) const override;
    // Used by the physics layer: the pose before step number `step` runs,
    // and a jump that the drawing must not smear.
    void remember_pose(std::uint64_t step) {
        from_position_ = position();
        from_rotation_ = rotation();
        from_step_ = step;
    }
    void forget_motion() {
        from_position_ = position();
        from_rotation_ = rotation();
    }

    const std::vector<CollisionShape*>& shapes() const { return shapes_; }
    // Whether this is an Area (trigger) rather than a PhysicsBody.
    virtual bool is_area() const { return false; }

    void apply_properties(const nlohmann::json& props) override;
    void enter_tree() override;
    void exit_tree() override;

    // Used by the physics layer.
    b2Body* b2body() const { return body_; }
    PhysicsWorld* world() const { return world_; }
    std::uint64_t serial() const { return serial_; }
    virtual float fixture_friction() const { return 0; }
    virtual float fixture_bounce() const { return 0; }
    void attach_shape(CollisionShape* shape);
    void detach_shape(CollisionShape* shape);
    // A shape was rebuilt (or added or removed).
    virtual void shapes_changed() {}
    // Applies the stored layer and mask bits to the fixtures.
    void apply_filter();
    // Writes the Box2D transform back into the node (after a step).
    void sync_from_body();
    // Nearest Node2D ancestor, cached while in the tree.
    Node2D* cached_parent_2d() const { return parent2d_; }
    // Brings the body to the node's pose by the end of this step (animated
    // objects, before Box2D steps).
    virtual void follow_node(double /*dt*/) {}

protected:
    virtual b2BodyType body_type() const = 0;
    // Whether this kind of object can follow an animated pose.
    virtual bool can_follow_node() const { return false; }
    // Called once the Box2D body exists, to hand it the stored properties.
    virtual void configure_body() {}
    // Called before the Box2D body is destroyed.
    virtual void release_body() {}
    // The filter bits changed and reached the fixtures.
    virtual void filter_changed() {}
    // The node's pose is about to be pushed into the body (it was set by hand).
    virtual void pose_set_by_hand() {}
    void push_transform();

private:
    b2Body* body_ = nullptr;
    PhysicsWorld* world_ = nullptr;
    Node2D* parent2d_ = nullptr;
    std::vector<CollisionShape*> shapes_;
    std::uint64_t serial_ = 0;
    Vec2 from_position_;
    float from_rotation_ = 0;
    std::uint64_t from_step_ = 0;  // the world step from_position_ was taken before
    std::uint32_t layer_ = 1;
    std::uint32_t mask_ = 1;
    bool leaving_ = false;
    bool animated_requested_ = false;
    bool animated_ = false;

    void update_animated();
};

}  // namespace engine
