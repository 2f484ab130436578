#include "platform/sdl/GeometryBatch.h"

namespace platform {

GeometryBatch::GeometryBatch(SDL_Renderer* renderer) : renderer_(renderer) {
    verts_.reserve(4096);
    indices_.reserve(8192);
}

void GeometryBatch::use(SDL_Texture* texture, bool opaque) {
    // Untextured batches keep opaque and translucent fills apart.
    if (texture != texture_ || (!texture && !indices_.empty() && opaque != opaque_)) {
        flush();
        texture_ = texture;
    }
    opaque_ = opaque;
}

int GeometryBatch::vertex(engine::Vec2 p, SDL_Color c, engine::Vec2 uv) {
    verts_.push_back({{p.x, p.y}, c, {uv.x, uv.y}});
    return static_cast<int>(verts_.size()) - 1;
}

void GeometryBatch::flush() {
    if (!indices_.empty()) {
        // Opaque fills need no blending, which is much cheaper for SDL's
        // software renderer (blended triangles go through a scratch surface).
        const bool plain = !texture_ && opaque_;
        if (plain) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_RenderGeometry(renderer_, texture_, verts_.data(), static_cast<int>(verts_.size()),
                           indices_.data(), static_cast<int>(indices_.size()));
        if (plain) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
    verts_.clear();
    indices_.clear();
    opaque_ = true;
}

}  // namespace platform
