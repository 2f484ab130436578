#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Vec2.h"

namespace engine {

// The geometry of one collision shape, in pixels in the shape node's own
// space. A value type: CollisionShape holds one and rebuilds its fixtures from
// it whenever it changes.
struct Shape2D {
    enum class Kind {
        Circle,     // radius
        Rectangle,  // size (full width and height), centred on the origin
        Polygon,    // points, convex (more than 8 points are split into a fan)
        Polyline,   // points, a chain of segments; closed joins the last to the first
        Capsule,    // radius and height (total length along y, caps included)
    };

    Kind kind = Kind::Circle;
    float radius = 10;         // px
    Vec2 size{20, 20};         // px
    float height = 40;         // px
    std::vector<Vec2> points;  // px
    bool closed = false;
    // Polylines only: by default both sides collide. One-sided chains collide
    // only with bodies on the left of each segment walking the points in order,
    // as seen on screen (y down); they glide over joints without snagging.
    bool one_sided = false;

    static Shape2D circle(float radius);
    static Shape2D rectangle(Vec2 size);
    static Shape2D polygon(std::vector<Vec2> points);
    static Shape2D polyline(std::vector<Vec2> points, bool closed, bool one_sided = false);
    static Shape2D capsule(float radius, float height);

    // Reads {"kind": "circle", "radius": 9} and the like; see the scene format
    // notes. Unknown kinds leave the shape as it is.
    void apply_json(const nlohmann::json& j);
};

}  // namespace engine
