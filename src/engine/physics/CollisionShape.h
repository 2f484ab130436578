#pragma once

#include <vector>

#include "engine/core/Node2D.h"
#include "engine/physics/Shape2D.h"

class b2Fixture;

namespace engine {

class CollisionObject;

// Gives its parent body or area a shape. A direct child of a RigidBody,
// StaticBody, KinematicBody or Area; several per parent are allowed. Its
// position, rotation and scale place the shape in the parent's space, and any
// change to them or to the geometry rebuilds the fixtures at once.
class CollisionShape : public Node2D {
public:
    using Node2D::Node2D;
    ~CollisionShape() override;
    std::string_view type_name() const override { return "CollisionShape"; }

    const Shape2D& shape() const { return shape_; }
    void set_shape(Shape2D shape);
    // Convenience edits of the geometry (px).
    void set_radius(float radius);
    void set_size(Vec2 size);
    // Half the rectangle's size.
    Vec2 extents() const { return shape_.size * 0.5f; }
    void set_extents(Vec2 half_size);
    void set_points(std::vector<Vec2> points);

    // A disabled shape has no fixtures.
    bool disabled() const { return disabled_; }
    void set_disabled(bool disabled);

    void set_position(Vec2 p) override;
    void set_rotation(float radians) override;
    void set_scale(Vec2 s) override;

    CollisionObject* owner() const { return owner_; }
    const std::vector<b2Fixture*>& fixtures() const { return fixtures_; }

    void apply_properties(const nlohmann::json& props) override;
    void enter_tree() override;
    void exit_tree() override;

    // Used by CollisionObject: makes or drops the Box2D fixtures.
    void build_fixtures();
    void destroy_fixtures();
    void orphan() { owner_ = nullptr; }

private:
    void rebuild();

    Shape2D shape_;
    CollisionObject* owner_ = nullptr;
    std::vector<b2Fixture*> fixtures_;
    bool disabled_ = false;
};

}  // namespace engine
