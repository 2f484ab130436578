/*
 * Provides the 2D vector arithmetic and angle conversions as small inline functions. Vectors are
 * passed and returned by value, and the compound operators are built on the plain ones, so each
 * formula is written once.
 */
#pragma once

#include <cmath>

namespace engine {

// A 2D vector in world units (pixels, y down) or any other 2D quantity.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    // Multiplies component by component, as for a scale that differs per axis; dot() gives the
    // scalar product.
    constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
    constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    constexpr Vec2& operator*=(float s) { return *this = *this * s; }
    constexpr bool operator==(const Vec2&) const = default;

    constexpr float dot(Vec2 o) const { return x * o.x + y * o.y; }
    // Positive when o lies clockwise from this vector on screen (y down): (1, 0) with (0, 1) gives
    // 1.
    constexpr float cross(Vec2 o) const { return x * o.y - y * o.x; }
    // Needs no square root, so it is the cheaper choice for comparing lengths.
    constexpr float length_squared() const { return x * x + y * y; }
    float length() const { return std::sqrt(length_squared()); }
    float distance_to(Vec2 o) const { return (o - *this).length(); }
    Vec2 normalized() const {
        const float l = length();
        // A zero vector stays zero, where dividing by its length would give NaN.
        return l > 0 ? *this / l : Vec2{};
    }
    // Rotated by `radians`; positive turns clockwise on screen (y down).
    Vec2 rotated(float radians) const {
        const float c = std::cos(radians), s = std::sin(radians);
        return {x * c - y * s, x * s + y * c};
    }
    // t is not clamped; 0 gives a, and 1.5 goes half the distance beyond b.
    static Vec2 lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
};

constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }

inline constexpr float kPi = 3.14159265358979323846f;
constexpr float deg_to_rad(float deg) { return deg * kPi / 180.0f; }
constexpr float rad_to_deg(float rad) { return rad * 180.0f / kPi; }

}  // namespace engine
