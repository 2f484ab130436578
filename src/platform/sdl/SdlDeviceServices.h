#pragma once

#include <functional>

#include "engine/services/DeviceServices.h"

struct SDL_Renderer;

namespace platform {

// The device services of a desktop window: quitting ends the frame loop,
// addresses open in the system's browser (SDL_OpenURL), the window size is the
// renderer's output size, the clipboard is the system's (in a browser, the
// page's clipboard API), and text input is SDL's (SDL_TEXTINPUT events).
class SdlDeviceServices : public engine::DeviceServices {
public:
    SdlDeviceServices(SDL_Renderer* renderer, std::function<void()> quit)
        : renderer_(renderer), quit_(std::move(quit)) {}

    void quit() override;
    void open_url(const std::string& url) override;
    engine::Vec2 window_size() const override;
    void set_clipboard_text(const std::string& text) override;
    std::string clipboard_text() const override;
    void start_text_input() override;
    void stop_text_input() override;

private:
    SDL_Renderer* renderer_;
    std::function<void()> quit_;
};

}  // namespace platform
