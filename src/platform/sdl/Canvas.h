#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <SDL_render.h>

#include "engine/math/Color.h"
#include "engine/math/Rect2.h"
#include "engine/math/Vec2.h"
#include "platform/sdl/FontChain.h"
#include "platform/sdl/GeometryBatch.h"
#include "platform/sdl/Letterbox.h"
#include "platform/sdl/PixelTarget.h"
#include "platform/sdl/ScaledTextures.h"
#include "platform/sdl/SliceMargins.h"
#include "platform/sdl/TextCache.h"

namespace engine {
class Resources;
class Texture;
}  // namespace engine

namespace platform {

// Drawing over an SDL_Renderer in output pixels, shared by the world and UI
// renderers: textures uploaded once per engine::Texture into its backend
// slot, 9-slice images, text lines from the text cache, a clip stack. The
// letterbox maps view pixels (1920 x 1080) to the output. Two back ends do
// the filling: batched SDL triangles (GeometryBatch), and, on a software
// renderer whose surface is known, the pixel-run rasterizer (PixelTarget).
class Canvas {
public:
    Canvas(SDL_Renderer* renderer, engine::Resources& resources, FontChain& fonts);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    // Whether the renderer is SDL's software one (turned copies pay there).
    bool software() const { return software_; }
    engine::Resources& resources() const { return resources_; }
    FontChain& fonts() const { return fonts_; }
    TextCache& texts() { return texts_; }
    // Small images shrunk to their drawn size.
    ScaledTextures& scaled() { return scaled_; }

    // The surface a software renderer draws into, when the caller knows it
    // (a software renderer of a window finds its window's surface itself):
    // fills, images and text then go straight into its pixels, much faster
    // than SDL's software triangles and blits. 32-bit surfaces only.
    void set_target_surface(SDL_Surface* surface);
    bool has_target() const { return pixels_.has_value(); }

    // Reads the output size and places the view in it. Call once per frame.
    void begin_frame(engine::Color background);
    // Draws what is batched and ends the frame's caches (present is the caller's).
    void end_frame();
    const Letterbox& letterbox() const { return box_; }
    void set_letterbox(const Letterbox& box) { box_ = box; }

    // The SDL texture of an engine texture, uploaded on first use; nullptr
    // when its file cannot be decoded.
    SDL_Texture* upload(const std::shared_ptr<engine::Texture>& texture);
    // A texture by packaged path, through the resources' texture cache.
    std::shared_ptr<engine::Texture> texture(std::string_view path);

    // --- Primitives, in output pixels ----------------------------------
    void fill_rect(engine::Rect2 r, engine::Color c);
    void fill_polygon(const std::vector<engine::Vec2>& points, engine::Color c);
    // A convex quad of 4 corners (TL, TR, BR, BL) with texture coordinates.
    void quad(const engine::Vec2 corners[4], SDL_Texture* tex, const engine::Vec2 uv[4],
              engine::Color c);
    void image(SDL_Texture* tex, engine::Rect2 dst, engine::Rect2 uv, engine::Color c);
    // A texture region (texture px) drawn into `dst` (output px, before
    // turning), turned by `angle` (rad, clockwise) about `pivot` (output px).
    // One SDL copy: far cheaper than two triangles on the software renderer.
    void sprite(SDL_Texture* tex, engine::Rect2 src, engine::Rect2 dst, float angle,
                engine::Vec2 pivot, bool flip_h, bool flip_v, engine::Color c);
    // Software renderer with a known target: an image blended 1:1 with its
    // top-left at `pos` (output px), tinted, straight into the target's
    // pixels inside the clip, run by run (transparent pixels cost nothing,
    // opaque ones a store; SDL blends every pixel several times slower).
    // False, and nothing drawn, when there is no target or no image.
    bool blit_pixels(const PixelRuns* image, engine::Vec2 pos, engine::Color c);
    void fill_circle(engine::Vec2 centre, float radius, engine::Color c, int segments = 20);
    void line(engine::Vec2 a, engine::Vec2 b, float width, engine::Color c);
    void polyline(const std::vector<engine::Vec2>& pts, bool closed, float width, engine::Color c);
    void frame_rect(engine::Rect2 r, float width, engine::Color c);
    // A texture sliced by `m` (texture px), drawn into dst with the corners
    // scaled by `corner_scale`; false when the texture cannot be decoded.
    bool nine_slice(const std::shared_ptr<engine::Texture>& texture, SliceMargins m,
                    engine::Rect2 dst, engine::Color c, float corner_scale = 1);
    // A line of text with its top-left corner at `pos`, size in output px.
    void text(const std::string& s, int size_px, engine::Vec2 pos, engine::Color c,
              int outline_px = 0, engine::Color outline = {}, float angle_rad = 0,
              engine::Vec2 pivot = {});
    // Width and height of a line at an output pixel size.
    engine::Vec2 text_size(const std::string& s, int size_px);

    // Clip to a rect (output px), intersected with the current clip.
    void push_clip(engine::Rect2 r);
    // Whether a rect (output px) lies wholly outside the current clip, so
    // nothing drawn in it would show.
    bool clipped_out(engine::Rect2 r) const;
    void pop_clip();

    // Draws the pending triangles.
    void flush();

private:
    // Software renderer with a known target: an untextured polygon
    // (even-odd), filled by the pixel-run rasterizer over what is queued.
    void fill_pixels(const engine::Vec2* points, std::size_t n, SDL_Color c);
    // The current clip in whole output pixels, inside the output.
    PixelTarget::Clip pixel_clip() const;
    void apply_clip();
    void use_target(SDL_Surface* surface);

    SDL_Renderer* renderer_;
    engine::Resources& resources_;
    FontChain& fonts_;
    TextCache texts_;
    ScaledTextures scaled_;
    Letterbox box_;
    unsigned frames_ = 0;
    bool software_ = false;
    GeometryBatch batch_;
    std::vector<engine::Rect2> clips_;
    std::optional<PixelTarget> pixels_;
    bool target_given_ = false;
    std::vector<std::weak_ptr<engine::Texture>> uploaded_;
    std::set<std::string> failed_;
};

SDL_Color to_sdl(engine::Color c);

}  // namespace platform
