/*
 * Composes 2D poses, draw order and tints through the chain of Node2D ancestors, and reads a
 * node's own values from scene JSON. No world value is cached: a query walks up the parents again,
 * so a change to an ancestor shows in the next call. Points go up by scale, then rotation, then
 * position, and come back down by the reverse steps. The drawn variants climb the same way with
 * the poses for a given alpha.
 */
#include "engine/core/Node2D.h"

#include <optional>

#include <nlohmann/json.hpp>

namespace engine {
namespace {
// Throws when the value is not an array of at least two numbers; further elements are ignored.
Vec2 read_vec2(const nlohmann::json& j) {
    return {j.at(0).get<float>(), j.at(1).get<float>()};
}

// A colour property: "ff8000", "#ff800080" or [r, g, b(, a)]; nullopt otherwise.
std::optional<Color> read_color(const nlohmann::json& j) {
    if (j.is_string()) return Color::from_hex(j.get<std::string>());
    if (j.is_array() && j.size() >= 3)
        return Color{j[0].get<float>(), j[1].get<float>(), j[2].get<float>(),
                     j.size() > 3 ? j[3].get<float>() : 1.0f};
    return std::nullopt;
}
}  // namespace

Node2D* Node2D::parent_2d() const {
    // Plain nodes in between are skipped, so they do not break the chain of transforms.
    for (Node* n = parent(); n; n = n->parent())
        if (auto* n2d = dynamic_cast<Node2D*>(n)) return n2d;
    return nullptr;
}

Vec2 Node2D::to_global(Vec2 local) const {
    // This gives a point in the parent's space: with scale 2, no rotation and position (10, 0),
    // local (3, 0) becomes (16, 0).
    Vec2 p = (local * scale_).rotated(rotation_) + position_;
    if (const Node2D* parent = parent_2d()) return parent->to_global(p);
    return p;
}

Vec2 Node2D::to_local(Vec2 global) const {
    const Node2D* parent = parent_2d();
    // Ancestors are undone first, because position_ is measured in the parent's space.
    const Vec2 in_parent = parent ? parent->to_local(global) : global;
    const Vec2 unrotated = (in_parent - position_).rotated(-rotation_);
    // An axis scaled to zero has no inverse, so it yields 0 rather than a division by zero.
    return {scale_.x != 0 ? unrotated.x / scale_.x : 0, scale_.y != 0 ? unrotated.y / scale_.y : 0};
}

Vec2 Node2D::global_position() const {
    const Node2D* parent = parent_2d();
    return parent ? parent->to_global(position_) : position_;
}

Vec2 Node2D::drawn_to_global(Vec2 local, float alpha) const {
    // Scale has no drawn variant, so the current one applies at any alpha.
    const Vec2 p = (local * scale_).rotated(drawn_rotation(alpha)) + drawn_position(alpha);
    if (const Node2D* parent = parent_2d()) return parent->drawn_to_global(p, alpha);
    return p;
}

Vec2 Node2D::drawn_global_position(float alpha) const {
    const Node2D* parent = parent_2d();
    return parent ? parent->drawn_to_global(drawn_position(alpha), alpha) : drawn_position(alpha);
}

float Node2D::drawn_global_rotation(float alpha) const {
    const Node2D* parent = parent_2d();
    return parent ? parent->drawn_global_rotation(alpha) + drawn_rotation(alpha)
                  : drawn_rotation(alpha);
}

void Node2D::set_global_position(Vec2 p) {
    const Node2D* parent = parent_2d();
    // Goes through the virtual setter, so a subclass that overrides it sees this move too.
    set_position(parent ? parent->to_local(p) : p);
}

float Node2D::global_rotation() const {
    const Node2D* parent = parent_2d();
    return parent ? parent->global_rotation() + rotation_ : rotation_;
}

Vec2 Node2D::global_scale() const {
    const Node2D* parent = parent_2d();
    return parent ? parent->global_scale() * scale_ : scale_;
}

int Node2D::global_z_index() const {
    // An absolute node ends the climb for its descendants too: a relative child with 2 under an
    // absolute 5 gets 7, whatever lies above.
    if (!z_as_relative_) return z_index_;
    const Node2D* parent = parent_2d();
    return parent ? parent->global_z_index() + z_index_ : z_index_;
}

Color Node2D::draw_modulate() const {
    const Color g = global_modulate();
    const Color s = self_modulate_;
    return {g.r * s.r, g.g * s.g, g.b * s.b, g.a * s.a};
}

Color Node2D::global_modulate() const {
    Color c = modulate_;
    // Only modulate_ is gathered here; an ancestor's self_modulate_ must stay out of its
    // children's tint.
    for (const Node2D* p = parent_2d(); p; p = p->parent_2d()) {
        const Color m = p->modulate_;
        c = {c.r * m.r, c.g * m.g, c.b * m.b, c.a * m.a};
    }
    return c;
}

void Node2D::apply_properties(const nlohmann::json& props) {
    Node::apply_properties(props);
    // An absent key leaves the current value as it is.
    if (auto it = props.find("position"); it != props.end()) set_position(read_vec2(*it));
    if (auto it = props.find("rotation"); it != props.end()) set_rotation_degrees(it->get<float>());
    if (auto it = props.find("scale"); it != props.end()) {
        // A single number scales both axes: 2 means (2, 2).
        if (it->is_number())
            set_scale({it->get<float>(), it->get<float>()});
        else
            set_scale(read_vec2(*it));
    }
    if (auto it = props.find("z_index"); it != props.end()) set_z_index(it->get<int>());
    if (auto it = props.find("z_as_relative"); it != props.end())
        set_z_as_relative(it->get<bool>());
    // A value that read_color turns down leaves the tint unchanged.
    if (auto it = props.find("modulate"); it != props.end())
        if (auto c = read_color(*it)) set_modulate(*c);
    if (auto it = props.find("self_modulate"); it != props.end())
        if (auto c = read_color(*it)) set_self_modulate(*c);
}

}  // namespace engine
