#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Node2D.h"

namespace engine {

// A curve in the node's local space: a polyline through its points (px), open
// or closed (the last point joins the first). Lengths are baked when the
// points change. PathFollower children ride along it.
class Path : public Node2D {
public:
    using Node2D::Node2D;
    std::string_view type_name() const override { return "Path"; }

    const std::vector<Vec2>& points() const { return points_; }
    void set_points(std::vector<Vec2> points);
    void add_point(Vec2 p);
    bool closed() const { return closed_; }
    void set_closed(bool closed);

    // Total length in px (the closing segment included when closed).
    float length() const { return cumulative_.empty() ? 0.0f : cumulative_.back(); }
    // Point (local px) at a distance along the curve; closed curves wrap the
    // distance around, open ones clamp it to the ends.
    Vec2 point_at(float distance) const;
    // Direction of travel at a distance, in radians (positive clockwise on screen).
    float angle_at(float distance) const;

    void apply_properties(const nlohmann::json& props) override;

private:
    void bake();
    // Index of the segment holding `distance` (already wrapped or clamped).
    std::size_t segment_at(float distance) const;
    float normalise(float distance) const;
    Vec2 segment_end(std::size_t segment) const;

    std::vector<Vec2> points_;
    bool closed_ = false;
    // cumulative_[i]: length from the first point to the end of segment i.
    std::vector<float> cumulative_;
};

}  // namespace engine
