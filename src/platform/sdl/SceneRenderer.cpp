/*
 * Draws one frame of the scene tree, world first and then UI, through a canvas both renderers
 * share, and can save the result as a PNG. The fonts loaded at construction also measure text for
 * the game's layout until destruction.
 */
#include "platform/sdl/SceneRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Node.h"
#include "engine/resources/Resources.h"
#include "engine/services/Services.h"
#include "engine/ui/TextMetrics.h"

namespace platform {

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, engine::Services& services,
                             std::string_view language)
    : renderer_(renderer),
      metrics_(services.text_metrics()),
      canvas_(renderer, services.resources(), fonts_),
      world_(canvas_),
      ui_(canvas_) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    world_.set_screen_layers(&layers_);
    ui_.set_screen_layers(&layers_);
    // The callback captures this object, so the destructor must remove it before the fonts go.
    // When loading fails, the metrics are left as they were.
    if (fonts_.load(services.resources(), language))
        metrics_.set_measure(
            [this](std::string_view text, int size) { return fonts_.measure(text, size); });
}

SceneRenderer::~SceneRenderer() {
    if (fonts_.loaded()) metrics_.set_measure({});
}

void SceneRenderer::render(engine::Node& root) {
    canvas_.begin_frame(background);
    world_.draw(root, &ui_);
    ui_.draw(root);
    canvas_.end_frame();
}

bool SceneRenderer::save_png(const std::string& path) const {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return false;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
    if (!s) return false;
    // The && skips the PNG write when the read fails, and the surface is freed either way.
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, s->pixels,
                                   s->pitch) == 0 &&
              IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace platform
