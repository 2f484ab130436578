// Paths and their followers: lengths, points at distances, wrap-around.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/NodeRegistry.h"
#include "engine/core/SceneTree.h"
#include "engine/time/Path.h"
#include "engine/time/PathFollower.h"

namespace {

using engine::Path;
using engine::PathFollower;
using engine::Vec2;

// Compares each axis within a thousandth of a pixel, as points along a path come from float
// arithmetic. The text in what names the failing case.
void expect_near(Vec2 actual, Vec2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
}

// A 100 x 50 rectangle, clockwise on screen from the top left.
std::unique_ptr<Path> rectangle(bool closed) {
    auto p = std::make_unique<Path>("Path");
    p->set_points({{0, 0}, {100, 0}, {100, 50}, {0, 50}});
    p->set_closed(closed);
    return p;
}

TEST(Path, LengthAndPointAtDistance) {
    const auto open = rectangle(false);
    const auto closed = rectangle(true);
    // Three sides give 100 + 50 + 100 = 250. Closing adds the 50 px left side, from the last point
    // back to the first, for 300.
    EXPECT_FLOAT_EQ(open->length(), 250);
    EXPECT_FLOAT_EQ(closed->length(), 300);
    struct Case {
        const Path* path;
        float distance;
        Vec2 expected;
    };
    // Open paths clamp to their ends and closed ones wrap by their length of 300. So 350 becomes
    // 50 on the top side, and -25 becomes 275, which is 25 px up the closing side from {0, 50}.
    const Case cases[] = {
        {open.get(), 0, {0, 0}},      {open.get(), 50, {50, 0}},
        {open.get(), 100, {100, 0}},  {open.get(), 125, {100, 25}},
        {open.get(), 250, {0, 50}},   {open.get(), 400, {0, 50}},    // clamped
        {open.get(), -10, {0, 0}},    {closed.get(), 275, {0, 25}},  // closing segment
        {closed.get(), 300, {0, 0}},  {closed.get(), 350, {50, 0}},  // wrapped
        {closed.get(), -25, {0, 25}},
    };
    for (const auto& c : cases)
        expect_near(c.path->point_at(c.distance), c.expected,
                    (c.path->closed() ? "closed " : "open ") + std::to_string(c.distance));
}

TEST(Path, DegenerateCurves) {
    Path empty;
    EXPECT_EQ(empty.length(), 0);
    // With no points there is nothing to measure along, and the answer is the zero vector. With
    // one point, any distance gives that point.
    EXPECT_EQ(empty.point_at(10), (Vec2{}));
    Path single;
    single.add_point({7, 8});
    EXPECT_EQ(single.point_at(10), (Vec2{7, 8}));
    Path repeated;  // a repeated point must not stall the direction
    // The first segment has no length and so no direction. The angle must come from the next one,
    // which runs straight down: a quarter turn, since y grows downwards.
    repeated.set_points({{0, 0}, {0, 0}, {0, 10}});
    EXPECT_FLOAT_EQ(repeated.angle_at(0), engine::kPi / 2);
}

TEST(PathFollower, UnitOffsetWrapsAroundAClosedPath) {
    engine::SceneTree tree;
    auto* path = static_cast<Path*>(tree.set_current_scene(rectangle(true)));
    auto* f = path->add(std::make_unique<PathFollower>("Follow"));
    struct Case {
        float unit, expected_unit;
        Vec2 expected;
    };
    // Whole turns are dropped: 2.5 becomes 0.5, or 150 px, the bottom right corner, and -0.25
    // becomes 0.75, or 225 px, 25 px short of the bottom left. Exactly 1 is kept as 1 even though
    // its point is the start.
    const Case cases[] = {
        {0.25f, 0.25f, {75, 0}}, {1.0f, 1.0f, {0, 0}},      {1.25f, 0.25f, {75, 0}},
        {2.5f, 0.5f, {100, 50}}, {-0.25f, 0.75f, {25, 50}},
    };
    for (const auto& c : cases) {
        f->set_unit_offset(c.unit);
        EXPECT_NEAR(f->unit_offset(), c.expected_unit, 1e-5) << c.unit;
        expect_near(f->position(), c.expected, std::to_string(c.unit));
    }
}

TEST(PathFollower, OpenPathEndsStayPutAndLoopOffClamps) {
    auto path = rectangle(false);
    auto* f = path->add(std::make_unique<PathFollower>("Follow"));
    f->set_unit_offset(1.0f);  // the end, not wrapped back to the start
    EXPECT_EQ(f->unit_offset(), 1.0f);
    EXPECT_EQ(f->position(), (Vec2{0, 50}));
    f->set_loop(false);
    // With looping off, offsets stop at the ends of the 250 px path: 400 is stored as 250 and -5
    // as 0. The stored offset is clamped, not just the position.
    f->set_offset(400);
    EXPECT_EQ(f->offset(), 250);
    f->set_offset(-5);
    EXPECT_EQ(f->offset(), 0);
    EXPECT_EQ(f->position(), (Vec2{0, 0}));
}

TEST(PathFollower, TurnsAlongThePathUnlessTold) {
    auto path = rectangle(true);
    auto* f = path->add(std::make_unique<PathFollower>("Follow"));
    f->set_offset(120);  // going down the right side
    EXPECT_FLOAT_EQ(f->rotation(), engine::kPi / 2);
    f->set_offset(200);  // going left along the bottom
    // Heading left is half a turn, which may come out as plus or minus pi, so only the size is
    // compared.
    EXPECT_FLOAT_EQ(std::abs(f->rotation()), engine::kPi);
    f->set_rotates(false);
    // Clears the heading left over from offset 200. Moving back to 120 would set it to a quarter
    // turn again if the follower still rotated.
    f->set_rotation(0);
    f->set_offset(120);
    EXPECT_EQ(f->rotation(), 0);
}

TEST(PathFollower, MovesWithThePathAndItsTransform) {
    auto path = rectangle(false);
    auto* f = path->add(std::make_unique<PathFollower>("Follow"));
    f->set_offset(50);
    // The follower keeps its offset of 50 and takes its place on the new line without another
    // set_offset call.
    path->set_points({{0, 0}, {0, 200}});
    EXPECT_EQ(f->position(), (Vec2{0, 50}));
    path->set_position({1000, -2000});
    // The path's position adds to the follower's local {0, 50}, so y is -2000 + 50 = -1950.
    expect_near(f->global_position(), {1000, -1950}, "global");
}

TEST(PathFollower, SceneProperties) {
    engine::NodeRegistry registry;
    engine::register_engine_types(registry);
    auto path = registry.create("Path");
    auto follower = registry.create("PathFollower");
    ASSERT_NE(dynamic_cast<Path*>(path.get()), nullptr);
    ASSERT_NE(dynamic_cast<PathFollower*>(follower.get()), nullptr);
    // Followers read from a file before their path exists take their place on entry.
    follower->apply_properties(
        nlohmann::json::parse(R"({"unit_offset": 0.5, "rotate": false, "loop": false})"));
    path->apply_properties(
        nlohmann::json::parse(R"({"points": [[0, 0], [10, 0], [10, 10]], "closed": true})"));
    // The follower already holds its unit offset but could not turn it into a point without a
    // path. It is attached before the scene is set, so both enter the tree together.
    auto* f = static_cast<PathFollower*>(path->add_child(std::move(follower)));
    engine::SceneTree tree;
    tree.set_current_scene(std::move(path));
    EXPECT_FALSE(f->loop());
    EXPECT_FALSE(f->rotates());
    EXPECT_NEAR(f->unit_offset(), 0.5f, 1e-6);
    // The closed triangle measures 10 + 10 + 14.142 = 34.142. Half of that is 17.071, which is
    // 7.071 past the first corner and so down the right side.
    expect_near(f->position(), {10, 7.0710678f}, "half way");
}

}  // namespace
