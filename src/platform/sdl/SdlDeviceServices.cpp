#include "platform/sdl/SdlDeviceServices.h"

#include <SDL.h>

namespace platform {

void SdlDeviceServices::quit() {
    if (quit_) quit_();
}

void SdlDeviceServices::open_url(const std::string& url) {
    // Only web addresses: the credits link is the one caller.
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) return;
    SDL_OpenURL(url.c_str());
}

engine::Vec2 SdlDeviceServices::window_size() const {
    int w = 0, h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

}  // namespace platform
