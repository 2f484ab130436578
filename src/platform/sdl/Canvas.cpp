#include "platform/sdl/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/resources/Resources.h"
#include "engine/resources/Texture.h"
#include "platform/sdl/Triangulator.h"

namespace platform {

using engine::Color;
using engine::Rect2;
using engine::Vec2;

SDL_Color to_sdl(Color c) {
    auto u8 = [](float v) {
        return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return {u8(c.r), u8(c.g), u8(c.b), u8(c.a)};
}

namespace {
void destroy_texture(void* t) {
    SDL_DestroyTexture(static_cast<SDL_Texture*>(t));
}
}  // namespace

Canvas::Canvas(SDL_Renderer* renderer, engine::Resources& resources, FontChain& fonts)
    : renderer_(renderer),
      resources_(resources),
      fonts_(fonts),
      texts_(renderer, fonts),
      scaled_(renderer, resources) {
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    verts_.reserve(4096);
    indices_.reserve(8192);
}

Canvas::~Canvas() {
    // Textures outlive the renderer: hand their SDL objects back now.
    for (auto& w : uploaded_)
        if (auto t = w.lock()) t->release_backend();
}

void Canvas::set_target_surface(SDL_Surface* surface) {
    target_ = software_ && surface && surface->format->BytesPerPixel == 4 ? surface : nullptr;
    // Text is blended straight into the target from its pixels.
    texts_.set_keep_pixels(target_ != nullptr);
}

void Canvas::begin_frame(Color background) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    box_ = Letterbox({static_cast<float>(w), static_cast<float>(h)});
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Clear to the background, then black bars where the view does not reach.
    const SDL_Color bg = to_sdl(background);
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    SDL_RenderClear(renderer_);
    const Rect2 v = box_.viewport();
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    const SDL_FRect bars[4] = {{0, 0, fw, v.position.y},
                               {0, v.end().y, fw, fh - v.end().y},
                               {0, 0, v.position.x, fh},
                               {v.end().x, 0, fw - v.end().x, fh}};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    for (const auto& r : bars)
        if (r.w > 0 && r.h > 0) SDL_RenderFillRectF(renderer_, &r);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    push_clip(v);
}

void Canvas::end_frame() {
    flush();
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    texts_.end_frame();
    if (++frames_ % 600 == 0) scaled_.sweep();
}

SDL_Texture* Canvas::upload(const std::shared_ptr<engine::Texture>& shared) {
    if (!shared) return nullptr;
    engine::Texture& texture = *shared;
    if (texture.backend()) return static_cast<SDL_Texture*>(texture.backend());
    if (failed_.count(texture.path())) return nullptr;
    SDL_Texture* tex = nullptr;
    if (auto bytes = resources_.read_bytes(texture.path())) {
        SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
        if (SDL_Surface* s = IMG_Load_RW(rw, 1)) {
            tex = SDL_CreateTextureFromSurface(renderer_, s);
            SDL_FreeSurface(s);
        }
    }
    if (!tex) {
        failed_.insert(texture.path());
        return nullptr;
    }
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    texture.set_backend(tex, &destroy_texture);
    // Remember it so that the SDL texture goes before the renderer does.
    std::erase_if(uploaded_, [](const auto& w) { return w.expired(); });
    uploaded_.push_back(shared);
    return tex;
}

std::shared_ptr<engine::Texture> Canvas::texture(std::string_view path) {
    if (path.empty()) return nullptr;
    return resources_.textures().load(path);
}

void Canvas::use_texture(SDL_Texture* tex, bool opaque) {
    // Untextured batches keep opaque and translucent fills apart.
    if (tex != batch_tex_ || (!tex && !indices_.empty() && opaque != batch_opaque_)) {
        flush();
        batch_tex_ = tex;
    }
    batch_opaque_ = opaque;
}

void Canvas::add_vertex(Vec2 p, SDL_Color c, Vec2 uv) {
    verts_.push_back({{p.x, p.y}, c, {uv.x, uv.y}});
}

void Canvas::flush() {
    if (!indices_.empty()) {
        // Opaque fills need no blending, which is much cheaper for SDL's
        // software renderer (blended triangles go through a scratch surface).
        const bool plain = !batch_tex_ && batch_opaque_;
        if (plain) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_RenderGeometry(renderer_, batch_tex_, verts_.data(), static_cast<int>(verts_.size()),
                           indices_.data(), static_cast<int>(indices_.size()));
        if (plain) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
    verts_.clear();
    indices_.clear();
    batch_opaque_ = true;
}

void Canvas::fill_spans(const Vec2* pts, std::size_t n, SDL_Color col) {
    if (n < 3) return;
    flush();
    float top = pts[0].y, bottom = pts[0].y;
    for (std::size_t i = 1; i < n; ++i) {
        top = std::min(top, pts[i].y);
        bottom = std::max(bottom, pts[i].y);
    }
    // Rows whose pixel centres lie inside, clipped to the output.
    int out_w = 0, out_h = 0;
    SDL_GetRendererOutputSize(renderer_, &out_w, &out_h);
    const int y0 = std::max(0, static_cast<int>(std::ceil(top - 0.5f)));
    const int y1 = std::min(out_h, static_cast<int>(std::ceil(bottom - 0.5f)));
    spans_.clear();
    for (int y = y0; y < y1; ++y) {
        const float cy = static_cast<float>(y) + 0.5f;
        crossings_.clear();
        for (std::size_t i = 0; i < n; ++i) {
            const Vec2 a = pts[i], b = pts[(i + 1) % n];
            if ((a.y <= cy) == (b.y <= cy)) continue;
            crossings_.push_back(a.x + (cy - a.y) * (b.x - a.x) / (b.y - a.y));
        }
        std::sort(crossings_.begin(), crossings_.end());
        for (std::size_t k = 0; k + 1 < crossings_.size(); k += 2) {
            const int x0 = std::max(0, static_cast<int>(std::ceil(crossings_[k] - 0.5f)));
            const int x1 = std::min(out_w, static_cast<int>(std::ceil(crossings_[k + 1] - 0.5f)));
            if (x1 > x0) spans_.push_back({x0, y, x1 - x0, 1});
        }
    }
    if (spans_.empty()) return;
    SDL_RenderFlush(renderer_);  // what is queued goes under the fill
    // Inside the current clip.
    int cx0 = 0, cy0 = 0, cx1 = out_w, cy1 = out_h;
    if (!clips_.empty()) {
        const Rect2& r = clips_.back();
        cx0 = std::max(cx0, static_cast<int>(std::floor(r.position.x)));
        cy0 = std::max(cy0, static_cast<int>(std::floor(r.position.y)));
        cx1 = std::min(cx1, static_cast<int>(std::ceil(r.end().x)));
        cy1 = std::min(cy1, static_cast<int>(std::ceil(r.end().y)));
    }
    const SDL_PixelFormat* f = target_->format;
    const bool lock = SDL_MUSTLOCK(target_);
    if (lock && SDL_LockSurface(target_) != 0) return;
    const Uint32 solid = SDL_MapRGBA(f, col.r, col.g, col.b, 255);
    const Uint32 a = col.a, ia = 255 - col.a;
    const Uint32 sr = col.r * a, sg = col.g * a, sb = col.b * a;
    for (const SDL_Rect& sp : spans_) {
        if (sp.y < cy0 || sp.y >= cy1) continue;
        const int x0 = std::max(sp.x, cx0), x1 = std::min(sp.x + sp.w, cx1);
        if (x1 <= x0) continue;
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(target_->pixels) +
                                              sp.y * target_->pitch) +
                    x0;
        if (col.a == 255) {
            std::fill_n(row, x1 - x0, solid);
            continue;
        }
        for (int x = x0; x < x1; ++x, ++row) {
            const Uint32 d = *row;
            const Uint32 dr = (d & f->Rmask) >> f->Rshift, dg = (d & f->Gmask) >> f->Gshift,
                         db = (d & f->Bmask) >> f->Bshift;
            const Uint32 r = (sr + dr * ia) / 255, g = (sg + dg * ia) / 255,
                         b = (sb + db * ia) / 255;
            *row = (d & ~(f->Rmask | f->Gmask | f->Bmask)) | (r << f->Rshift) | (g << f->Gshift) |
                   (b << f->Bshift);
        }
    }
    if (lock) SDL_UnlockSurface(target_);
}

namespace {

// Channel shifts of a target format: known at compile time, or read from it.
template <int R, int G, int B>
struct FixedShifts {
    static constexpr int r(int) { return R; }
    static constexpr int g(int) { return G; }
    static constexpr int b(int) { return B; }
};
struct FormatShifts {
    static int r(int s) { return s; }
    static int g(int s) { return s; }
    static int b(int s) { return s; }
};

}  // namespace

bool Canvas::blit_pixels(const PixelRuns* image, Vec2 pos, Color c) {
    if (!target_ || !image || image->empty()) return false;
    const SDL_Color col = to_sdl(c);
    if (col.a == 0) return true;
    flush();
    SDL_RenderFlush(renderer_);  // what is queued goes under the image
    int out_w = 0, out_h = 0;
    SDL_GetRendererOutputSize(renderer_, &out_w, &out_h);
    int cx0 = 0, cy0 = 0, cx1 = out_w, cy1 = out_h;
    if (!clips_.empty()) {
        const Rect2& r = clips_.back();
        cx0 = std::max(cx0, static_cast<int>(std::floor(r.position.x)));
        cy0 = std::max(cy0, static_cast<int>(std::floor(r.position.y)));
        cx1 = std::min(cx1, static_cast<int>(std::ceil(r.end().x)));
        cy1 = std::min(cy1, static_cast<int>(std::ceil(r.end().y)));
    }
    const int px = static_cast<int>(std::lround(pos.x)), py = static_cast<int>(std::lround(pos.y));
    if (px >= cx1 || py >= cy1 || px + image->width() <= cx0 || py + image->height() <= cy0)
        return true;
    const bool lock = SDL_MUSTLOCK(target_);
    if (lock && SDL_LockSurface(target_) != 0) return true;
    // The format in locals: stores into the target could otherwise alias it.
    const SDL_PixelFormat* f = target_->format;
    const Uint32 rmask = f->Rmask, gmask = f->Gmask, bmask = f->Bmask;
    const int rs = f->Rshift, gs = f->Gshift, bs = f->Bshift;
    const Uint32 keep = f->Amask ? f->Amask : ~(rmask | gmask | bmask);  // the target's alpha stays
    const bool tinted = col.r != 255 || col.g != 255 || col.b != 255 || col.a != 255;
    if (f->BitsPerPixel != 32 || rmask != 0xffu << rs || gmask != 0xffu << gs ||
        bmask != 0xffu << bs) {
        if (lock) SDL_UnlockSurface(target_);
        return false;  // 8 bits per channel only
    }
    // An untinted image on an RGBA32 target copies its opaque runs as they are.
    const bool rgba32 = target_->format->format == SDL_PIXELFORMAT_RGBA32;
    const bool same = !tinted && rgba32;
    const Uint32 tr = col.r, tg = col.g, tb = col.b, ta = col.a;
    // x / 255 for x up to 255 * 255, exactly.
    const auto div255 = [](Uint32 x) { return (x + 1 + (x >> 8)) >> 8; };
    for (const PixelRuns::Run& run : image->runs()) {
        const int y = py + run.y;
        if (y < cy0 || y >= cy1) continue;
        const int x0 = std::max(cx0, px + run.x), x1 = std::min(cx1, px + run.x + run.len);
        if (x1 <= x0) continue;
        const auto* src = reinterpret_cast<const Uint8*>(image->pixels(run) + (x0 - px - run.x));
        auto* row =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(target_->pixels) + y * target_->pitch) +
            x0;
        if (run.opaque && same) {
            std::memcpy(row, src, static_cast<std::size_t>(x1 - x0) * 4);
            continue;
        }
        // Blends one stretch; fixed shifts let the common target go faster.
        const auto blend = [&](auto shifts) {
            const int r_s = shifts.r(rs), g_s = shifts.g(gs), b_s = shifts.b(bs);
            if (run.opaque && ta == 255) {
                // Covers what is there: the tinted colour alone (text glyphs' insides).
                for (int x = x0; x < x1; ++x, src += 4, ++row)
                    *row = (*row & keep) | (div255(src[0] * tr) << r_s) |
                           (div255(src[1] * tg) << g_s) | (div255(src[2] * tb) << b_s);
                return;
            }
            for (int x = x0; x < x1; ++x, src += 4, ++row) {
                Uint32 r = src[0], g = src[1], b = src[2], a = src[3];
                if (tinted) {
                    r = div255(r * tr);
                    g = div255(g * tg);
                    b = div255(b * tb);
                    a = div255(a * ta);
                }
                const Uint32 d = *row;
                const Uint32 ia = 255 - a;
                r = div255(r * a + ((d >> r_s) & 0xff) * ia);
                g = div255(g * a + ((d >> g_s) & 0xff) * ia);
                b = div255(b * a + ((d >> b_s) & 0xff) * ia);
                *row = (d & keep) | (r << r_s) | (g << g_s) | (b << b_s);
            }
        };
        if (rgba32)
            blend(FixedShifts<0, 8, 16>{});
        else
            blend(FormatShifts{});
    }
    if (lock) SDL_UnlockSurface(target_);
    return true;
}

