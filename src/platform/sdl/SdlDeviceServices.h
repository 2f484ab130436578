#pragma once

#include <functional>

#include "engine/services/DeviceServices.h"

struct SDL_Renderer;

namespace platform {

// The device services of a desktop window: quitting ends the frame loop,
// addresses open in the system's browser (SDL_OpenURL), the window size is the
// renderer's output size.
class SdlDeviceServices : public engine::DeviceServices {
public:
    SdlDeviceServices(SDL_Renderer* renderer, std::function<void()> quit)
        : renderer_(renderer), quit_(std::move(quit)) {}

    void quit() override;
    void open_url(const std::string& url) override;
    engine::Vec2 window_size() const override;

private:
    SDL_Renderer* renderer_;
    std::function<void()> quit_;
};

}  // namespace platform
