#pragma once

#include <cstddef>
#include <vector>

#include <SDL_pixels.h>
#include <SDL_rect.h>

#include "engine/math/Vec2.h"

struct SDL_Surface;

namespace platform {

class PixelRuns;

// The pixel-run rasterizer: untextured polygons and images kept as pixel
// runs, blended straight into the pixels of a 32-bit surface (what SDL's
// software renderer draws into), inside a clip of whole pixels. SDL's own
// software triangles and blits do the same several times slower.
class PixelTarget {
public:
    // Whole output pixels [x0, x1) x [y0, y1) that may be drawn.
    struct Clip {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    };

    // `surface` has 4 bytes per pixel and outlives the target.
    explicit PixelTarget(SDL_Surface* surface) : surface_(surface) {}

    SDL_Surface* surface() const { return surface_; }

    // An untextured polygon (even-odd), row by row: the pixels whose centres
    // lie inside.
    void fill_polygon(const engine::Vec2* points, std::size_t n, SDL_Color c, Clip clip);
    // An image blended 1:1 with its top-left at (x, y), tinted by `c`, run by
    // run: transparent pixels cost nothing, opaque ones a store. False, and
    // nothing drawn, when the surface is not 8 bits per channel.
    bool blit(const PixelRuns& image, int x, int y, SDL_Color c, Clip clip);

    // The one blend of a channel: `src` over `dst` at alpha `a` (all 0..255),
    // rounded down, as every path of the rasterizer blends.
    static Uint32 blend(Uint32 src, Uint32 dst, Uint32 a) {
        return div255(src * a + dst * (255 - a));
    }
    // x / 255 rounded down, for x up to 255 * 255.
    static Uint32 div255(Uint32 x) { return (x + 1 + (x >> 8)) >> 8; }

private:
    SDL_Surface* surface_;
    std::vector<SDL_Rect> spans_;
    std::vector<float> crossings_;
};

}  // namespace platform
