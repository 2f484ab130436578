#pragma once

#include <vector>

#include "engine/core/Node2D.h"

namespace engine {

// A filled polygon in the node's local space (track walls, the map's
// panels). Props: "points" [[x, y], ...] in pixels, "color".
class Polygon2D : public Node2D {
public:
    using Node2D::Node2D;
    std::string_view type_name() const override { return "Polygon2D"; }
    DrawnAs drawn_as() const override { return DrawnAs::Polygon; }

    const std::vector<Vec2>& points() const { return points_; }
    void set_points(std::vector<Vec2> points) { points_ = std::move(points); }
    Color color() const { return color_; }
    void set_color(Color c) { color_ = c; }

    void apply_properties(const nlohmann::json& props) override;

private:
    std::vector<Vec2> points_;
    Color color_ = colors::kWhite;
};

}  // namespace engine
