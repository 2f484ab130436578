/*
 * Draws frames of shapes, images and text through an SDL renderer, in output pixels. A frame runs
 * from begin_frame(), which clears the output and makes the view the base clip, to end_frame(),
 * which draws what is still batched. Triangles collect in a batch while sprites, text and direct
 * pixel writes go out at once, so these flush the batch first to keep the drawing order. With a
 * software renderer and a target of four bytes per pixel, untextured shapes, unrotated text and
 * nine-slices are blended straight into the surface where possible.
 */
#include "platform/sdl/Canvas.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/resources/Resources.h"
#include "engine/resources/Texture.h"
#include "platform/sdl/Triangulator.h"

namespace platform {

using engine::Color;
using engine::Rect2;
using engine::Vec2;

// Channels are clamped before scaling, so 1.3 gives 255 and 0.5 gives 127.5, rounded to 128.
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
      scaled_(renderer, resources),
      batch_(renderer) {
    SDL_RendererInfo info{};
    // If SDL can't describe the renderer it counts as not software, which keeps drawing on the SDL
    // path.
    software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

Canvas::~Canvas() {
    // Textures outlive the renderer: hand their SDL objects back now.
    for (auto& w : uploaded_)
        if (auto t = w.lock()) t->release_backend();
}

void Canvas::set_target_surface(SDL_Surface* surface) {
    // From here on begin_frame() no longer looks up the window's surface, even if `surface` is
    // null.
    target_given_ = true;
    use_target(surface);
}

void Canvas::use_target(SDL_Surface* surface) {
    // Writing pixels directly needs a software renderer, since another one does not draw into this
    // surface, and four bytes per pixel.
    if (software_ && surface && surface->format->BytesPerPixel == 4) {
        // The target object is kept while the surface stays the same, as this runs each frame for
        // a window.
        if (!pixels_ || pixels_->surface() != surface) pixels_.emplace(surface);
    } else {
        pixels_.reset();
    }
    // Text is blended straight into the target from its pixels.
    texts_.set_keep_pixels(pixels_.has_value());
}

void Canvas::begin_frame(Color background) {
    // A software renderer of a window draws into the window's surface, which
    // a resize replaces: looked up anew each frame.
    if (software_ && !target_given_)
        if (SDL_Window* window = SDL_RenderGetWindow(renderer_))
            use_target(SDL_GetWindowSurface(window));
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    box_ = Letterbox({static_cast<float>(w), static_cast<float>(h)});
    // Clips left from before would cut off the black bars, which lie outside the view.
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Clear to the background, then black bars where the view does not reach.
    const SDL_Color bg = to_sdl(background);
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    SDL_RenderClear(renderer_);
    const Rect2 v = box_.viewport();
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    // Top, bottom, left and right. A 1000x600 output with a view 800 wide from x = 100 gets bars
    // at 0..100 and 900..1000; the top and bottom ones have no height and are skipped.
    const SDL_FRect bars[4] = {{0, 0, fw, v.position.y},
                               {0, v.end().y, fw, fh - v.end().y},
                               {0, 0, v.position.x, fh},
                               {v.end().x, 0, fw - v.end().x, fh}};
    // The bars overwrite the background; blending is turned back on for the drawing that follows.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    for (const auto& r : bars)
        if (r.w > 0 && r.h > 0) SDL_RenderFillRectF(renderer_, &r);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    push_clip(v);
}

void Canvas::end_frame() {
    // The batch must go out while the last clip is still set.
    flush();
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    texts_.end_frame();
    scaled_.trim_turned();
    // The sweep runs on every 600th frame, about every 10 s at 60 frames a second.
    if (++frames_ % 600 == 0) scaled_.sweep();
}

// Gives the SDL texture for a loaded texture, creating it on first use and storing it in the
// texture itself. Null means there is none, and callers then draw nothing with it.
SDL_Texture* Canvas::upload(const std::shared_ptr<engine::Texture>& shared) {
    if (!shared) return nullptr;
    engine::Texture& texture = *shared;
    if (texture.backend()) return static_cast<SDL_Texture*>(texture.backend());
    // A path that failed once is not read or decoded again, which would otherwise happen on each
    // draw.
    if (failed_.count(texture.path())) return nullptr;
    SDL_Texture* tex = nullptr;
    if (auto bytes = resources_.read_bytes(texture.path())) {
        // SDL reads from `bytes` without copying, so the data must live until decoding ends. The 1
        // below makes IMG_Load_RW close `rw`, also on failure.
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
    // The texture now owns the SDL object and gets the function that destroys it.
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

void Canvas::flush() {
    batch_.flush();
}

// The area direct pixel writes may touch: the output cut by the current clip. Edges round outwards
// as in apply_clip(), so both ways of drawing stop at the same pixel. A clip off the output can
// leave x1 <= x0, meaning no pixels.
PixelTarget::Clip Canvas::pixel_clip() const {
    int out_w = 0, out_h = 0;
    SDL_GetRendererOutputSize(renderer_, &out_w, &out_h);
    PixelTarget::Clip clip{0, 0, out_w, out_h};
    if (!clips_.empty()) {
        const Rect2& r = clips_.back();
        clip.x0 = std::max(clip.x0, static_cast<int>(std::floor(r.position.x)));
        clip.y0 = std::max(clip.y0, static_cast<int>(std::floor(r.position.y)));
        clip.x1 = std::min(clip.x1, static_cast<int>(std::ceil(r.end().x)));
        clip.y1 = std::min(clip.y1, static_cast<int>(std::ceil(r.end().y)));
    }
    return clip;
}

// Needs pixels_ to be set; callers test it first.
void Canvas::fill_pixels(const Vec2* points, std::size_t n, SDL_Color c) {
    // Two queues must empty in this order: the batch goes into SDL's commands, then SDL draws
    // those into the surface.
    flush();
    SDL_RenderFlush(renderer_);  // what is queued goes under the fill
    pixels_->fill_polygon(points, n, c, pixel_clip());
}

// False tells the caller to draw the image another way. A fully transparent colour returns true,
// because nothing needs drawing.
bool Canvas::blit_pixels(const PixelRuns* image, Vec2 pos, Color c) {
    if (!pixels_ || !image || image->empty()) return false;
    const SDL_Color col = to_sdl(c);
    if (col.a == 0) return true;
    flush();
    SDL_RenderFlush(renderer_);  // what is queued goes under the image
    return pixels_->blit(*image, static_cast<int>(std::lround(pos.x)),
                         static_cast<int>(std::lround(pos.y)), col, pixel_clip());
}

// Corners go round the outline, not in rows, since the two triangles share the diagonal from
// corner 0 to corner 2. `uv` may be null when there is no texture.
void Canvas::quad(const Vec2 corners[4], SDL_Texture* tex, const Vec2 uv[4], Color c) {
    const SDL_Color col = to_sdl(c);
    if (col.a == 0) return;
    if (pixels_ && !tex) {
        fill_pixels(corners, 4, col);
        return;
    }
    // Choosing the texture comes before adding vertices, so that they belong to the right batch.
    batch_.use(tex, col.a == 255);
    int first = 0;
    for (int i = 0; i < 4; ++i) {
        const int v = batch_.vertex(corners[i], col, uv ? uv[i] : Vec2{});
        if (i == 0) first = v;
    }
    // Indices count from the first vertex's place in the batch: if that is 8, the triangles are 8,
    // 9, 10 and 8, 10, 11.
    for (int k : {0, 1, 2, 0, 2, 3}) batch_.triangles().push_back(first + k);
}

void Canvas::image(SDL_Texture* tex, Rect2 dst, Rect2 uv, Color c) {
    const Vec2 e = dst.end();
    const Vec2 corners[4] = {dst.position, {e.x, dst.position.y}, e, {dst.position.x, e.y}};
    const Vec2 ue = uv.end();
    const Vec2 uvs[4] = {uv.position, {ue.x, uv.position.y}, ue, {uv.position.x, ue.y}};
    quad(corners, tex, uvs, c);
}

// `src` is in texture pixels and loses its fractions; `angle` is in radians and `pivot` in output
// pixels.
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
    // SDL wants the pivot relative to the target's corner: pivot 50 with the target at 40 gives
    // 10.
    const SDL_FPoint centre{pivot.x - d.x, pivot.y - d.y};
    const int flip = (flip_h ? SDL_FLIP_HORIZONTAL : 0) | (flip_v ? SDL_FLIP_VERTICAL : 0);
    if (angle == 0 && flip == 0)
        SDL_RenderCopyF(renderer_, tex, &s, &d);  // the software renderer's fast path
    else
        SDL_RenderCopyExF(renderer_, tex, &s, &d, static_cast<double>(engine::rad_to_deg(angle)),
                          &centre, static_cast<SDL_RendererFlip>(flip));
    // Tint and opacity stay on the texture, so they are reset to keep them out of later draws that
    // share it.
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
}

void Canvas::fill_rect(Rect2 r, Color c) {
    image(nullptr, r, {}, c);
}

void Canvas::fill_circle(Vec2 centre, float radius, Color c, int segments) {
    const SDL_Color col = to_sdl(c);
    if (col.a == 0 || radius <= 0) return;
    if (pixels_) {
        Vec2 ring[64];
        // The ring holds 64 points, so the count is limited to that, and to at least the three a
        // polygon needs.
        const int k = std::clamp(segments, 3, 64);
        for (int i = 0; i < k; ++i) {
            const float a = 2.0f * engine::kPi * static_cast<float>(i) / static_cast<float>(k);
            ring[i] = centre + Vec2{std::cos(a), std::sin(a)} * radius;
        }
        fill_pixels(ring, static_cast<std::size_t>(k), col);
        return;
    }
    batch_.use(nullptr, col.a == 255);
    const int base = batch_.vertex(centre, col, {});
    for (int i = 0; i < segments; ++i) {
        const float a = 2.0f * engine::kPi * static_cast<float>(i) / static_cast<float>(segments);
        batch_.vertex(centre + Vec2{std::cos(a), std::sin(a)} * radius, col, {});
    }
    auto& triangles = batch_.triangles();
    for (int i = 0; i < segments; ++i) {
        triangles.push_back(base);
        triangles.push_back(base + 1 + i);
        // The modulo closes the fan: with 8 segments the last triangle is base, base + 8, base +
        // 1.
        triangles.push_back(base + 1 + (i + 1) % segments);
    }
}

void Canvas::line(Vec2 a, Vec2 b, float width, Color c) {
    const Vec2 d = (b - a).normalized();
    // Two equal points give no direction, so nothing is drawn.
    if (d == Vec2{}) return;
    // Half the width to each side: from (0,0) to (10,0) at width 4, n is (0,2) and the corners lie
    // at y = 2 and y = -2.
    const Vec2 n = Vec2{-d.y, d.x} * (width * 0.5f);
    const Vec2 corners[4] = {a + n, b + n, b - n, a - n};
    quad(corners, nullptr, nullptr, c);
}

void Canvas::polyline(const std::vector<Vec2>& pts, bool closed, float width, Color c) {
    if (pts.size() < 2) return;
    const std::size_t n = pts.size();
    for (std::size_t i = 0; i + 1 < n; ++i) line(pts[i], pts[i + 1], width, c);
    // With two points the closing segment would draw the first one again.
    if (closed && n > 2) line(pts[n - 1], pts[0], width, c);
    // Round joints hide the notches between thick segments (thin ones show none).
    if (width >= 8) {
        const int seg = width >= 12 ? 12 : 8;
        // An open line has no joint at its two ends, so its circles run from the second point to
        // the last but one.
        for (std::size_t i = closed ? 0 : 1; i < (closed ? n : n - 1); ++i)
            fill_circle(pts[i], width * 0.5f, c, seg);
    }
}

void Canvas::frame_rect(Rect2 r, float w, Color c) {
    if (w <= 0) return;
    const Vec2 p = r.position, s = r.size;
    fill_rect({p, {s.x, w}}, c);
    fill_rect({{p.x, p.y + s.y - w}, {s.x, w}}, c);
    // The sides fit between the top and bottom strips, so a translucent colour is not blended
    // twice at the corners.
    fill_rect({{p.x, p.y + w}, {w, s.y - 2 * w}}, c);
    fill_rect({{p.x + s.x - w, p.y + w}, {w, s.y - 2 * w}}, c);
}

void Canvas::fill_polygon(const std::vector<Vec2>& points, Color c) {
    const SDL_Color col = to_sdl(c);
    if (col.a == 0 || points.size() < 3) return;
    if (pixels_) {
        fill_pixels(points.data(), points.size(), col);
        return;
    }
    // The renderer takes triangles only, so the outline is cut up first; if that yields none,
    // nothing is drawn.
    const std::vector<int> tris = Triangulator::triangulate(points);
    if (tris.empty()) return;
    batch_.use(nullptr, col.a == 255);
    int base = -1;
    for (const Vec2& p : points) {
        const int v = batch_.vertex(p, col, {});
        if (base < 0) base = v;
    }
    // The points were added in order, so point i sits at base + i.
    for (int i : tris) batch_.triangles().push_back(base + i);
}

// Draws a texture whose corners keep their size while the edges and middle stretch. `k` scales the
// margins to output pixels. False means the texture could not be had.
bool Canvas::nine_slice(const std::shared_ptr<engine::Texture>& texture, SliceMargins m, Rect2 dst,
                        Color c, float k) {
    if (pixels_) {
        // Laid out once at this size, then blended 1:1: SDL's software
        // renderer fills textured triangles far slower.
        const Vec2 at{std::round(dst.position.x), std::round(dst.position.y)};
        // Rounding both ends, not the width, makes neighbours share an edge: from 10.4 with width
        // 20.3, the ends are 10 and 31, so w is 21.
        const int w = static_cast<int>(std::round(dst.end().x) - at.x);
        const int h = static_cast<int>(std::round(dst.end().y) - at.y);
        if (w <= 0 || h <= 0) return true;
        // If the prepared pixels can't be blitted, the textured pieces below do the job.
        if (blit_pixels(scaled_.nine_slice_pixels(texture, w, h, m, k), at, c)) return true;
    }
    SDL_Texture* tex = upload(texture);
    if (!tex) return false;
    const Vec2 ts{static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    // Corners shrink together when the rect is smaller than the two margins.
    float l = m.left * k, r = m.right * k, t = m.top * k, b = m.bottom * k;
    if (l + r > dst.size.x && l + r > 0) {
        // Margins of 20 and 20 in a width of 30 give f = 0.75, so both become 15 and the middle
        // vanishes.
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
    // Texture coordinates use the unscaled margins, so a shrunken corner still shows its whole
    // source corner.
    const float us[4] = {0, m.left / ts.x, 1 - m.right / ts.x, 1};
    const float vs[4] = {0, m.top / ts.y, 1 - m.bottom / ts.y, 1};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            // Rounding or shrinking can leave a piece with no width or height.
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

// Draws the outline first and the fill over it. A fully transparent fill draws nothing at all,
// outline included.
void Canvas::text(const std::string& s, int size_px, Vec2 pos, Color c, int outline_px,
                  Color outline, float angle, Vec2 pivot) {
    if (s.empty() || size_px <= 0 || c.a <= 0) return;
    // Text goes to the renderer directly, so batched shapes must be drawn before it.
    flush();
    const auto draw = [&](const TextCache::Line& l, const TextCache::Line& plain, Color col,
                          float shift) {
        const SDL_Color sc = to_sdl(col);
        for (std::size_t i = 0; i < l.pieces.size(); ++i) {
            const auto& p = l.pieces[i];
            // Outline pieces take their x from the matching plain piece so that both stay aligned,
            // then move left by the outline's width. With plain x = 12 and a 2 px outline, the
            // piece starts at 10.
            const float x = (i < plain.pieces.size() ? plain.pieces[i].x : p.x) - shift;
            const Vec2 at{pos.x + x, pos.y + p.y - shift};
            // Pixels are copied unrotated, so turned text takes the texture path, as does a piece
            // that can't be blitted.
            if (angle == 0 && blit_pixels(&p.pixels, at, col)) continue;
            SDL_Texture* t = texts_.texture(p);
            if (!t) continue;
            SDL_SetTextureColorMod(t, sc.r, sc.g, sc.b);
            SDL_SetTextureAlphaMod(t, sc.a);
            const SDL_FRect dst{at.x, at.y, static_cast<float>(p.w), static_cast<float>(p.h)};
            if (angle == 0) {
                SDL_RenderCopyF(renderer_, t, nullptr, &dst);
            } else {
                // Pieces turn about one shared pivot, so the line rotates as a whole.
                const SDL_FPoint centre{pivot.x - dst.x, pivot.y - dst.y};
                SDL_RenderCopyExF(renderer_, t, nullptr, &dst,
                                  static_cast<double>(engine::rad_to_deg(angle)), &centre,
                                  SDL_FLIP_NONE);
            }
        }
    };
    // `plain` is used again after the outline's line is fetched, so the cache must keep the
    // reference valid across that call.
    const auto& plain = texts_.line(s, size_px);
    if (outline_px > 0 && outline.a > 0) {
        const auto& edge = texts_.line(s, size_px, false, outline_px);
        draw(edge, plain, outline, static_cast<float>(outline_px));
    }
    draw(plain, plain, c, 0);
}

// A new clip can only narrow the current one: 80..150 pushed inside 0..100 gives 80..100. Areas
// that don't overlap give size 0. Pair each push with a pop_clip().
void Canvas::push_clip(Rect2 r) {
    if (!clips_.empty()) {
        const Rect2& o = clips_.back();
        const Vec2 a{std::max(r.position.x, o.position.x), std::max(r.position.y, o.position.y)};
        const Vec2 b{std::min(r.end().x, o.end().x), std::min(r.end().y, o.end().y)};
        r = {a, {std::max(0.0f, b.x - a.x), std::max(0.0f, b.y - a.y)}};
    }
    // Batched triangles belong to the old clip, so they are drawn before it changes.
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

// Lets a caller skip what would not show. Touching edges count as outside; without a clip nothing
// does.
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
    // Rounding outwards keeps pixels that are partly inside: 10.4..20.2 becomes 10..21, 11 pixels
    // wide.
    const int x0 = static_cast<int>(std::floor(r.position.x));
    const int y0 = static_cast<int>(std::floor(r.position.y));
    const int x1 = static_cast<int>(std::ceil(r.end().x));
    const int y1 = static_cast<int>(std::ceil(r.end().y));
    SDL_Rect rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    if (rect.w == 0 || rect.h == 0) rect = {-2, -2, 1, 1};  // nothing shows
    SDL_RenderSetClipRect(renderer_, &rect);
}

}  // namespace platform
