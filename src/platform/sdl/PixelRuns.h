#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct SDL_Surface;

namespace platform {

// An RGBA32 image kept as the runs of its visible pixels, with only those
// pixels stored, run after run: what Canvas blends straight into a software
// target. Fully transparent pixels are in no run and cost nothing to draw
// or to keep (a turned flag's corners, the gaps between a text's glyphs).
class PixelRuns {
public:
    // A stretch of one row whose pixels are all opaque or all translucent;
    // `first` is the index of its first pixel in pixels().
    struct Run {
        int y = 0, x = 0, len = 0;
        bool opaque = false;
        std::size_t first = 0;
    };

    PixelRuns() = default;
    // The runs of an RGBA32 surface; empty for any other format.
    explicit PixelRuns(const SDL_Surface* rgba32);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<Run>& runs() const { return runs_; }
    // The run's pixels, RGBA32 as in the surface's memory.
    const std::uint32_t* pixels(const Run& run) const { return pixels_.data() + run.first; }
    // Whether there is an image (a fully transparent one has no runs).
    bool empty() const { return width_ == 0; }
    // Memory held, bytes.
    std::size_t bytes() const;
    // The image back as a new RGBA32 surface (transparent outside the runs),
    // or nullptr; for a renderer that needs a texture of it.
    SDL_Surface* to_surface() const;

private:
    int width_ = 0, height_ = 0;
    std::vector<Run> runs_;
    std::vector<std::uint32_t> pixels_;
};

}  // namespace platform
