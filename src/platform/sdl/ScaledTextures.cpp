/*
 * Keeps ready-made versions of images: resized copies, copies turned in fixed steps and nine-slice
 * layouts, made on first request and reused afterwards. A request finds the image's record through
 * entry(), looks for a match, and otherwise has decode() supply the source pixels from which the
 * new version is computed. Results go out as SDL textures or as pixel runs, both built only when
 * asked for. One running clock stamps each use and decides what is evicted. Returned pointers
 * belong to the cache, and a later request or trim can invalidate them.
 */
#include "platform/sdl/ScaledTextures.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/resources/Resources.h"
#include "engine/resources/Texture.h"

namespace platform {

namespace {
constexpr double kTwoPi = 6.283185307179586;

// Writes one RGBA pixel from colour sums weighted by alpha (r, g, b over a,
// the alpha weight) and its final alpha, 0..255.
void write_pixel(Uint8* q, double r, double g, double b, double a, double alpha) {
    // Dividing by the alpha weight undoes the weighting: a 200 red at alpha 255 averaged with a
    // clear pixel stays red 200 at alpha 128, not a darker red. With no weight there is no colour
    // to recover, and black avoids the division by zero.
    if (a > 0) {
        q[0] = static_cast<Uint8>(std::clamp(r / a + 0.5, 0.0, 255.0));
        q[1] = static_cast<Uint8>(std::clamp(g / a + 0.5, 0.0, 255.0));
        q[2] = static_cast<Uint8>(std::clamp(b / a + 0.5, 0.0, 255.0));
    } else {
        q[0] = q[1] = q[2] = 0;
    }
    q[3] = static_cast<Uint8>(std::clamp(alpha + 0.5, 0.0, 255.0));
}

// Writes the blend of four RGBA texels (top-left, top-right, bottom-left,
// bottom-right) at (tx, ty) between them, weighted by alpha.
void write_bilinear(Uint8* q, const Uint8* const p[4], float tx, float ty) {
    const float k[4] = {(1 - tx) * (1 - ty), tx * (1 - ty), (1 - tx) * ty, tx * ty};
    double r = 0, g = 0, b = 0, a = 0;
    for (int i = 0; i < 4; ++i) {
        const double pa = p[i][3] * k[i];
        r += p[i][0] * pa;
        g += p[i][1] * pa;
        b += p[i][2] * pa;
        a += pa;
    }
    // The four weights sum to 1, so the alpha sum is already the average and serves as the final
    // alpha too.
    write_pixel(q, r, g, b, a, a);
}
}  // namespace

ScaledTextures::ScaledTextures(SDL_Renderer* renderer, engine::Resources& resources)
    : renderer_(renderer), resources_(resources) {
    SDL_RendererInfo info{};
    // Pixel runs and turned copies are computed from a copy's pixels, so these are kept beside the
    // texture when there is no renderer or a software one. With another renderer texture_of()
    // frees them.
    keep_copy_pixels_ = !renderer || (SDL_GetRendererInfo(renderer, &info) == 0 &&
                                      (info.flags & SDL_RENDERER_SOFTWARE) != 0);
}

// SDL destroys a renderer's textures along with it, so this has to run while the renderer still
// exists.
ScaledTextures::~ScaledTextures() {
    for (auto& [key, e] : entries_) drop(e);
}

// Leaves the upright copy usable. The emptied list is also what tells turned() to lay out the
// slots again.
void ScaledTextures::free_turned(Copy& c) {
    for (Turned& t : c.turned) {
        if (t.texture) SDL_DestroyTexture(t.texture);
        turned_bytes_ -= t.bytes;
    }
    c.turned.clear();
    c.turned.shrink_to_fit();
}

void ScaledTextures::free_copy(Copy& c) {
    if (c.texture) SDL_DestroyTexture(c.texture);
    // Has to come before the reset below, which would lose the texture handles and byte counts of
    // the turned copies.
    free_turned(c);
    if (c.pixels) SDL_FreeSurface(c.pixels);
    c = {};
}

// Frees turned copies until the total fits the budget, but spares those of a copy used since the
// previous call, so the total may stay above it. With the last trim at clock 40, a copy used at 38
// can lose its turned set and one used at 41 cannot.
void ScaledTextures::trim_turned(std::size_t budget_bytes) {
    if (turned_bytes_ > budget_bytes) {
        // Oldest first; never a copy drawn since the last trim.
        std::vector<Copy*> old;
        for (auto& [key, e] : entries_)
            for (Copy& c : e.copies)
                if (!c.turned.empty() && c.used <= trimmed_at_) old.push_back(&c);
        std::sort(old.begin(), old.end(),
                  [](const Copy* a, const Copy* b) { return a->used < b->used; });
        for (Copy* c : old) {
            if (turned_bytes_ <= budget_bytes) break;
            // All steps of one copy go together, as the use stamp belongs to the copy and not to a
            // single angle.
            free_turned(*c);
        }
    }
    // Stamped even when nothing was freed, so the spared copies are those of just the latest
    // interval between two calls.
    trimmed_at_ = clock_;
}

// Empties the record but leaves it in the map: entry() refills it for a new image, while sweep()
// erases it.
void ScaledTextures::drop(Entry& e) {
    for (Copy& c : e.copies) free_copy(c);
    e.copies.clear();
    release_source(e);
    e.runs = {};
    e.layouts.clear();
}

std::size_t ScaledTextures::size() const {
    std::size_t n = 0;
    for (const auto& [key, e] : entries_) n += e.copies.size();
    return n;
}

void ScaledTextures::sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // The cache holds images weakly and does not keep them alive; a record whose image is gone
        // can only be removed here or taken over by a new image at the same address.
        if (it->second.image.expired()) {
            drop(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

// Averages by area, so no source pixel is skipped however strong the reduction. From 3 pixels to
// 2, each output pixel covers 1.5: the first takes source pixel 0 whole and half of pixel 1.
SDL_Surface* ScaledTextures::shrink(SDL_Surface* src, int w, int h) {
    if (!src || w <= 0 || h <= 0 || src->format->format != SDL_PIXELFORMAT_RGBA32) return nullptr;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!out) return nullptr;
    const int sw = src->w, sh = src->h;
    const auto* sp = static_cast<const Uint8*>(src->pixels);
    auto* dp = static_cast<Uint8*>(out->pixels);
    // Each output pixel covers [x0, x1) x [y0, y1) of the source; partly
    // covered source pixels count by the part covered.
    const double fx = static_cast<double>(sw) / w, fy = static_cast<double>(sh) / h;
    for (int y = 0; y < h; ++y) {
        const double y0 = y * fy, y1 = (y + 1) * fy;
        for (int x = 0; x < w; ++x) {
            const double x0 = x * fx, x1 = (x + 1) * fx;
            double r = 0, g = 0, b = 0, a = 0, area = 0;
            // Adding 0.999 before the cut rounds the end up, so a partly covered last row is
            // included; the limit to sh keeps rounding from reading below the image.
            for (int sy = static_cast<int>(y0); sy < std::min(sh, static_cast<int>(y1 + 0.999));
                 ++sy) {
                const double wy = std::min<double>(sy + 1, y1) - std::max<double>(sy, y0);
                if (wy <= 0) continue;
                const Uint8* row = sp + sy * src->pitch;
                for (int sx = static_cast<int>(x0); sx < std::min(sw, static_cast<int>(x1 + 0.999));
                     ++sx) {
                    const double wx = std::min<double>(sx + 1, x1) - std::max<double>(sx, x0);
                    if (wx <= 0) continue;
                    const double k = wx * wy;
                    const Uint8* p = row + 4 * sx;
                    // Weighting colour by alpha as well as area keeps the hidden colour of clear
                    // pixels out of the edges.
                    const double pa = p[3] * k;
                    r += p[0] * pa;
                    g += p[1] * pa;
                    b += p[2] * pa;
                    a += pa;
                    area += k;
                }
            }
            // Colour is divided by the alpha weight but alpha by the area, so clear pixels thin
            // the result without tinting it.
            write_pixel(dp + y * out->pitch + 4 * x, r, g, b, a, area > 0 ? a / area : 0);
        }
    }
    return out;
}

// Interpolates between the four nearest source pixels, since an output pixel here is usually
// smaller than a source pixel and an area average would show blocks.
SDL_Surface* ScaledTextures::enlarge(SDL_Surface* src, int w, int h) {
    if (!src || w <= 0 || h <= 0 || src->format->format != SDL_PIXELFORMAT_RGBA32) return nullptr;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!out) return nullptr;
    const int sw = src->w, sh = src->h;
    const auto* sp = static_cast<const Uint8*>(src->pixels);
    auto* dp = static_cast<Uint8*>(out->pixels);
    const float fx = static_cast<float>(sw) / static_cast<float>(w);
    const float fy = static_cast<float>(sh) / static_cast<float>(h);
    for (int y = 0; y < h; ++y) {
        // Pixel centres of the output mapped onto the source.
        const float v = std::clamp((static_cast<float>(y) + 0.5f) * fy - 0.5f, 0.0f,
                                   static_cast<float>(sh - 1));
        const int y0 = static_cast<int>(v);
        // On the last row both samples are the same one, so nothing below the image is read.
        const int y1 = std::min(y0 + 1, sh - 1);
        const float ty = v - static_cast<float>(y0);
        for (int x = 0; x < w; ++x) {
            // From 2 pixels to 4, output 1 maps to 1.5 * 0.5 - 0.5 = 0.25, a quarter of the way
            // from source 0 to 1. Output 0 would map to -0.25 and is held at 0.
            const float u = std::clamp((static_cast<float>(x) + 0.5f) * fx - 0.5f, 0.0f,
                                       static_cast<float>(sw - 1));
            const int x0 = static_cast<int>(u);
            const int x1 = std::min(x0 + 1, sw - 1);
            const float tx = u - static_cast<float>(x0);
            const Uint8* p[4] = {sp + y0 * src->pitch + 4 * x0, sp + y0 * src->pitch + 4 * x1,
                                 sp + y1 * src->pitch + 4 * x0, sp + y1 * src->pitch + 4 * x1};
            write_bilinear(dp + y * out->pitch + 4 * x, p, tx, ty);
        }
    }
    return out;
}

// The common path of all resized requests. It returns nullptr for the image's own size, for a side
// over the limit and, without `any_size`, for a size that is smaller on neither axis. The pointer
// leads into the record's list, which the next request may change, so it is for immediate use.
ScaledTextures::Copy* ScaledTextures::find_or_make(const std::shared_ptr<engine::Texture>& texture,
                                                   int w, int h, bool any_size) {
    const int max_side = any_size ? kMaxSizedSide : kMaxSide;
    if (!texture || w <= 0 || h <= 0 || w > max_side || h > max_side) return nullptr;
    if (w == texture->width() && h == texture->height()) return nullptr;
    if (!any_size && w >= texture->width() && h >= texture->height()) return nullptr;
    Entry& e = entry(texture);
    ++clock_;
    for (Copy& c : e.copies)
        if (c.w == w && c.h == h) {
            c.used = clock_;
            return &c;
        }
    if (!decode(e, *texture)) return nullptr;
    // Sizes that grow on one axis and shrink on the other, such as 200 x 50 from 100 x 100, go
    // through enlarge().
    const bool smaller = w <= e.pixels->w && h <= e.pixels->h;
    SDL_Surface* small = smaller ? shrink(e.pixels, w, h) : enlarge(e.pixels, w, h);
    if (!small) return nullptr;
    // Room is made only once the new pixels exist, so a failed resize costs no existing copy.
    if (static_cast<int>(e.copies.size()) >= kSizesPerImage) {
        auto oldest =
            std::min_element(e.copies.begin(), e.copies.end(),
                             [](const Copy& a, const Copy& b) { return a.used < b.used; });
        free_copy(*oldest);
        e.copies.erase(oldest);
    }
    Copy c;
    c.w = w;
    c.h = h;
    // The copy owns the surface from here on; free_copy() or texture_of() releases it.
    c.pixels = small;
    c.used = clock_;
    e.copies.push_back(std::move(c));
    return &e.copies.back();
}

// Makes the texture on first use. If SDL cannot create it, the pixels stay and the next request
// tries again.
SDL_Texture* ScaledTextures::texture_of(Copy& c) {
    if (!c.texture && c.pixels) {
        c.texture = SDL_CreateTextureFromSurface(renderer_, c.pixels);
        if (c.texture) SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
        // After this the copy can no longer be turned, nor can new pixel runs be made of it; those
        // requests return nullptr.
        if (c.texture && !keep_copy_pixels_) {
            SDL_FreeSurface(c.pixels);
            c.pixels = nullptr;
        }
    }
    return c.texture;
}

SDL_Texture* ScaledTextures::get(const std::shared_ptr<engine::Texture>& texture, int w, int h) {
    Copy* c = find_or_make(texture, w, h);
    return c ? texture_of(*c) : nullptr;
}

const PixelRuns* ScaledTextures::shrunk_pixels(const std::shared_ptr<engine::Texture>& texture,
                                               int w, int h) {
    Copy* c = find_or_make(texture, w, h);
    if (!c || (c->runs.empty() && !c->pixels)) return nullptr;
    // empty() looks at the width, so a wholly transparent copy counts as built and is not scanned
    // again.
    if (c->runs.empty()) c->runs = PixelRuns(c->pixels);
    return &c->runs;
}

// Records are keyed by address, which can be reused once an image is freed, so the weak pointer
// has to confirm that it is still the same image.
ScaledTextures::Entry& ScaledTextures::entry(const std::shared_ptr<engine::Texture>& texture) {
    Entry& e = entries_[texture.get()];
    if (e.image.lock() != texture) {
        // A new image (or one that took the address of a freed one).
        drop(e);
        // drop() does not touch this flag; without the reset a new image would inherit the failure
        // of the one before it.
        e.failed = false;
        e.image = texture;
    }
    return e;
}

void ScaledTextures::release_source(Entry& e) {
    if (!e.pixels) return;
    // The same product that decode() added, taken while the surface can still be read.
    source_bytes_ -= static_cast<std::size_t>(e.pixels->pitch) * e.pixels->h;
    SDL_FreeSurface(e.pixels);
    e.pixels = nullptr;
}

// Ensures that e.pixels holds the full-size image as RGBA32, the one format the resizing functions
// accept. A failure is remembered, so a bad file is not read again on every request.
bool ScaledTextures::decode(Entry& e, const engine::Texture& texture) {
    e.source_used = ++clock_;
    if (e.pixels) return true;
    if (e.failed) return false;
    if (auto bytes = resources_.read_bytes(texture.path())) {
        // The stream reads straight from `bytes` without a copy, so the buffer has to live until
        // the load is done; the 1 passed to IMG_Load_RW closes the stream.
        SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
        if (SDL_Surface* s = IMG_Load_RW(rw, 1)) {
            e.pixels = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(s);
        }
    }
    e.failed = !e.pixels;
    if (e.failed) return false;
    source_bytes_ += static_cast<std::size_t>(e.pixels->pitch) * e.pixels->h;
    // Past the budget the least recently used decoded images go, this one
    // kept.
    while (source_bytes_ > kSourceBudgetBytes) {
        Entry* oldest = nullptr;
        for (auto& [key, other] : entries_)
            if (other.pixels && &other != &e &&
                (!oldest || other.source_used < oldest->source_used))
                oldest = &other;
        // No other decoded image is left to release, so the loop must end even if this one alone
        // exceeds the budget.
        if (!oldest) break;
        release_source(*oldest);
    }
    return true;
}

const PixelRuns* ScaledTextures::pixels_at(const std::shared_ptr<engine::Texture>& texture, int w,
                                           int h) {
    if (!texture) return nullptr;
    // The image's own size needs no copy: its runs come from the decoded source and stay in the
    // record after that source is released.
    if (w == texture->width() && h == texture->height()) {
        Entry& e = entry(texture);
        if (e.runs.empty()) {
            if (!decode(e, *texture)) return nullptr;
            e.runs = PixelRuns(e.pixels);
        }
        return &e.runs;
    }
    // `any_size` admits enlarged copies too, up to kMaxSizedSide.
    Copy* c = find_or_make(texture, w, h, true);
    if (!c || (c->runs.empty() && !c->pixels)) return nullptr;
    if (c->runs.empty()) c->runs = PixelRuns(c->pixels);
    return &c->runs;
}

// Like get(), but enlarges as well.
SDL_Texture* ScaledTextures::get_sized(const std::shared_ptr<engine::Texture>& texture, int w,
                                       int h) {
    Copy* c = find_or_make(texture, w, h, true);
    return c ? texture_of(*c) : nullptr;
}

// The diagonal, rounded up: a 30 x 40 image gets a square of side 50, which holds it at any angle.
int ScaledTextures::turned_side(int w, int h) {
    return static_cast<int>(std::ceil(std::sqrt(static_cast<double>(w * w + h * h))));
}

namespace {
// The step of a full turn nearest `angle` (rad).
int turn_step(float angle) {
    // Subtracting the floor wraps any angle into one turn, so -0.25 turns becomes 0.75. A value
    // just below a full turn can round up to kTurns, which the remainder takes back to step 0.
    const double turns = static_cast<double>(angle) / kTwoPi;
    return static_cast<int>(std::lround((turns - std::floor(turns)) * ScaledTextures::kTurns)) %
           ScaledTextures::kTurns;
}
// The angle really drawn, that of the step: a slot's content then does not depend on which nearby
// angle asked first.
float step_angle(float angle) {
    return static_cast<float>(kTwoPi * turn_step(angle) / ScaledTextures::kTurns);
}
}  // namespace

// The slots, one per step, are laid out when a copy is first turned and filled one at a time by
// the callers.
ScaledTextures::Turned* ScaledTextures::turned(Copy& c, float angle, int* side) {
    if (c.turned.empty()) c.turned.resize(kTurns);
    *side = turned_side(c.w, c.h);
    return &c.turned[static_cast<std::size_t>(turn_step(angle))];
}

// `side` is written only after a copy with pixels is found, so it is meaningful only with a
// non-null result. The texture is a square of that side with the image centred in it.
SDL_Texture* ScaledTextures::get_turned(const std::shared_ptr<engine::Texture>& texture, int w,
                                        int h, float angle, int* side) {
    Copy* c = find_or_make(texture, w, h);
    if (!c || !c->pixels) return nullptr;
    Turned* t = turned(*c, angle, side);
    if (!t->texture) {
        SDL_Surface* s = turn(c->pixels, step_angle(angle), *side);
        if (!s) return nullptr;
        t->texture = SDL_CreateTextureFromSurface(renderer_, s);
        t->bytes = static_cast<std::size_t>(s->w) * static_cast<std::size_t>(s->h) * 4;
        SDL_FreeSurface(s);
        if (!t->texture) return nullptr;
        turned_bytes_ += t->bytes;
        SDL_SetTextureBlendMode(t->texture, SDL_BLENDMODE_BLEND);
    }
    return t->texture;
}

// Uses the same slots as get_turned(), filled with pixel runs instead of a texture.
const PixelRuns* ScaledTextures::turned_pixels(const std::shared_ptr<engine::Texture>& texture,
                                               int w, int h, float angle, int* side) {
    Copy* c = find_or_make(texture, w, h);
    if (!c || !c->pixels) return nullptr;
    Turned* t = turned(*c, angle, side);
    if (t->runs.empty()) {
        SDL_Surface* s = turn(c->pixels, step_angle(angle), *side);
        if (!s) return nullptr;
        t->runs = PixelRuns(s);
        // The runs hold their own copy of the visible pixels, so the square surface is no longer
        // needed.
        SDL_FreeSurface(s);
        t->bytes = t->runs.bytes();
        turned_bytes_ += t->bytes;
    }
    return &t->runs;
}

// Works backwards: for each output pixel it finds the source point that lands there and
// interpolates, so the turned image has no holes.
SDL_Surface* ScaledTextures::turn(SDL_Surface* src, float angle, int side) {
    if (!src || side <= 0 || src->format->format != SDL_PIXELFORMAT_RGBA32) return nullptr;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32);
    if (!out) return nullptr;
    // The source premultiplied (so transparent neighbours do not darken
    // edges), with a clear border one pixel wide: every sample that can
    // touch the image then reads inside the array without a bounds check.
    const int pw = src->w + 2, ph = src->h + 2;
    std::vector<std::array<float, 4>> pre(static_cast<std::size_t>(pw) * ph, {0, 0, 0, 0});
    for (int y = 0; y < src->h; ++y) {
        const auto* q = static_cast<const Uint8*>(src->pixels) + y * src->pitch;
        for (int x = 0; x < src->w; ++x, q += 4) {
            const float a = q[3] / 255.0f;
            pre[static_cast<std::size_t>(y + 1) * pw + x + 1] = {q[0] * a, q[1] * a, q[2] * a,
                                                                 static_cast<float>(q[3])};
        }
    }
    const float c = std::cos(angle), s = std::sin(angle);
    // In the padded array the image centre lies at half the size plus 0.5: 1 for the border, less
    // 0.5 because whole indices stand for pixel centres. A 4 pixel row fills columns 1 to 4,
    // centred at 2.5.
    const float oc = side * 0.5f;
    // Source coordinates of output pixel centres, in the padded array; a
    // step right in the output moves them by (c, -s).
    const float scx = src->w * 0.5f + 0.5f, scy = src->h * 0.5f + 0.5f;
    // A sample also reads the texel to the right and the one below, so it has to start short of
    // the last column and row.
    const float max_x = static_cast<float>(pw - 1), max_y = static_cast<float>(ph - 1);
    for (int y = 0; y < side; ++y) {
        const float dy = y + 0.5f - oc, dx0 = 0.5f - oc;
        // The start of a row is computed afresh, so rounding from the additions along one row does
        // not carry into the next. With y pointing down, a positive angle turns the image
        // clockwise.
        float sx = dx0 * c + dy * s + scx, sy = -dx0 * s + dy * c + scy;
        auto* q = static_cast<Uint8*>(out->pixels) + y * out->pitch;
        for (int x = 0; x < side; ++x, sx += c, sy -= s, q += 4) {
            // Past the border every sample is clear.
            if (!(sx >= 0 && sy >= 0 && sx < max_x && sy < max_y)) {
                q[0] = q[1] = q[2] = q[3] = 0;
                continue;
            }
            const int x0 = static_cast<int>(sx), y0 = static_cast<int>(sy);
            const float fx = sx - x0, fy = sy - y0;
            const auto& p00 = pre[static_cast<std::size_t>(y0) * pw + x0];
            const auto& p10 = (&p00)[1];
            const auto& p01 = (&p00)[pw];
            const auto& p11 = (&p01)[1];
            float v[4];
            for (int k = 0; k < 4; ++k)
                v[k] = (p00[k] * (1 - fx) + p10[k] * fx) * (1 - fy) +
                       (p01[k] * (1 - fx) + p11[k] * fx) * fy;
            // Undoes the premultiplication; where alpha is 0 the colour is written as 0 instead of
            // being divided.
            const float a = v[3] / 255.0f;
            for (int k = 0; k < 3; ++k)
                q[k] = static_cast<Uint8>(a > 0 ? std::clamp(v[k] / a + 0.5f, 0.0f, 255.0f) : 0);
            q[3] = static_cast<Uint8>(std::clamp(v[3] + 0.5f, 0.0f, 255.0f));
        }
    }
    return out;
}

