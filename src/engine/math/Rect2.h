#pragma once

#include "engine/math/Vec2.h"

namespace engine {

// An axis-aligned rectangle: top-left corner and size, in world units or view
// pixels (y down).
struct Rect2 {
    Vec2 position;
    Vec2 size;

    constexpr Rect2() = default;
    constexpr Rect2(Vec2 pos, Vec2 sz) : position(pos), size(sz) {}
    constexpr Rect2(float x, float y, float w, float h) : position(x, y), size(w, h) {}

    constexpr bool operator==(const Rect2&) const = default;
    constexpr Vec2 end() const { return position + size; }
    constexpr Vec2 center() const { return position + size * 0.5f; }
    // Half-open: the right and bottom edges belong to the next rectangle.
    constexpr bool contains(Vec2 p) const {
        return p.x >= position.x && p.y >= position.y && p.x < position.x + size.x &&
               p.y < position.y + size.y;
    }
};

}  // namespace engine
