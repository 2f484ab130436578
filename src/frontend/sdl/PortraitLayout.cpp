/*
 * Rearranges a landscape RGBA frame into an upright one by stretching two parts of it into a
 * buffer. The constructor works out the four rectangles and sizes the buffer once; compose() then
 * reuses them for each frame and returns a reference to that same buffer.
 */
#include "frontend/sdl/PortraitLayout.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace frontend {
namespace {

// The game's backdrop behind the view (SceneRenderer's background).
constexpr std::uint8_t kBackdrop[4] = {0x0e, 0x12, 0x30, 0xff};

SDL_Rect sdl(const PortraitLayout::Rect& r) {
    return SDL_Rect{r.x, r.y, r.w, r.h};
}

}  // namespace

PortraitLayout::PortraitLayout(int source_width, int source_height, int width, int height)
    : source_width_(source_width), source_height_(source_height), width_(width), height_(height) {
    // Turning 1920 x 1080 into 1080 x 1920 gives a course of 1440 x 1080 and a board of 480 x
    // 1080. The course becomes 1080 x 810, which leaves 1110 rows; the board is scaled by
    // min(2.25, 1.028) to 493 x 1110 and placed at x = 293, y = 810.
    const int course_w = static_cast<int>(std::lround(source_width * kCourseShare));
    course_from_ = {0, 0, course_w, source_height};
    board_from_ = {course_w, 0, source_width - course_w, source_height};
    // The course across the full width, at its own aspect.
    const int course_h =
        static_cast<int>(std::lround(static_cast<double>(width) * course_from_.h / course_from_.w));
    // Capped at the frame's height so that the room left for the board cannot go below zero.
    course_to_ = {0, 0, width, std::min(course_h, height)};
    // The board below it, as large as fits, centred.
    const int room = height - course_to_.h;
    const double scale = std::min(static_cast<double>(width) / board_from_.w,
                                  static_cast<double>(room) / board_from_.h);
    const int board_w = static_cast<int>(std::lround(board_from_.w * scale));
    const int board_h = static_cast<int>(std::lround(board_from_.h * scale));
    board_to_ = {(width - board_w) / 2, course_to_.h + (room - board_h) / 2, board_w, board_h};
    frame_.resize(static_cast<std::size_t>(width) * height * 4);
}

const std::vector<std::uint8_t>& PortraitLayout::compose(
    const std::vector<std::uint8_t>& landscape) {
    // Painted on each call, because the stretches below cover only their target rectangles.
    for (std::size_t i = 0; i < frame_.size(); i += 4)
        std::copy(kBackdrop, kBackdrop + 4, frame_.begin() + static_cast<std::ptrdiff_t>(i));
    // SDL only reads the source surface.
    SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(landscape.data()), source_width_, source_height_, 32,
        source_width_ * 4, SDL_PIXELFORMAT_RGBA32);
    // The surface wraps frame_'s own memory, so the stretches write straight into the result, and
    // freeing the surface leaves the pixels in place.
    SDL_Surface* to = SDL_CreateRGBSurfaceWithFormatFrom(frame_.data(), width_, height_, 32,
                                                         width_ * 4, SDL_PIXELFORMAT_RGBA32);
    // If SDL could not make one of the surfaces, the caller gets a plain backdrop frame.
    if (from && to) {
        SDL_Rect a = sdl(course_from_), b = sdl(course_to_);
        SDL_SoftStretchLinear(from, &a, to, &b);
        SDL_Rect c = sdl(board_from_), d = sdl(board_to_);
        SDL_SoftStretchLinear(from, &c, to, &d);
    }
    SDL_FreeSurface(from);
    SDL_FreeSurface(to);
    return frame_;
}

}  // namespace frontend
