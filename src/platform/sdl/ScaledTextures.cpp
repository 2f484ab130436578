#include "platform/sdl/ScaledTextures.h"

#include <algorithm>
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
    if (a > 0) {
        q[0] = static_cast<Uint8>(std::clamp(r / a + 0.5, 0.0, 255.0));
        q[1] = static_cast<Uint8>(std::clamp(g / a + 0.5, 0.0, 255.0));
        q[2] = static_cast<Uint8>(std::clamp(b / a + 0.5, 0.0, 255.0));
    } else {
        q[0] = q[1] = q[2] = 0;
    }
    q[3] = static_cast<Uint8>(std::clamp(alpha + 0.5, 0.0, 255.0));
}
}  // namespace

ScaledTextures::ScaledTextures(SDL_Renderer* renderer, engine::Resources& resources)
    : renderer_(renderer), resources_(resources) {}

ScaledTextures::~ScaledTextures() {
    for (auto& [key, e] : entries_) drop(e);
}

void ScaledTextures::free_copy(Copy& c) {
    if (c.texture) SDL_DestroyTexture(c.texture);
    for (SDL_Texture* t : c.turned)
        if (t) SDL_DestroyTexture(t);
    if (c.pixels) SDL_FreeSurface(c.pixels);
    c = {};
}

void ScaledTextures::drop(Entry& e) {
    for (Copy& c : e.copies) free_copy(c);
    e.copies.clear();
    if (e.pixels) SDL_FreeSurface(e.pixels);
    e.pixels = nullptr;
    e.runs.clear();
}

std::size_t ScaledTextures::size() const {
    std::size_t n = 0;
    for (const auto& [key, e] : entries_) n += e.copies.size();
    return n;
}

void ScaledTextures::sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.image.expired()) {
            drop(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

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
                    const double pa = p[3] * k;
                    r += p[0] * pa;
                    g += p[1] * pa;
                    b += p[2] * pa;
                    a += pa;
                    area += k;
                }
            }
            write_pixel(dp + y * out->pitch + 4 * x, r, g, b, a, area > 0 ? a / area : 0);
        }
    }
    return out;
}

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
        const int y1 = std::min(y0 + 1, sh - 1);
        const float ty = v - static_cast<float>(y0);
        for (int x = 0; x < w; ++x) {
            const float u = std::clamp((static_cast<float>(x) + 0.5f) * fx - 0.5f, 0.0f,
                                       static_cast<float>(sw - 1));
            const int x0 = static_cast<int>(u);
            const int x1 = std::min(x0 + 1, sw - 1);
            const float tx = u - static_cast<float>(x0);
            const Uint8* p[4] = {sp + y0 * src->pitch + 4 * x0, sp + y0 * src->pitch + 4 * x1,
                                 sp + y1 * src->pitch + 4 * x0, sp + y1 * src->pitch + 4 * x1};
            const float k[4] = {(1 - tx) * (1 - ty), tx * (1 - ty), (1 - tx) * ty, tx * ty};
            float r = 0, g = 0, b = 0, a = 0;
            for (int i = 0; i < 4; ++i) {
                const float pa = p[i][3] * k[i];
                r += p[i][0] * pa;
                g += p[i][1] * pa;
                b += p[i][2] * pa;
                a += pa;
            }
            write_pixel(dp + y * out->pitch + 4 * x, r, g, b, a, a);
        }
    }
    return out;
}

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
    const bool smaller = w <= e.pixels->w && h <= e.pixels->h;
    SDL_Surface* small = smaller ? shrink(e.pixels, w, h) : enlarge(e.pixels, w, h);
    SDL_Texture* t = small ? SDL_CreateTextureFromSurface(renderer_, small) : nullptr;
    if (!t) {
        if (small) SDL_FreeSurface(small);
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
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
    c.texture = t;
    c.pixels = small;
    c.used = clock_;
    e.copies.push_back(std::move(c));
    return &e.copies.back();
}

SDL_Texture* ScaledTextures::get(const std::shared_ptr<engine::Texture>& texture, int w, int h) {
    Copy* c = find_or_make(texture, w, h);
    return c ? c->texture : nullptr;
}

ScaledTextures::Entry& ScaledTextures::entry(const std::shared_ptr<engine::Texture>& texture) {
    Entry& e = entries_[texture.get()];
    if (e.image.lock() != texture) {
        // A new image (or one that took the address of a freed one).
        drop(e);
        e.failed = false;
        e.image = texture;
    }
    return e;
}

bool ScaledTextures::decode(Entry& e, const engine::Texture& texture) {
    if (e.pixels) return true;
    if (e.failed) return false;
    if (auto bytes = resources_.read_bytes(texture.path())) {
        SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
        if (SDL_Surface* s = IMG_Load_RW(rw, 1)) {
            e.pixels = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(s);
        }
    }
    e.failed = !e.pixels;
    return !e.failed;
}

