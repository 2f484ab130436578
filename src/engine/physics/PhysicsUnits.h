#pragma once

#include <box2d/b2_math.h>

#include "engine/math/Vec2.h"

namespace engine::physics_units {

// Box2D works in metres; everything outside the physics layer works in pixels.
// At 50 px/m a marble at 1,500 px/s moves 0.5 m per 1/60 s step (0.25 m per
// substep), well under Box2D's 2 m cap per step, and a 9 px marble is 0.18 m.
inline constexpr float kPixelsPerMetre = 50.0f;
inline constexpr float kMetresPerPixel = 1.0f / kPixelsPerMetre;

inline b2Vec2 to_b2(Vec2 px) {
    return {px.x * kMetresPerPixel, px.y * kMetresPerPixel};
}
inline Vec2 from_b2(const b2Vec2& m) {
    return {m.x * kPixelsPerMetre, m.y * kPixelsPerMetre};
}
inline float to_b2(float px) {
    return px * kMetresPerPixel;
}
inline float from_b2(float m) {
    return m * kPixelsPerMetre;
}
// Moments of inertia (mass * px^2) and torques (mass * px^2 / s^2).
inline float inertia_to_b2(float px2) {
    return px2 * kMetresPerPixel * kMetresPerPixel;
}
inline float inertia_from_b2(float m2) {
    return m2 * kPixelsPerMetre * kPixelsPerMetre;
}

}  // namespace engine::physics_units
