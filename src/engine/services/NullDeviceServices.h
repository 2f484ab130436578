#pragma once

#include <string>

#include "engine/services/DeviceServices.h"

namespace engine {

// Device services of a headless run: quitting and opening links do nothing,
// the window has the layout's size (1920 x 1080 px), and the clipboard is a
// string of its own, so that a test reads back what the game copied.
class NullDeviceServices : public DeviceServices {
public:
    void quit() override {}
    void open_url(const std::string& /*url*/) override {}
    Vec2 window_size() const override;
    void set_clipboard_text(const std::string& text) override { clipboard_ = text; }
    std::string clipboard_text() const override { return clipboard_; }

private:
    std::string clipboard_;
};

}  // namespace engine
