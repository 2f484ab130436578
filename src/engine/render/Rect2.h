#pragma once

#include "engine/math/Vec2.h"

namespace engine {

// An axis-aligned rectangle: top-left corner and size, in pixels or world units.
struct Rect2 {
    Vec2 position;
    Vec2 size;

    constexpr bool operator==(const Rect2&) const = default;
    constexpr Vec2 end() const { return position + size; }
    constexpr Vec2 center() const { return position + size * 0.5f; }
    constexpr bool contains(Vec2 p) const {
        return p.x >= position.x && p.y >= position.y && p.x < position.x + size.x &&
               p.y < position.y + size.y;
    }
};

}  // namespace engine
