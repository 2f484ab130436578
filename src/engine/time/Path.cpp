/*
 * Measures a polyline and answers where a point lies, and which way it faces, at a distance along
 * it. Each change of the points or of the closed flag ends in bake(), which rebuilds the running
 * lengths and then refreshes the follower children. Queries first bring the distance into range,
 * then search those lengths for the segment.
 */
#include "engine/time/Path.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/time/PathFollower.h"

namespace engine {

void Path::set_points(std::vector<Vec2> points) {
    points_ = std::move(points);
    bake();
}

void Path::add_point(Vec2 p) {
    points_.push_back(p);
    bake();
}

void Path::set_closed(bool closed) {
    closed_ = closed;
    bake();
}

void Path::bake() {
    cumulative_.clear();
    // Open points (0,0), (100,0), (100,50) give running lengths 100 and 150; closing them adds a
    // third segment back to the start. Below two points there is no segment and the length is 0.
    const std::size_t segments =
        points_.size() < 2 ? 0 : (closed_ ? points_.size() : points_.size() - 1);
    float total = 0;
    for (std::size_t i = 0; i < segments; ++i) {
        total += points_[i].distance_to(segment_end(i));
        cumulative_.push_back(total);
    }
    // Followers keep their offset in px and move with the new shape.
    for (const auto& c : children())
        if (auto* f = dynamic_cast<PathFollower*>(c.get())) f->refresh();
}

Vec2 Path::segment_end(std::size_t segment) const {
    return points_[(segment + 1) % points_.size()];
}

float Path::normalise(float distance) const {
    const float len = length();
    if (len <= 0) return 0;
    if (closed_) {
        // fmod keeps the sign of its input, so on a length of 150 a distance of -10 stays -10 and
        // is then lifted to 140.
        distance = std::fmod(distance, len);
        if (distance < 0) distance += len;
        return distance;
    }
    return std::clamp(distance, 0.0f, len);
}

// Needs at least one baked segment. A distance exactly on a joint belongs to the segment that ends
// there.
std::size_t Path::segment_at(float distance) const {
    // First segment whose end lies at or beyond the distance.
    auto it = std::lower_bound(cumulative_.begin(), cumulative_.end(), distance);
    if (it == cumulative_.end()) --it;
    return static_cast<std::size_t>(it - cumulative_.begin());
}

Vec2 Path::point_at(float distance) const {
    if (points_.empty()) return {};
    if (cumulative_.empty() || length() <= 0) return points_.front();
    distance = normalise(distance);
    const std::size_t s = segment_at(distance);
    const float seg_start = s == 0 ? 0.0f : cumulative_[s - 1];
    // With running lengths 100 and 150, distance 120 falls in segment 1, which starts at 100 and
    // is 50 long, so the point lies 0.4 of the way along it.
    const float seg_len = cumulative_[s] - seg_start;
    const Vec2 a = points_[s];
    const Vec2 b = segment_end(s);
    if (seg_len <= 0) return a;
    return Vec2::lerp(a, b, std::clamp((distance - seg_start) / seg_len, 0.0f, 1.0f));
}

float Path::angle_at(float distance) const {
    if (cumulative_.empty() || length() <= 0) return 0;
    std::size_t s = segment_at(normalise(distance));
    // Skip zero-length segments (repeated points) to find a direction.
    for (std::size_t tries = 0; tries < cumulative_.size(); ++tries) {
        const Vec2 d = segment_end(s) - points_[s];
        if (d.length_squared() > 0) return std::atan2(d.y, d.x);
        s = (s + 1) % cumulative_.size();
    }
    return 0;
}

void Path::apply_properties(const nlohmann::json& props) {
    Node2D::apply_properties(props);
    if (auto it = props.find("closed"); it != props.end()) closed_ = it->get<bool>();
    if (auto it = props.find("points"); it != props.end()) {
        // Read into a separate list, so a malformed point that throws leaves points_ as it was.
        std::vector<Vec2> pts;
        for (const auto& p : *it) pts.push_back({p.at(0).get<float>(), p.at(1).get<float>()});
        points_ = std::move(pts);
    }
    bake();
}

}  // namespace engine