std::vector<ScaledTextures::Run> ScaledTextures::runs_of(const SDL_Surface* image) {
    std::vector<Run> runs;
    if (!image || image->format->format != SDL_PIXELFORMAT_RGBA32) return runs;
    for (int y = 0; y < image->h; ++y) {
        const auto* row = static_cast<const Uint8*>(image->pixels) + y * image->pitch;
        for (int x = 0; x < image->w;) {
            const Uint8 a = row[4 * x + 3];
            if (a == 0) {
                ++x;
                continue;
            }
            const bool opaque = a == 255;
            int end = x + 1;
            while (end < image->w) {
                const Uint8 b = row[4 * end + 3];
                if (b == 0 || (b == 255) != opaque) break;
                ++end;
            }
            runs.push_back({y, x, end - x, opaque});
            x = end;
        }
    }
    return runs;
}

ScaledTextures::Pixels ScaledTextures::pixels_at(const std::shared_ptr<engine::Texture>& texture,
                                                 int w, int h) {
    if (!texture) return {};
    if (w == texture->width() && h == texture->height()) {
        Entry& e = entry(texture);
        if (!decode(e, *texture)) return {};
        if (e.runs.empty()) e.runs = runs_of(e.pixels);
        return {e.pixels, &e.runs};
    }
    Copy* c = find_or_make(texture, w, h, true);
    if (!c || !c->pixels) return {};
    if (c->runs.empty()) c->runs = runs_of(c->pixels);
    return {c->pixels, &c->runs};
}

SDL_Texture* ScaledTextures::get_sized(const std::shared_ptr<engine::Texture>& texture, int w,
                                       int h) {
    Copy* c = find_or_make(texture, w, h, true);
    return c ? c->texture : nullptr;
}

int ScaledTextures::turned_side(int w, int h) {
    return static_cast<int>(std::ceil(std::sqrt(static_cast<double>(w * w + h * h))));
}

SDL_Texture* ScaledTextures::get_turned(const std::shared_ptr<engine::Texture>& texture, int w,
                                        int h, float angle, int* side) {
    Copy* c = find_or_make(texture, w, h);
    if (!c || !c->pixels) return nullptr;
    const double turns = static_cast<double>(angle) / kTwoPi;
    int step = static_cast<int>(std::lround((turns - std::floor(turns)) * kTurns)) % kTurns;
    if (c->turned.empty()) c->turned.assign(kTurns, nullptr);
    *side = turned_side(w, h);
    if (!c->turned[static_cast<std::size_t>(step)]) {
        SDL_Surface* s = turn(c->pixels, static_cast<float>(kTwoPi * step / kTurns), *side);
        if (!s) return nullptr;
        SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
        SDL_FreeSurface(s);
        if (!t) return nullptr;
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        c->turned[static_cast<std::size_t>(step)] = t;
    }
    return c->turned[static_cast<std::size_t>(step)];
}

SDL_Surface* ScaledTextures::turn(SDL_Surface* src, float angle, int side) {
    if (!src || side <= 0 || src->format->format != SDL_PIXELFORMAT_RGBA32) return nullptr;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32);
    if (!out) return nullptr;
    const double c = std::cos(angle), s = std::sin(angle);
    const double scx = src->w * 0.5, scy = src->h * 0.5, oc = side * 0.5;
    const auto* sp = static_cast<const Uint8*>(src->pixels);
    // Premultiplied samples, so transparent neighbours do not darken edges.
    const auto texel = [&](int x, int y, double* p) {
        if (x < 0 || y < 0 || x >= src->w || y >= src->h) {
            p[0] = p[1] = p[2] = p[3] = 0;
            return;
        }
        const Uint8* q = sp + y * src->pitch + 4 * x;
        const double a = q[3] / 255.0;
        p[0] = q[0] * a;
        p[1] = q[1] * a;
        p[2] = q[2] * a;
        p[3] = q[3];
    };
    auto* dp = static_cast<Uint8*>(out->pixels);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // The output pixel's centre turned back into the source.
            const double dx = x + 0.5 - oc, dy = y + 0.5 - oc;
            const double sx = dx * c + dy * s + scx - 0.5;
            const double sy = -dx * s + dy * c + scy - 0.5;
            const int x0 = static_cast<int>(std::floor(sx)), y0 = static_cast<int>(std::floor(sy));
            const double fx = sx - x0, fy = sy - y0;
            double p00[4], p10[4], p01[4], p11[4], v[4];
            texel(x0, y0, p00);
            texel(x0 + 1, y0, p10);
            texel(x0, y0 + 1, p01);
            texel(x0 + 1, y0 + 1, p11);
            for (int k = 0; k < 4; ++k)
                v[k] = (p00[k] * (1 - fx) + p10[k] * fx) * (1 - fy) +
                       (p01[k] * (1 - fx) + p11[k] * fx) * fy;
            Uint8* q = dp + y * out->pitch + 4 * x;
            const double a = v[3] / 255.0;
            for (int k = 0; k < 3; ++k)
                q[k] = static_cast<Uint8>(a > 0 ? std::clamp(v[k] / a + 0.5, 0.0, 255.0) : 0);
            q[3] = static_cast<Uint8>(std::clamp(v[3] + 0.5, 0.0, 255.0));
        }
    return out;
}

}  // namespace platform
