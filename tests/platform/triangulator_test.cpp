// Filling concave outlines: every triangle inside, the area covered once.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/sdl/Triangulator.h"

using engine::Vec2;
using platform::Triangulator;

namespace {

// Even-odd test: a ray runs from p towards larger x, and each edge it crosses flips the answer. j
// trails i and starts at the last point, so the closing edge counts too.
bool inside(const std::vector<Vec2>& poly, Vec2 p) {
    bool in = false;
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Vec2 a = poly[i], b = poly[j];
        // The first comparison is true only when the edge's ends lie on different sides of p.y, so
        // a horizontal edge is skipped before the division by b.y - a.y could be by zero. A corner
        // exactly at p.y counts as not above, so a ray through it is not counted twice.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            in = !in;
    }
    return in;
}

std::vector<Vec2> reversed(std::vector<Vec2> v) {
    return {v.rbegin(), v.rend()};
}

}  // namespace

TEST(Triangulator, CoversConvexAndConcaveOutlinesInEitherWinding) {
    const std::vector<Vec2> square = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    const std::vector<Vec2> ell = {{0, 0}, {40, 0}, {40, 60}, {100, 60}, {100, 100}, {0, 100}};
    // A U-shaped channel like a track's funnel: a deep notch from the top.
    const std::vector<Vec2> channel = {{0, 0},  {30, 0},  {30, 150},  {70, 150},
                                       {70, 0}, {100, 0}, {100, 200}, {0, 200}};
    // A comb with several reflex corners.
    const std::vector<Vec2> comb = {{0, 0},   {10, 0},  {10, 50}, {20, 50}, {20, 0},  {30, 0},
                                    {30, 50}, {40, 50}, {40, 0},  {50, 0},  {50, 80}, {0, 80}};
    struct Case {
        const char* what;
        std::vector<Vec2> pts;
    } cases[] = {{"square", square},   {"square, other winding", reversed(square)},
                 {"L shape", ell},     {"L shape, other winding", reversed(ell)},
                 {"channel", channel}, {"channel, other winding", reversed(channel)},
                 {"comb", comb}};
    for (const auto& c : cases) {
        const auto tris = Triangulator::triangulate(c.pts);
        // A simple outline of n points splits into n - 2 triangles of three indices each: the L
        // shape's 6 points give 4 triangles, 12 indices.
        ASSERT_EQ(tris.size(), 3 * (c.pts.size() - 2)) << c.what;
        float covered = 0;
        for (std::size_t i = 0; i < tris.size(); i += 3) {
            const Vec2 a = c.pts[static_cast<std::size_t>(tris[i])];
            const Vec2 b = c.pts[static_cast<std::size_t>(tris[i + 1])];
            const Vec2 d = c.pts[static_cast<std::size_t>(tris[i + 2])];
            // Half the cross product is the triangle's area; fabs makes it independent of the
            // winding.
            covered += std::fabs((b - a).cross(d - a)) * 0.5f;
            EXPECT_TRUE(inside(c.pts, (a + b + d) / 3.0f)) << c.what << ": triangle " << i / 3;
        }
        // The L shape should add up to 40 * 60 + 100 * 40 = 6400.
        EXPECT_NEAR(covered, std::fabs(Triangulator::signed_area(c.pts)), 1e-2f) << c.what;
    }
}

TEST(Triangulator, NothingToFillGivesNoTriangles) {
    EXPECT_TRUE(Triangulator::triangulate({{0, 0}, {10, 0}}).empty());
    // Enough points for two triangles, but all on one line, so they enclose no area.
    EXPECT_TRUE(Triangulator::triangulate({{0, 0}, {10, 0}, {20, 0}, {30, 0}}).empty());
}
