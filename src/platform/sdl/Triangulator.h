#pragma once

#include <vector>

#include "engine/math/Vec2.h"

namespace platform {

// Cuts a simple polygon (convex or not, either winding) into triangles by
// ear clipping, for filled track walls and panels.
class Triangulator {
public:
    // Indices into `points`, three per triangle; empty when fewer than three
    // points or no area. A self-crossing outline still gets a fan of what is left.
    static std::vector<int> triangulate(const std::vector<engine::Vec2>& points);
    // Signed area, px^2: positive when the points run clockwise on screen (y down).
    static float signed_area(const std::vector<engine::Vec2>& points);
};

}  // namespace platform
