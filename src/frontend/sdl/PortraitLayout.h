#pragma once

#include <cstdint>
#include <vector>

namespace frontend {

// A phone's upright frame made from the game's landscape one: the course
// above, at the frame's full width, and the results board below it, as
// large as the rest of the frame allows. The landscape frame is the view as
// the window draws it (the map's course on its left three quarters, the
// board's column on the right).
class PortraitLayout {
public:
    // An upright frame of width x height from landscape frames of
    // source_width x source_height (RGBA, rows packed).
    PortraitLayout(int source_width, int source_height, int width, int height);

    // Lays `landscape` out into the upright frame; its pixels stay valid
    // until the next call.
    const std::vector<std::uint8_t>& compose(const std::vector<std::uint8_t>& landscape);

    struct Rect {
        int x, y, w, h;
    };
    // Where each part comes from in the landscape frame and goes to in the
    // upright one.
    Rect course_from() const { return course_from_; }
    Rect course_to() const { return course_to_; }
    Rect board_from() const { return board_from_; }
    Rect board_to() const { return board_to_; }

    // The share of the view's width the course takes; the board's column is
    // the rest.
    static constexpr double kCourseShare = 0.75;

private:
    int source_width_, source_height_, width_, height_;
    Rect course_from_{}, course_to_{}, board_from_{}, board_to_{};
    std::vector<std::uint8_t> frame_;
};

}  // namespace frontend
