#pragma once

#include "engine/core/Node2D.h"
#include "engine/math/Rect2.h"

namespace engine {

// The view onto the world: its global position is the centre of the view
// (world units), and it shows kViewSize world units divided by zoom. The
// renderer draws through the current camera of the tree. Props: "zoom",
// "current".
class Camera2D : public Node2D {
public:
    // World units shown at zoom 1 (the game's design resolution).
    static constexpr Vec2 kViewSize{1920, 1080};

    using Node2D::Node2D;
    std::string_view type_name() const override { return "Camera2D"; }

    // Magnification: 2 shows half the width and height.
    float zoom() const { return zoom_; }
    void set_zoom(float z) { zoom_ = z > 0 ? z : 1; }

    bool current() const { return current_; }
    // Making a camera current clears the flag of every other camera in the
    // same tree (the tree being this node's topmost ancestor).
    void set_current(bool current);
    // The first current camera under `top`, depth first, or nullptr.
    static Camera2D* find_current(const Node& top);

    // The world rectangle in view.
    Rect2 visible_rect() const;
    // Between world units and view pixels (0..1920, 0..1080 at any zoom).
    Vec2 world_to_view(Vec2 world) const;
    Vec2 view_to_world(Vec2 view) const;

    void apply_properties(const nlohmann::json& props) override;

private:
    float zoom_ = 1;
    bool current_ = false;
};

}  // namespace engine
