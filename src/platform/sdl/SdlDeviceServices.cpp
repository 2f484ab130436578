#include "platform/sdl/SdlDeviceServices.h"

#include <SDL.h>

#ifdef __EMSCRIPTEN__
extern "C" {
void quandrel_copy_text(const char* text);
}
#endif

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

void SdlDeviceServices::set_clipboard_text(const std::string& text) {
#ifdef __EMSCRIPTEN__
    // SDL keeps a browser's clipboard to itself: the page's API reaches the system's.
    quandrel_copy_text(text.c_str());
#endif
    SDL_SetClipboardText(text.c_str());
}

std::string SdlDeviceServices::clipboard_text() const {
    char* text = SDL_GetClipboardText();
    std::string copy = text ? text : "";
    SDL_free(text);
    return copy;
}

void SdlDeviceServices::start_text_input() {
    SDL_StartTextInput();
}

void SdlDeviceServices::stop_text_input() {
    SDL_StopTextInput();
}

}  // namespace platform
