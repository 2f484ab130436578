/*
 * Keeps a node placed on its parent path at a stored pixel offset. Setters reduce the offset to
 * the path's length and then copy point and angle into the node's transform. A fraction set while
 * the path has no length is held back until refresh() can turn it into pixels.
 */
#include "engine/time/PathFollower.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/time/Path.h"

namespace engine {

Path* PathFollower::path() const {
    return dynamic_cast<Path*>(parent());
}

void PathFollower::set_offset(float offset) {
    const Path* p = path();
    const float len = p ? p->length() : 0.0f;
    // Without a usable length the offset is stored as given; a later refresh() wraps or clamps it.
    // On a length of 150 with looping, 160 becomes 10, -10 becomes 140 and 300 becomes 150.
    if (len > 0) {
        if (loop_) {
            float wrapped = std::fmod(offset, len);
            if (wrapped < 0) wrapped += len;
            // A whole number of laps forward ends at the end, not back at the start.
            if (wrapped == 0 && offset > 0) wrapped = len;
            offset = wrapped;
        } else {
            offset = std::clamp(offset, 0.0f, len);
        }
    }
    offset_ = offset;
    // A pixel offset replaces any fraction still waiting.
    pending_unit_offset_ = -1;
    update_transform();
}

float PathFollower::unit_offset() const {
    const Path* p = path();
    if (!p || p->length() <= 0) return pending_unit_offset_ >= 0 ? pending_unit_offset_ : 0.0f;
    return offset_ / p->length();
}

void PathFollower::set_unit_offset(float fraction) {
    const Path* p = path();
    if (!p || p->length() <= 0) {
        pending_unit_offset_ = fraction;
        return;
    }
    // Exact ends: 1 maps to the full length rather than a rounding short of it.
    set_offset(fraction == 1.0f ? p->length() : fraction * p->length());
}

void PathFollower::set_loop(bool loop) {
    loop_ = loop;
    set_offset(offset_);
}

void PathFollower::set_rotates(bool rotate) {
    rotate_ = rotate;
    update_transform();
}

void PathFollower::refresh() {
    if (pending_unit_offset_ >= 0)
        set_unit_offset(pending_unit_offset_);
    else
        set_offset(offset_);
}

void PathFollower::enter_tree() {
    refresh();
}

void PathFollower::update_transform() {
    const Path* p = path();
    if (!p || p->points().empty()) return;
    set_position(p->point_at(offset_));
    // With rotation off the node keeps the angle it last had.
    if (rotate_) set_rotation(p->angle_at(offset_));
}

void PathFollower::apply_properties(const nlohmann::json& props) {
    Node2D::apply_properties(props);
    if (auto it = props.find("loop"); it != props.end()) loop_ = it->get<bool>();
    if (auto it = props.find("rotate"); it != props.end()) rotate_ = it->get<bool>();
    // The loop flag is read first because set_offset() depends on it. When both offsets are given,
    // the fraction wins, being applied last.
    if (auto it = props.find("offset"); it != props.end()) set_offset(it->get<float>());
    if (auto it = props.find("unit_offset"); it != props.end()) set_unit_offset(it->get<float>());
}

}  // namespace engine
