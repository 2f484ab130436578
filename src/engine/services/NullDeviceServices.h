#pragma once

#include "engine/services/DeviceServices.h"

namespace engine {

// Device services of a headless run: quitting and opening links do nothing,
// and the window has the layout's size (1920 x 1080 px).
class NullDeviceServices : public DeviceServices {
public:
    void quit() override {}
    void open_url(const std::string& /*url*/) override {}
    Vec2 window_size() const override;
};

}  // namespace engine