namespace {

// Where the three slices of one axis lie: output edges (px, whole) and the
// image edges they take from (image px).
struct SliceAxis {
    // Slice k covers output pixels out[k] up to out[k + 1] and takes them from from[k] to from[k +
    // 1].
    int out[4];
    float from[4];

    SliceAxis(int size, int image, float lo, float hi, float corner_scale) {
        // Corners shrink together when the size is smaller than both.
        float a = lo * corner_scale, b = hi * corner_scale;
        // For a size of 30 and two corners of 20, the factor is 0.75: each corner gets 15 and the
        // middle vanishes.
        if (a + b > size && a + b > 0) {
            const float f = static_cast<float>(size) / (a + b);
            a *= f;
            b *= f;
        }
        out[0] = 0;
        out[1] = static_cast<int>(std::lround(a));
        // Rounding can make the corners overlap: 2.5 and 2.5 in a size of 5 both round to 3. The
        // first then keeps its 3 pixels and the last gets 2.
        out[2] = std::max(out[1], size - static_cast<int>(std::lround(b)));
        out[3] = size;
        from[0] = 0;
        // The margins stay unscaled here: corner_scale alters how large a corner is drawn, not
        // which part of the image it shows.
        from[1] = lo;
        from[2] = static_cast<float>(image) - hi;
        from[3] = static_cast<float>(image);
    }
    // The slice an output pixel lies in.
    int slice(int at) const { return at < out[1] ? 0 : at < out[2] ? 1 : 2; }
    // The image coordinate of an output pixel's centre, kept half a pixel
    // inside its slice so that no sample reaches the next one.
    float source(int at) const {
        // slice() picks only a slice that contains `at`, so the span is at least 1 and the
        // division below is defined.
        const int k = slice(at);
        const float span = static_cast<float>(out[k + 1] - out[k]);
        const float t = (static_cast<float>(at - out[k]) + 0.5f) / span;
        const float v = from[k] + t * (from[k + 1] - from[k]);
        // A 10 pixel corner drawn 20 wide maps its first pixel to 0.25, which is moved to 0.5. The
        // inner max keeps the bounds in order for a slice under one image pixel wide.
        return std::clamp(v, from[k] + 0.5f, std::max(from[k] + 0.5f, from[k + 1] - 0.5f));
    }
};

}  // namespace

