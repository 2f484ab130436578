// The upright clip's layout: the course part of a landscape frame across the
// top at its own aspect, the board's column below it, the backdrop around.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "frontend/sdl/PortraitLayout.h"

namespace {

// Paints a landscape frame in two flat colours, has the layout compose the upright frame from it,
// and reads single pixels to see which part of the source came where. Flat colours keep the probes
// exact, since scaling one colour gives that colour again. Frames are rows of four-byte pixels
// with no padding between them.
struct Rgba {
    std::uint8_t r, g, b, a;
    bool operator==(const Rgba&) const = default;
};

constexpr Rgba kCourse{200, 0, 0, 255};
constexpr Rgba kBoard{0, 200, 0, 255};
// Not painted into the landscape frame: the layout has to bring this colour itself.
constexpr Rgba kBackdrop{0x0e, 0x12, 0x30, 255};

Rgba at(const std::vector<std::uint8_t>& frame, int width, int x, int y) {
    // Widened before multiplying, so the product is not an int's. Pixel 10, 10 of a frame 1080
    // wide starts at byte (10 * 1080 + 10) * 4 = 43240.
    const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
    return {frame[i], frame[i + 1], frame[i + 2], frame[i + 3]};
}

TEST(PortraitLayout, TheCourseGoesAboveAndTheBoardBelow) {
    constexpr int kW = 1920, kH = 1080, kPw = 1080, kPh = 1920;
    // A landscape frame: the course red, the board's column green.
    std::vector<std::uint8_t> landscape(static_cast<std::size_t>(kW) * kH * 4);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            // The border is at x = 1440, which leaves the board a column of 480.
            const Rgba c = x < kW * 3 / 4 ? kCourse : kBoard;
            std::uint8_t* p = &landscape[(static_cast<std::size_t>(y) * kW + x) * 4];
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    frontend::PortraitLayout layout(kW, kH, kPw, kPh);
    const auto course = layout.course_to();
    const auto board = layout.board_to();
    EXPECT_EQ(course.w, kPw);
    EXPECT_EQ(course.h, 810) << "1440 x 1080 at the full width keeps its aspect";
    EXPECT_GE(board.y, course.y + course.h) << "nothing of the board over the course";
    EXPECT_LE(board.y + board.h, kPh);
    // A course of 810 rows at the top leaves 1920 - 810 = 1110, so a board above 1080 has at most
    // 30 rows to spare.
    EXPECT_GT(board.h, kH * 1.0) << "the board larger than in the landscape frame";

    const auto& frame = layout.compose(landscape);
    ASSERT_EQ(frame.size(), static_cast<std::size_t>(kPw) * kPh * 4);
    // The places come from the layout's own rectangles, so they follow a moved board. The last two
    // lie 10 px to its sides and need it narrower than the frame.
    const struct {
        int x, y;
        Rgba expected;
    } probes[] = {
        {10, 10, kCourse},
        {kPw - 10, course.h - 10, kCourse},
        {board.x + board.w / 2, board.y + board.h / 2, kBoard},
        {board.x + 5, board.y + 5, kBoard},
        {board.x - 10, board.y + board.h / 2, kBackdrop},
        {board.x + board.w + 10, board.y + board.h / 2, kBackdrop},
    };
    for (const auto& p : probes)
        EXPECT_EQ(at(frame, kPw, p.x, p.y), p.expected) << p.x << "," << p.y;
}

}  // namespace
