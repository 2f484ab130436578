#pragma once

#include <string>

#include "engine/math/Vec2.h"

namespace engine {

// What the game asks of the device it runs on: to quit the app, to open an
// address in the browser, and the size of the window. The front end hands
// its implementation to the Services object; until then (and headless) the
// null implementation turns every request into a no-op.
class DeviceServices {
public:
    virtual ~DeviceServices() = default;

    // Ends the app (after the current frame).
    virtual void quit() = 0;
    // Opens a web address in the device's browser.
    virtual void open_url(const std::string& url) = 0;
    // The window's drawable size, px.
    virtual Vec2 window_size() const = 0;
    // Hides the on-screen keyboard (nothing where there is none).
    virtual void hide_virtual_keyboard() {}
};

}  // namespace engine