SDL_Surface* ScaledTextures::nine_slice(SDL_Surface* src, int w, int h, SliceMargins m,
                                        float corner_scale) {
    if (!src || w <= 0 || h <= 0 || src->format->format != SDL_PIXELFORMAT_RGBA32) return nullptr;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!out) return nullptr;
    const SliceAxis across(w, src->w, m.left, m.right, corner_scale);
    const SliceAxis down(h, src->h, m.top, m.bottom, corner_scale);
    std::vector<float> us(static_cast<std::size_t>(w));
    // Columns map alike on every row, so they are worked out once. Subtracting 0.5 turns a centre
    // coordinate into a texel index: 0.5 becomes 0.
    for (int x = 0; x < w; ++x) us[static_cast<std::size_t>(x)] = across.source(x) - 0.5f;
    const auto* sp = static_cast<const Uint8*>(src->pixels);
    // The right or lower neighbour of the last texel falls outside the image; clamping repeats the
    // edge there.
    const auto texel = [&](int x, int y) {
        x = std::clamp(x, 0, src->w - 1);
        y = std::clamp(y, 0, src->h - 1);
        return sp + y * src->pitch + 4 * x;
    };
    for (int y = 0; y < h; ++y) {
        const float v = down.source(y) - 0.5f;
        const int y0 = static_cast<int>(std::floor(v));
        const float ty = v - static_cast<float>(y0);
        auto* q = static_cast<Uint8*>(out->pixels) + y * out->pitch;
        for (int x = 0; x < w; ++x, q += 4) {
            const float u = us[static_cast<std::size_t>(x)];
            const int x0 = static_cast<int>(std::floor(u));
            const float tx = u - static_cast<float>(x0);
            const Uint8* p[4] = {texel(x0, y0), texel(x0 + 1, y0), texel(x0, y0 + 1),
                                 texel(x0 + 1, y0 + 1)};
            write_bilinear(q, p, tx, ty);
        }
    }
    return out;
}

