#pragma once

#include "engine/core/Node.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

namespace engine {

// A node with a 2D transform relative to its parent (the nearest Node2D
// ancestor), a draw order and a tint that multiplies into its children.
class Node2D : public Node {
public:
    using Node::Node;
    std::string_view type_name() const override { return "Node2D"; }
    Node2D* as_node2d() override { return this; }

    Vec2 position() const { return position_; }
    virtual void set_position(Vec2 p) { position_ = p; }
    // Rotation in radians, positive clockwise on screen.
    float rotation() const { return rotation_; }
    virtual void set_rotation(float radians) { rotation_ = radians; }
    float rotation_degrees() const { return rad_to_deg(rotation_); }
    void set_rotation_degrees(float deg) { set_rotation(deg_to_rad(deg)); }
    Vec2 scale() const { return scale_; }
    virtual void set_scale(Vec2 s) { scale_ = s; }

    // World transform, composed through every Node2D ancestor.
    Vec2 global_position() const;
    void set_global_position(Vec2 p);
    float global_rotation() const;
    Vec2 global_scale() const;
    // Maps a point from this node's local space to world space and back.
    Vec2 to_global(Vec2 local) const;
    Vec2 to_local(Vec2 global) const;

    // The local pose to draw `alpha` (0..1) of the way from the start of the
    // last physics step to its end: the pose itself, unless the physics moved
    // the node in that step (see CollisionObject).
    virtual Vec2 drawn_position(float /*alpha*/) const { return position_; }
    virtual float drawn_rotation(float /*alpha*/) const { return rotation_; }
    // The world pose composed from the drawn poses of the node and its ancestors.
    Vec2 drawn_global_position(float alpha) const;
    float drawn_global_rotation(float alpha) const;
    Vec2 drawn_to_global(Vec2 local, float alpha) const;

    // Draw order: higher draws later (on top). Relative to the parent's unless
    // z_as_relative is false.
    int z_index() const { return z_index_; }
    void set_z_index(int z) { z_index_ = z; }
    bool z_as_relative() const { return z_as_relative_; }
    void set_z_as_relative(bool relative) { z_as_relative_ = relative; }
    int global_z_index() const;

    // Tint and opacity ("modulate"), multiplied down the tree.
    Color modulate() const { return modulate_; }
    void set_modulate(Color c) { modulate_ = c; }
    Color global_modulate() const;
    // A tint of the node's own drawing alone, not passed to its children.
    Color self_modulate() const { return self_modulate_; }
    void set_self_modulate(Color c) { self_modulate_ = c; }
    // The colour the node's own drawing is multiplied by: its global
    // modulate and its self modulate.
    Color draw_modulate() const;

    void apply_properties(const nlohmann::json& props) override;

    // Nearest Node2D ancestor, or nullptr.
    Node2D* parent_2d() const;

private:
    Vec2 position_;
    float rotation_ = 0;
    Vec2 scale_{1, 1};
    int z_index_ = 0;
    bool z_as_relative_ = true;
    Color modulate_;
    Color self_modulate_;
};

}  // namespace engine