void Canvas::quad(const Vec2 corners[4], SDL_Texture* tex, const Vec2 uv[4], Color c) {
    const SDL_Color col = to_sdl(c);
    if (col.a == 0) return;
    if (target_ && !tex) {
        fill_spans(corners, 4, col);
        return;
    }
    use_texture(tex, col.a == 255);
    const int base = static_cast<int>(verts_.size());
    for (int i = 0; i < 4; ++i) add_vertex(corners[i], col, uv ? uv[i] : Vec2{});
    for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + k);
}

void Canvas::image(SDL_Texture* tex, Rect2 dst, Rect2 uv, Color c) {
    const Vec2 e = dst.end();
    const Vec2 corners[4] = {dst.position, {e.x, dst.position.y}, e, {dst.position.x, e.y}};
    const Vec2 ue = uv.end();
    const Vec2 uvs[4] = {uv.position, {ue.x, uv.position.y}, ue, {uv.position.x, ue.y}};
    quad(corners, tex, uvs, c);
}

void Canvas::sprite(SDL_Texture* tex, Rect2 src, Rect2 dst, float angle, Vec2 pivot, bool flip_h,
                    bool flip_v, Color c) {
    const SDL_Color col = to_sdl(c);
    if (!tex || col.a == 0) return;
    flush();
    SDL_SetTextureColorMod(tex, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(tex, col.a);
    const SDL_Rect s{static_cast<int>(src.position.x), static_cast<int>(src.position.y),
                     static_cast<int>(src.size.x), static_cast<int>(src.size.y)};
    const SDL_FRect d{dst.position.x, dst.position.y, dst.size.x, dst.size.y};
    const SDL_FPoint centre{pivot.x - d.x, pivot.y - d.y};
    const int flip = (flip_h ? SDL_FLIP_HORIZONTAL : 0) | (flip_v ? SDL_FLIP_VERTICAL : 0);
    if (angle == 0 && flip == 0)
        SDL_RenderCopyF(renderer_, tex, &s, &d);  // the software renderer's fast path
    else
        SDL_RenderCopyExF(renderer_, tex, &s, &d, static_cast<double>(engine::rad_to_deg(angle)),
                          &centre, static_cast<SDL_RendererFlip>(flip));
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
}

void Canvas::fill_rect(Rect2 r, Color c) {
    image(nullptr, r, {}, c);
}

void Canvas::fill_circle(Vec2 centre, float radius, Color c, int segments) {
    const SDL_Color col = to_sdl(c);
    if (col.a == 0 || radius <= 0) return;
    if (target_) {
        Vec2 ring[64];
        const int k = std::clamp(segments, 3, 64);
        for (int i = 0; i < k; ++i) {
            const float a = 2.0f * engine::kPi * static_cast<float>(i) / static_cast<float>(k);
            ring[i] = centre + Vec2{std::cos(a), std::sin(a)} * radius;
        }
        fill_spans(ring, static_cast<std::size_t>(k), col);
        return;
    }
    use_texture(nullptr, col.a == 255);
    const int base = static_cast<int>(verts_.size());
    add_vertex(centre, col, {});
    for (int i = 0; i < segments; ++i) {
        const float a = 2.0f * engine::kPi * static_cast<float>(i) / static_cast<float>(segments);
        add_vertex(centre + Vec2{std::cos(a), std::sin(a)} * radius, col, {});
    }
    for (int i = 0; i < segments; ++i) {
        indices_.push_back(base);
        indices_.push_back(base + 1 + i);
        indices_.push_back(base + 1 + (i + 1) % segments);
    }
}

void Canvas::line(Vec2 a, Vec2 b, float width, Color c) {
    const Vec2 d = (b - a).normalized();
    if (d == Vec2{}) return;
    const Vec2 n = Vec2{-d.y, d.x} * (width * 0.5f);
    const Vec2 corners[4] = {a + n, b + n, b - n, a - n};
    quad(corners, nullptr, nullptr, c);
}

void Canvas::polyline(const std::vector<Vec2>& pts, bool closed, float width, Color c) {
    if (pts.size() < 2) return;
    const std::size_t n = pts.size();
    for (std::size_t i = 0; i + 1 < n; ++i) line(pts[i], pts[i + 1], width, c);
    if (closed && n > 2) line(pts[n - 1], pts[0], width, c);
    // Round joints hide the notches between thick segments (thin ones show none).
    if (width >= 8) {
        const int seg = width >= 12 ? 12 : 8;
        for (std::size_t i = closed ? 0 : 1; i < (closed ? n : n - 1); ++i)
            fill_circle(pts[i], width * 0.5f, c, seg);
    }
}

void Canvas::frame_rect(Rect2 r, float w, Color c) {
    if (w <= 0) return;
    const Vec2 p = r.position, s = r.size;
    fill_rect({p, {s.x, w}}, c);
    fill_rect({{p.x, p.y + s.y - w}, {s.x, w}}, c);
    fill_rect({{p.x, p.y + w}, {w, s.y - 2 * w}}, c);
    fill_rect({{p.x + s.x - w, p.y + w}, {w, s.y - 2 * w}}, c);
}

void Canvas::fill_polygon(const std::vector<Vec2>& points, Color c) {
    const SDL_Color col = to_sdl(c);
    if (col.a == 0 || points.size() < 3) return;
    if (target_) {
        fill_spans(points.data(), points.size(), col);
        return;
    }
    const std::vector<int> tris = Triangulator::triangulate(points);
    if (tris.empty()) return;
    use_texture(nullptr, col.a == 255);
    const int base = static_cast<int>(verts_.size());
    for (const Vec2& p : points) add_vertex(p, col, {});
    for (int i : tris) indices_.push_back(base + i);
}

bool Canvas::nine_slice(const std::shared_ptr<engine::Texture>& texture, SliceMargins m, Rect2 dst,
                        Color c, float k) {
    if (target_) {
        // Laid out once at this size, then blended 1:1: SDL's software
        // renderer fills textured triangles far slower.
        const Vec2 at{std::round(dst.position.x), std::round(dst.position.y)};
        const int w = static_cast<int>(std::round(dst.end().x) - at.x);
        const int h = static_cast<int>(std::round(dst.end().y) - at.y);
        if (w <= 0 || h <= 0) return true;
        if (blit_pixels(scaled_.nine_slice_pixels(texture, w, h, m, k), at, c)) return true;
    }
    SDL_Texture* tex = upload(texture);
    if (!tex) return false;
    const Vec2 ts{static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    // Corners shrink together when the rect is smaller than the two margins.
    float l = m.left * k, r = m.right * k, t = m.top * k, b = m.bottom * k;
    if (l + r > dst.size.x && l + r > 0) {
        const float f = dst.size.x / (l + r);
        l *= f;
        r *= f;
    }
    if (t + b > dst.size.y && t + b > 0) {
        const float f = dst.size.y / (t + b);
        t *= f;
        b *= f;
    }
    // Piece edges on whole output pixels: two pieces meeting inside a pixel
    // each cover part of it, and the seam shows as a line across the face.
    const float xs[4] = {std::round(dst.position.x), std::round(dst.position.x + l),
                         std::round(dst.end().x - r), std::round(dst.end().x)};
    const float ys[4] = {std::round(dst.position.y), std::round(dst.position.y + t),
                         std::round(dst.end().y - b), std::round(dst.end().y)};
    const float us[4] = {0, m.left / ts.x, 1 - m.right / ts.x, 1};
    const float vs[4] = {0, m.top / ts.y, 1 - m.bottom / ts.y, 1};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row]) continue;
            image(tex, {{xs[col], ys[row]}, {xs[col + 1] - xs[col], ys[row + 1] - ys[row]}},
                  {{us[col], vs[row]}, {us[col + 1] - us[col], vs[row + 1] - vs[row]}}, c);
        }
    return true;
}

