#pragma once

#include <chrono>
#include <memory>
#include <string>

#include <SDL.h>

#include "engine/services/Services.h"
#include "platform/sdl/SceneRenderer.h"

namespace bench {

// What the frame benchmarks draw into: a 1920 x 1080 RGBA surface, SDL's
// software renderer on it and the game's scene renderer over both, blending
// straight into the surface as the software path of the window does.
class SoftwareFrame {
public:
    explicit SoftwareFrame(engine::Services& services)
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_RGBA32)),
          sdl_(SDL_CreateSoftwareRenderer(surface_)),
          renderer_(std::make_unique<platform::SceneRenderer>(sdl_, services)) {
        renderer_->canvas().set_target_surface(surface_);
    }
    ~SoftwareFrame() {
        renderer_.reset();  // before the SDL renderer it draws with
        SDL_DestroyRenderer(sdl_);
        SDL_FreeSurface(surface_);
    }
    SoftwareFrame(const SoftwareFrame&) = delete;
    SoftwareFrame& operator=(const SoftwareFrame&) = delete;

    platform::SceneRenderer& renderer() { return *renderer_; }

    // Draws one frame with `draw`, presents it, and adds its time to total_ms().
    template <class Draw>
    void timed(Draw&& draw) {
        const auto t0 = std::chrono::steady_clock::now();
        draw();
        SDL_RenderPresent(sdl_);
        total_ms_ +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                .count();
    }
    double total_ms() const { return total_ms_; }

    void save_png(const std::string& path) { renderer_->save_png(path); }

private:
    SDL_Surface* surface_;
    SDL_Renderer* sdl_;
    std::unique_ptr<platform::SceneRenderer> renderer_;
    double total_ms_ = 0;
};

}  // namespace bench