const PixelRuns* ScaledTextures::nine_slice_pixels(const std::shared_ptr<engine::Texture>& texture,
                                                   int w, int h, SliceMargins m,
                                                   float corner_scale) {
    if (!texture || w <= 0 || h <= 0 || w > kMaxNineSliceSide || h > kMaxNineSliceSide)
        return nullptr;
    Entry& e = entry(texture);
    ++clock_;
    // A layout is reused only when size, margins and corner scale all match exactly; any other
    // corner scale is laid out anew.
    for (Layout& l : e.layouts)
        if (l.w == w && l.h == h && l.margins == m && l.corner_scale == corner_scale) {
            l.used = clock_;
            return &l.runs;
        }
    if (!decode(e, *texture)) return nullptr;
    SDL_Surface* laid = nine_slice(e.pixels, w, h, m, corner_scale);
    if (!laid) return nullptr;
    // The layout used longest ago makes room, and only after the new one was computed
    // successfully.
    if (static_cast<int>(e.layouts.size()) >= kLayoutsPerImage)
        e.layouts.erase(
            std::min_element(e.layouts.begin(), e.layouts.end(),
                             [](const Layout& a, const Layout& b) { return a.used < b.used; }));
    // PixelRuns copies what it needs, so the surface can be freed right after.
    e.layouts.push_back({w, h, m, corner_scale, PixelRuns(laid), clock_});
    SDL_FreeSurface(laid);
    return &e.layouts.back().runs;
}

}  // namespace platform
