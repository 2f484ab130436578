#pragma once

#include "engine/math/Rect2.h"
#include "engine/math/Vec2.h"

namespace platform {

// A uniform scale and a shift: how world or view coordinates land in output
// pixels (the camera and the letterbox composed; neither rotates).
struct Affine {
    float k = 1;
    engine::Vec2 o;

    engine::Vec2 apply(engine::Vec2 p) const { return p * k + o; }
    engine::Rect2 apply(engine::Rect2 r) const { return {apply(r.position), r.size * k}; }
    // This transform after `inner`.
    Affine after(const Affine& inner) const { return {k * inner.k, inner.o * k + o}; }
};

}  // namespace platform
