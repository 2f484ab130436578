#pragma once

#include <optional>

#include <SDL_events.h>

#include "engine/ui/PointerEvent.h"
#include "engine/ui/TextEvent.h"
#include "platform/sdl/Letterbox.h"

namespace platform {

// Turns SDL events into what the game understands: pointer events in view
// coordinates (mouse buttons, the wheel, touch fingers), the device back
// button (the Android back key), Escape (the keyboard's shortcut for the
// on-screen back, which the game may hand on as the device back button),
// the quit request, the
// fullscreen key (F11), the game's own keys (the digits for the speed, F
// for the camera, as their character), and text for the field with the
// keyboard (typed text, Backspace, Enter and the caret keys). Mouse events
// SDL made up from touches are dropped, the fingers arrive themselves.
class InputMapper {
public:
    enum class Command { None, Pointer, Text, Back, Escape, Quit, ToggleFullscreen, Resized, Key };
    struct Result {
        Command command = Command::None;
        engine::PointerEvent pointer;  // Command::Pointer only
        engine::TextEvent text;        // Command::Text only
        char key = 0;                  // Command::Key only: '0'..'9' or 'f'
    };

    // `window` maps window coordinates (the units of mouse events) to the view.
    void set_letterbox(const Letterbox& window) { box_ = window; }
    const Letterbox& letterbox() const { return box_; }

    Result map(const SDL_Event& ev);

    // Touch fingers become pointers 1, 2, ... (0 is the mouse).
    static int pointer_id(SDL_FingerID finger);

private:
    engine::Vec2 finger_point(float nx, float ny) const;

    Letterbox box_;
    engine::Vec2 mouse_{-1, -1};  // last mouse position, view px (for the wheel)
};

}  // namespace platform
