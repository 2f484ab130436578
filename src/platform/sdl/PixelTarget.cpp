/*
 * Draws polygons and pixel-run images by writing the surface's memory directly. A polygon is first
 * turned into one-row spans of whole pixels and then painted; an image already comes as runs,
 * which are shifted to their place and cut to the clip. Both paths lock the surface around pixel
 * access where SDL requires it and share the same rounded-down blend. The span and crossing lists
 * are members so that their memory is reused from one polygon to the next.
 */
#include "platform/sdl/PixelTarget.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <SDL_surface.h>

#include "platform/sdl/PixelRuns.h"

namespace platform {
namespace {

// Rows of an image or a fill up to which the target's rows are prefetched:
// they are far apart in memory and rarely cached, so a small image asks for
// all of them at once rather than waiting on each in turn.
constexpr std::size_t kPrefetchRows = 64;

// Channel shifts of a target format: known at compile time, or read from it.
template <int R, int G, int B>
struct FixedShifts {
    // The arguments are ignored and constants come back, so the blend loop instantiated with this
    // type has its shifts fixed at compile time.
    static constexpr int r(int) { return R; }
    static constexpr int g(int) { return G; }
    static constexpr int b(int) { return B; }
};
// The same interface for other channel orders: it passes through the shifts that blit() read from
// the surface.
struct FormatShifts {
    static int r(int s) { return s; }
    static int g(int s) { return s; }
    static int b(int s) { return s; }
};

}  // namespace

void PixelTarget::fill_polygon(const engine::Vec2* pts, std::size_t n, SDL_Color col, Clip clip) {
    if (n < 3) return;
    float top = pts[0].y, bottom = pts[0].y;
    for (std::size_t i = 1; i < n; ++i) {
        top = std::min(top, pts[i].y);
        bottom = std::max(bottom, pts[i].y);
    }
    // Rows whose pixel centres lie inside, clipped to the surface.
    const int out_w = surface_->w, out_h = surface_->h;
    // Rows are half-open by pixel centre: top 2.3 and bottom 5.5 give rows 2 to 4, as the centre
    // of row 5 lies exactly on the bottom edge and is left out. Two shapes sharing that edge then
    // neither overlap nor leave a gap.
    const int y0 = std::max(0, static_cast<int>(std::ceil(top - 0.5f)));
    const int y1 = std::min(out_h, static_cast<int>(std::ceil(bottom - 0.5f)));
    spans_.clear();
    for (int y = y0; y < y1; ++y) {
        const float cy = static_cast<float>(y) + 0.5f;
        crossings_.clear();
        for (std::size_t i = 0; i < n; ++i) {
            const engine::Vec2 a = pts[i], b = pts[(i + 1) % n];
            // An edge counts when exactly one end is at or above the centre line. A vertex on the
            // line is then not counted twice by an outline passing through it, the crossings come
            // out even in number, and horizontal edges, which would divide by zero below, are
            // skipped.
            if ((a.y <= cy) == (b.y <= cy)) continue;
            crossings_.push_back(a.x + (cy - a.y) * (b.x - a.x) / (b.y - a.y));
        }
        std::sort(crossings_.begin(), crossings_.end());
        // Even-odd: the inside lies between the first and second crossing, the third and fourth,
        // and so on.
        for (std::size_t k = 0; k + 1 < crossings_.size(); k += 2) {
            // Columns follow the rule of the rows: crossings at 1.2 and 3.5 fill pixels 1 and 2.
            const int x0 = std::max(0, static_cast<int>(std::ceil(crossings_[k] - 0.5f)));
            const int x1 = std::min(out_w, static_cast<int>(std::ceil(crossings_[k + 1] - 0.5f)));
            if (x1 > x0) spans_.push_back({x0, y, x1 - x0, 1});
        }
    }
    // The spans are complete before the surface is locked, so a polygon that covers no pixel
    // centre costs no lock, and their number is known for the prefetch.
    if (spans_.empty()) return;
    const SDL_PixelFormat* f = surface_->format;
    const bool lock = SDL_MUSTLOCK(surface_);
    if (lock && SDL_LockSurface(surface_) != 0) return;
    if (spans_.size() <= kPrefetchRows)
        for (const SDL_Rect& sp : spans_) {
            if (sp.y < clip.y0 || sp.y >= clip.y1) continue;
            const auto* row = static_cast<const Uint8*>(surface_->pixels) + sp.y * surface_->pitch;
            // Both ends are fetched, for writing, because a span may reach over more than one
            // cache line.
            __builtin_prefetch(row + 4 * std::clamp(sp.x, clip.x0, clip.x1 - 1), 1);
            __builtin_prefetch(row + 4 * std::clamp(sp.x + sp.w - 1, clip.x0, clip.x1 - 1), 1);
        }
    const Uint32 solid = SDL_MapRGBA(f, col.r, col.g, col.b, 255);
    for (const SDL_Rect& sp : spans_) {
        if (sp.y < clip.y0 || sp.y >= clip.y1) continue;
        const int x0 = std::max(sp.x, clip.x0), x1 = std::min(sp.x + sp.w, clip.x1);
        if (x1 <= x0) continue;
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface_->pixels) +
                                              sp.y * surface_->pitch) +
                    x0;
        // A solid fill also sets the target's alpha, if it has one, to 255; the blend below leaves
        // the alpha bits as they were.
        if (col.a == 255) {
            std::fill_n(row, x1 - x0, solid);
            continue;
        }
        for (int x = x0; x < x1; ++x, ++row) {
            const Uint32 d = *row;
            const Uint32 r = blend(col.r, (d & f->Rmask) >> f->Rshift, col.a);
            const Uint32 g = blend(col.g, (d & f->Gmask) >> f->Gshift, col.a);
            const Uint32 b = blend(col.b, (d & f->Bmask) >> f->Bshift, col.a);
            *row = (d & ~(f->Rmask | f->Gmask | f->Bmask)) | (r << f->Rshift) | (g << f->Gshift) |
                   (b << f->Bshift);
        }
    }
    if (lock) SDL_UnlockSurface(surface_);
}

