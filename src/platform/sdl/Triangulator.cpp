/*
 * Cuts a polygon outline into triangles by repeatedly removing a convex corner whose triangle
 * holds no other outline point. The winding is first made uniform through the signed area, because
 * the corner and inside tests both expect positive crosses. The results are indices into the
 * caller's points.
 */
#include "platform/sdl/Triangulator.h"

#include <cmath>

namespace platform {

using engine::Vec2;

float Triangulator::signed_area(const std::vector<Vec2>& pts) {
    float a = 0;
    // Shoelace sum, with the modulo closing the outline. The square (0,0), (2,0), (2,2), (0,2)
    // sums to 8, so its area is 4.
    for (std::size_t i = 0, n = pts.size(); i < n; ++i) a += pts[i].cross(pts[(i + 1) % n]);
    return a * 0.5f;
}

namespace {
bool inside_triangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    // Same side of all three edges (clockwise on screen: all crosses >= 0).
    const float d1 = (b - a).cross(p - a), d2 = (c - b).cross(p - b), d3 = (a - c).cross(p - c);
    return d1 >= 0 && d2 >= 0 && d3 >= 0;
}
}  // namespace

std::vector<int> Triangulator::triangulate(const std::vector<Vec2>& pts) {
    std::vector<int> out;
    const int n = static_cast<int>(pts.size());
    if (n < 3) return out;
    const float area = signed_area(pts);
    if (std::fabs(area) < 1e-6f) return out;
    // Walk the outline clockwise on screen (positive signed area).
    std::vector<int> v(static_cast<std::size_t>(n));
    // A negative area means the opposite winding, so the indices are listed backwards; they still
    // refer to pts as given.
    for (int i = 0; i < n; ++i) v[static_cast<std::size_t>(i)] = area > 0 ? i : n - 1 - i;
    if (n == 3) return {v[0], v[1], v[2]};
    out.reserve(static_cast<std::size_t>(3 * (n - 2)));

    std::size_t guard = 0;
    std::size_t i = 0;
    while (v.size() > 3) {
        const std::size_t m = v.size();
        const int ia = v[(i + m - 1) % m], ib = v[i % m], ic = v[(i + 1) % m];
        const Vec2 a = pts[static_cast<std::size_t>(ia)], b = pts[static_cast<std::size_t>(ib)],
                   c = pts[static_cast<std::size_t>(ic)];
        bool ear = (b - a).cross(c - b) > 0;  // convex corner
        for (std::size_t k = 0; ear && k < m; ++k) {
            const int ip = v[k];
            if (ip == ia || ip == ib || ip == ic) continue;
            const Vec2 p = pts[static_cast<std::size_t>(ip)];
            // A repeated point at a corner's position would count as inside and block the ear, so
            // it is passed over.
            if (p == a || p == b || p == c) continue;
            if (inside_triangle(p, a, b, c)) ear = false;
        }
        if (ear) {
            out.insert(out.end(), {ia, ib, ic});
            // After the erase, i already names the next corner; it wraps to 0 only past the end.
            v.erase(v.begin() + static_cast<std::ptrdiff_t>(i % m));
            guard = 0;
            if (i >= v.size()) i = 0;
            continue;
        }
        i = (i + 1) % m;
        // Counts failures since the last ear; more than m means a full round found none.
        if (++guard > m) {
            // No ear left (a self-crossing or degenerate outline): fan the rest.
            for (std::size_t k = 1; k + 1 < v.size(); ++k)
                out.insert(out.end(), {v[0], v[k], v[k + 1]});
            return out;
        }
    }
    out.insert(out.end(), {v[0], v[1], v[2]});
    return out;
}

}  // namespace platform
