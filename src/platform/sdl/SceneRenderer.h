#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "platform/sdl/Canvas.h"
#include "platform/sdl/FontChain.h"
#include "platform/sdl/UiRenderer.h"
#include "platform/sdl/WorldRenderer.h"

struct SDL_Renderer;

namespace engine {
class Node;
class Resources;
class Services;
class TextMetrics;
}  // namespace engine

namespace platform {

// One frame of the game on an SDL_Renderer: the world through the current
// camera, then the UI layer over it, letterboxed into the output. Owns the
// font chain and installs its measure into the game's text metrics while it
// lives, so layout and link hit boxes match the drawn text.
class SceneRenderer {
public:
    // Draws with the content and text metrics of `services`, which outlive it.
    SceneRenderer(SDL_Renderer* renderer, engine::Services& services,
                  std::string_view language = {});
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    bool fonts_loaded() const { return fonts_.loaded(); }
    FontChain& fonts() { return fonts_; }
    Canvas& canvas() { return canvas_; }
    WorldRenderer& world() { return world_; }
    UiRenderer& ui() { return ui_; }

    // Control trees to draw in view space over the world even though their
    // parent is a Node2D: the game's `UI` under its root `App`, which sits
    // at the world origin. Replaces the previous list.
    void set_screen_layers(std::vector<const engine::Node*> layers) { layers_ = std::move(layers); }

    // Draws the tree under `root` (present is the caller's).
    void render(engine::Node& root);
    // Writes what the renderer shows now to a PNG file.
    bool save_png(const std::string& path) const;

    // Behind the world, inside the view; the bars outside it are black.
    engine::Color background = engine::Color::rgb8(0x0e, 0x12, 0x30);

private:
    SDL_Renderer* renderer_;
    engine::TextMetrics& metrics_;
    FontChain fonts_;
    Canvas canvas_;
    WorldRenderer world_;
    UiRenderer ui_;
    std::vector<const engine::Node*> layers_;
};

}  // namespace platform
