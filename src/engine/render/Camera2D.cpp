/*
 * Keeps the current flag exclusive when a camera claims it, finds the flagged camera by walking
 * the tree, and converts between world units and view pixels.
 */
#include "engine/render/Camera2D.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {
void clear_current(Node& node, const Camera2D* keep) {
    // Clearing passes false to set_current(), which starts no further walk, so the recursion stays
    // bounded.
    if (auto* cam = dynamic_cast<Camera2D*>(&node); cam && cam != keep && cam->current())
        cam->set_current(false);
    for (const auto& c : node.children()) clear_current(*c, keep);
}

Camera2D* first_current(const Node& node) {
    for (const auto& c : node.children()) {
        if (auto* cam = dynamic_cast<Camera2D*>(c.get()); cam && cam->current()) return cam;
        if (auto* cam = first_current(*c)) return cam;
    }
    return nullptr;
}
}  // namespace

void Camera2D::set_current(bool current) {
    current_ = current;
    if (current) clear_current(*top(), this);
}

Camera2D* Camera2D::find_current(const Node& top) {
    // first_current() looks only at descendants, so the top node is tested here first.
    if (auto* cam = dynamic_cast<const Camera2D*>(&top); cam && cam->current())
        return const_cast<Camera2D*>(cam);
    return first_current(top);
}

Rect2 Camera2D::visible_rect() const {
    // At zoom 2 the view covers 960 by 540 world units.
    const Vec2 size = kViewSize / zoom_;
    return {global_position() - size * 0.5f, size};
}

Vec2 Camera2D::world_to_view(Vec2 world) const {
    // With the camera at (100, 50) and zoom 2, world (110, 50) lands on (980, 540).
    return (world - global_position()) * zoom_ + kViewSize * 0.5f;
}

Vec2 Camera2D::view_to_world(Vec2 view) const {
    // The division is sound because set_zoom() replaces zero and negative values with 1.
    return (view - kViewSize * 0.5f) / zoom_ + global_position();
}

void Camera2D::apply_properties(const nlohmann::json& props) {
    Node2D::apply_properties(props);
    if (auto it = props.find("zoom"); it != props.end()) set_zoom(it->get<float>());
    if (auto it = props.find("current"); it != props.end()) set_current(it->get<bool>());
}

}  // namespace engine