// True also comes back when the image misses the clip or the surface cannot be locked. False is
// kept for a pixel format the loops cannot write, so the caller can draw another way. Writes are
// bounded by the clip alone, which therefore has to lie inside the surface.
bool PixelTarget::blit(const PixelRuns& image, int px, int py, SDL_Color col, Clip clip) {
    if (px >= clip.x1 || py >= clip.y1 || px + image.width() <= clip.x0 ||
        py + image.height() <= clip.y0)
        return true;
    const bool lock = SDL_MUSTLOCK(surface_);
    if (lock && SDL_LockSurface(surface_) != 0) return true;
    // The format in locals: stores into the target could otherwise alias it.
    const SDL_PixelFormat* f = surface_->format;
    const Uint32 rmask = f->Rmask, gmask = f->Gmask, bmask = f->Bmask;
    const int rs = f->Rshift, gs = f->Gshift, bs = f->Bshift;
    const Uint32 keep = f->Amask ? f->Amask : ~(rmask | gmask | bmask);  // the target's alpha stays
    const bool tinted = col.r != 255 || col.g != 255 || col.b != 255 || col.a != 255;
    // The loops take a channel as (d >> shift) & 0xff, which holds only when its mask is a full
    // byte at that shift.
    if (f->BitsPerPixel != 32 || rmask != 0xffu << rs || gmask != 0xffu << gs ||
        bmask != 0xffu << bs) {
        if (lock) SDL_UnlockSurface(surface_);
        return false;  // 8 bits per channel only
    }
    // An untinted image on an RGBA32 target copies its opaque runs as they are.
    const bool rgba32 = f->format == SDL_PIXELFORMAT_RGBA32;
    // Source and target then share one byte layout, so a memcpy will do; it brings the image's
    // alpha of 255 along.
    const bool same = !tinted && rgba32;
    const Uint32 tr = col.r, tg = col.g, tb = col.b, ta = col.a;
    if (static_cast<std::size_t>(image.height()) <= kPrefetchRows) {
        const int xa = std::clamp(px, clip.x0, clip.x1 - 1);
        const int xb = std::clamp(px + image.width() - 1, clip.x0, clip.x1 - 1);
        for (int y = std::max(py, clip.y0); y < std::min(py + image.height(), clip.y1); ++y) {
            const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
            __builtin_prefetch(row + 4 * xa, 1);
            __builtin_prefetch(row + 4 * xb, 1);
        }
    }
    for (const PixelRuns::Run& run : image.runs()) {
        const int y = py + run.y;
        if (y < clip.y0 || y >= clip.y1) continue;
        const int x0 = std::max(clip.x0, px + run.x), x1 = std::min(clip.x1, px + run.x + run.len);
        if (x1 <= x0) continue;
        // Steps over the pixels cut off on the left: with px -3, run.x 1 and clip.x0 0, the source
        // starts 2 pixels into the run.
        const auto* src = reinterpret_cast<const Uint8*>(image.pixels(run) + (x0 - px - run.x));
        auto* row =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface_->pixels) + y * surface_->pitch) +
            x0;
        if (run.opaque && same) {
            std::memcpy(row, src, static_cast<std::size_t>(x1 - x0) * 4);
            continue;
        }
        // Blends one stretch; fixed shifts let the common target go faster.
        const auto blend_run = [&](auto shifts) {
            const int r_s = shifts.r(rs), g_s = shifts.g(gs), b_s = shifts.b(bs);
            // At alpha 255 blend() would return the source channel unchanged, so the target's
            // colours need not be read out.
            if (run.opaque && ta == 255) {
                // Covers what is there: the tinted colour alone (text glyphs' insides).
                for (int x = x0; x < x1; ++x, src += 4, ++row)
                    *row = (*row & keep) | (div255(src[0] * tr) << r_s) |
                           (div255(src[1] * tg) << g_s) | (div255(src[2] * tb) << b_s);
                return;
            }
            for (int x = x0; x < x1; ++x, src += 4, ++row) {
                Uint32 r = src[0], g = src[1], b = src[2], a = src[3];
                // The tint scales alpha as well as colour: image alpha 200 under tint alpha 128
                // blends at 100.
                if (tinted) {
                    r = div255(r * tr);
                    g = div255(g * tg);
                    b = div255(b * tb);
                    a = div255(a * ta);
                }
                const Uint32 d = *row;
                r = blend(r, (d >> r_s) & 0xff, a);
                g = blend(g, (d >> g_s) & 0xff, a);
                b = blend(b, (d >> b_s) & 0xff, a);
                *row = (d & keep) | (r << r_s) | (g << g_s) | (b << b_s);
            }
        };
        if (rgba32)
            blend_run(FixedShifts<0, 8, 16>{});
        else
            blend_run(FormatShifts{});
    }
    if (lock) SDL_UnlockSurface(surface_);
    return true;
}

}  // namespace platform
