#pragma once

#include <vector>

#include "engine/core/Node2D.h"

namespace engine {

// A polyline in the node's local space (track outlines, rails). Props:
// "points" [[x, y], ...] in pixels, "width" in pixels, "color", "closed"
// (joins the last point back to the first).
class Line2D : public Node2D {
public:
    using Node2D::Node2D;
    std::string_view type_name() const override { return "Line2D"; }
    DrawnAs drawn_as() const override { return DrawnAs::Line; }

    const std::vector<Vec2>& points() const { return points_; }
    void set_points(std::vector<Vec2> points) { points_ = std::move(points); }
    float width() const { return width_; }  // pixels
    void set_width(float w) { width_ = w; }
    Color color() const { return color_; }
    void set_color(Color c) { color_ = c; }
    bool closed() const { return closed_; }
    void set_closed(bool c) { closed_ = c; }

    void apply_properties(const nlohmann::json& props) override;

private:
    std::vector<Vec2> points_;
    float width_ = 2;
    Color color_ = colors::kWhite;
    bool closed_ = false;
};

}  // namespace engine
