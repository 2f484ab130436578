/*
 * Scans an RGBA32 surface row by row into runs of visible pixels plus one shared array of their
 * colours, and can paint the runs back onto a new surface. A run finds its pixels by index into
 * that array, so the two are filled in step.
 */
#include "platform/sdl/PixelRuns.h"

#include <cstring>

#include <SDL.h>

namespace platform {

PixelRuns::PixelRuns(const SDL_Surface* image) {
    if (!image || image->format->format != SDL_PIXELFORMAT_RGBA32) return;
    width_ = image->w;
    height_ = image->h;
    for (int y = 0; y < image->h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const Uint8*>(image->pixels) + y * image->pitch);
        const auto alpha = [&](int x) { return reinterpret_cast<const Uint8*>(row + x)[3]; };
        for (int x = 0; x < image->w;) {
            const Uint8 a = alpha(x);
            if (a == 0) {
                ++x;
                continue;
            }
            const bool opaque = a == 255;
            int end = x + 1;
            while (end < image->w) {
                const Uint8 b = alpha(end);
                // Alphas 0, 255, 255, 128, 0 give two runs: x 1, len 2, opaque, then x 3, len 1,
                // translucent.
                if (b == 0 || (b == 255) != opaque) break;
                ++end;
            }
            runs_.push_back({y, x, end - x, opaque, pixels_.size()});
            pixels_.insert(pixels_.end(), row + x, row + end);
            x = end;
        }
    }
    runs_.shrink_to_fit();
    pixels_.shrink_to_fit();
}

std::size_t PixelRuns::bytes() const {
    return runs_.capacity() * sizeof(Run) + pixels_.capacity() * sizeof(std::uint32_t);
}

SDL_Surface* PixelRuns::to_surface() const {
    if (empty()) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    // SDL hands out the new surface zeroed, so what no run covers stays transparent.
    for (const Run& run : runs_)
        std::memcpy(static_cast<Uint8*>(s->pixels) + run.y * s->pitch + 4 * run.x, pixels(run),
                    static_cast<std::size_t>(run.len) * 4);
    return s;
}

}  // namespace platform
