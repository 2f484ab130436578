#pragma once

#include <string>

#include "engine/math/Vec2.h"

namespace game {

// What the game asks of the device it runs on: to quit the app, to open an
// address in the browser, and the size of the window. The platform layer
// installs its implementation with install(); until then (and headless) the
// null implementation turns every request into a no-op.
class DeviceServices {
public:
    virtual ~DeviceServices() = default;

    // Ends the app (after the current frame).
    virtual void quit() = 0;
    // Opens a web address in the device's browser.
    virtual void open_url(const std::string& url) = 0;
    // The window's drawable size, px.
    virtual engine::Vec2 window_size() const = 0;
    // Hides the on-screen keyboard (nothing where there is none).
    virtual void hide_virtual_keyboard() {}

    // The installed services, or the null ones.
    static DeviceServices& get();
    // Installs `services` (not owned; nullptr puts the null ones back).
    static void install(DeviceServices* services);
};

}  // namespace game