Vec2 Canvas::text_size(const std::string& s, int size_px) {
    const auto& l = texts_.line(s, size_px);
    return {l.width, l.height};
}

void Canvas::text(const std::string& s, int size_px, Vec2 pos, Color c, int outline_px,
                  Color outline, float angle, Vec2 pivot) {
    if (s.empty() || size_px <= 0 || c.a <= 0) return;
    flush();
    const auto draw = [&](const TextCache::Line& l, const TextCache::Line& plain, Color col,
                          float shift) {
        const SDL_Color sc = to_sdl(col);
        for (std::size_t i = 0; i < l.pieces.size(); ++i) {
            const auto& p = l.pieces[i];
            const float x = (i < plain.pieces.size() ? plain.pieces[i].x : p.x) - shift;
            const Vec2 at{pos.x + x, pos.y + p.y - shift};
            if (angle == 0 && blit_pixels(&p.pixels, at, col)) continue;
            SDL_Texture* t = texts_.texture(p);
            if (!t) continue;
            SDL_SetTextureColorMod(t, sc.r, sc.g, sc.b);
            SDL_SetTextureAlphaMod(t, sc.a);
            const SDL_FRect dst{at.x, at.y, static_cast<float>(p.w), static_cast<float>(p.h)};
            if (angle == 0) {
                SDL_RenderCopyF(renderer_, t, nullptr, &dst);
            } else {
                const SDL_FPoint centre{pivot.x - dst.x, pivot.y - dst.y};
                SDL_RenderCopyExF(renderer_, t, nullptr, &dst,
                                  static_cast<double>(engine::rad_to_deg(angle)), &centre,
                                  SDL_FLIP_NONE);
            }
        }
    };
    const auto& plain = texts_.line(s, size_px);
    if (outline_px > 0 && outline.a > 0) {
        const auto& edge = texts_.line(s, size_px, false, outline_px);
        draw(edge, plain, outline, static_cast<float>(outline_px));
    }
    draw(plain, plain, c, 0);
}

