#pragma once

#include <string>

#include "engine/math/Vec2.h"

namespace engine {

// What the game asks of the device it runs on: to quit the app, to open an
// address in the browser, the size of the window, the clipboard, and text
// typed on the keyboard (the on-screen one where there is no other). The front end hands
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
    // Puts UTF-8 text on the clipboard, for the player to paste elsewhere
    // (nothing where there is none).
    virtual void set_clipboard_text(const std::string& /*text*/) {}
    // The clipboard's text (empty when it holds none).
    virtual std::string clipboard_text() const { return {}; }
    // A text field took the keyboard: typed text arrives from now on, and a
    // phone shows its keyboard. stop_text_input() when it lets go.
    virtual void start_text_input() {}
    virtual void stop_text_input() {}
};

}  // namespace engine