void Canvas::push_clip(Rect2 r) {
    if (!clips_.empty()) {
        const Rect2& o = clips_.back();
        const Vec2 a{std::max(r.position.x, o.position.x), std::max(r.position.y, o.position.y)};
        const Vec2 b{std::min(r.end().x, o.end().x), std::min(r.end().y, o.end().y)};
        r = {a, {std::max(0.0f, b.x - a.x), std::max(0.0f, b.y - a.y)}};
    }
    flush();
    clips_.push_back(r);
    apply_clip();
}

void Canvas::pop_clip() {
    if (clips_.empty()) return;
    flush();
    clips_.pop_back();
    apply_clip();
}

bool Canvas::clipped_out(Rect2 r) const {
    if (clips_.empty()) return false;
    const Rect2& c = clips_.back();
    return r.end().x <= c.position.x || r.position.x >= c.end().x || r.end().y <= c.position.y ||
           r.position.y >= c.end().y;
}

void Canvas::apply_clip() {
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const Rect2& r = clips_.back();
    const int x0 = static_cast<int>(std::floor(r.position.x));
    const int y0 = static_cast<int>(std::floor(r.position.y));
    const int x1 = static_cast<int>(std::ceil(r.end().x));
    const int y1 = static_cast<int>(std::ceil(r.end().y));
    SDL_Rect rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    if (rect.w == 0 || rect.h == 0) rect = {-2, -2, 1, 1};  // nothing shows
    SDL_RenderSetClipRect(renderer_, &rect);
}

}  // namespace platform
