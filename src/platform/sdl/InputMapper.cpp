/*
 * Translates one SDL event at a time into a Result: a command, with a pointer event, a text event
 * or a key character where the command needs one. Mouse and finger positions go through the
 * letterbox, so pointer events carry view coordinates rather than window ones. The last mouse
 * position is kept between calls, while fingers are told apart by id. Events with no meaning here
 * return the Result as it was constructed.
 */
#include "platform/sdl/InputMapper.h"

#include <SDL_touch.h>

namespace platform {

using engine::PointerEvent;
using engine::Vec2;

namespace {
// 0 stands for a button without a mapping, such as a side button; map() then ignores the event.
int button_of(Uint8 sdl_button) {
    switch (sdl_button) {
        case SDL_BUTTON_LEFT:
            return PointerEvent::kPrimary;
        case SDL_BUTTON_RIGHT:
            return PointerEvent::kSecondary;
        case SDL_BUTTON_MIDDLE:
            return PointerEvent::kMiddle;
        default:
            return 0;
    }
}
// An empty result hands the key on to the shortcut tests in map().
std::optional<engine::TextEvent::Type> editing_key(SDL_Keycode key) {
    using T = engine::TextEvent::Type;
    switch (key) {
        case SDLK_BACKSPACE:
            return T::Backspace;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return T::Enter;
        case SDLK_LEFT:
            return T::Left;
        case SDLK_RIGHT:
            return T::Right;
        case SDLK_HOME:
            return T::Home;
        case SDLK_END:
            return T::End;
        default:
            return std::nullopt;
    }
}

}  // namespace

int InputMapper::pointer_id(SDL_FingerID finger) {
    // SDL's finger ids start at 0 on most devices; keep them clear of the mouse.
    return static_cast<int>(finger & 0x3fffffff) + 1;
}

Vec2 InputMapper::finger_point(float nx, float ny) const {
    // SDL gives finger positions as fractions of the window: 0.5, 0.5 in a 1280 x 720 window is
    // the window point 640, 360, which the letterbox then maps to the view.
    const Vec2 w = box_.window_size();
    return box_.window_to_view({nx * w.x, ny * w.y});
}

InputMapper::Result InputMapper::map(const SDL_Event& ev) {
    Result r;
    switch (ev.type) {
        case SDL_QUIT:
            r.command = Command::Quit;
            break;
        case SDL_KEYDOWN:
            // The editing keys repeat while held, like any text field's.
            if (const auto key = editing_key(ev.key.keysym.sym)) {
                r.command = Command::Text;
                r.text = engine::TextEvent::key(*key);
                break;
            }
            // The remaining keys act once per press; otherwise holding F11 would keep switching
            // fullscreen on and off.
            if (ev.key.repeat) break;
            if (ev.key.keysym.sym == SDLK_AC_BACK)
                r.command = Command::Back;
            else if (ev.key.keysym.sym == SDLK_ESCAPE)
                r.command = Command::Escape;
            else if (ev.key.keysym.sym == SDLK_F11)
                r.command = Command::ToggleFullscreen;
            else if ((ev.key.keysym.sym >= SDLK_0 && ev.key.keysym.sym <= SDLK_9) ||
                     ev.key.keysym.sym == SDLK_f) {
                r.command = Command::Key;
                // SDL's codes for these keys are their ASCII values, so the cast yields '0' to '9'
                // or 'f'. The code names the key without modifiers, so Shift+F also gives 'f'.
                r.key = static_cast<char>(ev.key.keysym.sym);
            }
            break;
        // While SDL text input is active, a digit press arrives twice: as Command::Key from its
        // key event and as Command::Text here.
        case SDL_TEXTINPUT:
            r.command = Command::Text;
            r.text = engine::TextEvent::typed(ev.text.text);
            break;
        case SDL_WINDOWEVENT:
            // SDL sends this one for size changes made by the program as well as by the user,
            // unlike SDL_WINDOWEVENT_RESIZED.
            if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) r.command = Command::Resized;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // SDL can imitate a mouse from touches. The finger cases below report those, so taking
            // both would press twice for one tap.
            if (ev.button.which == SDL_TOUCH_MOUSEID) break;
            const int button = button_of(ev.button.button);
            if (!button) break;
            mouse_ = box_.window_to_view(
                {static_cast<float>(ev.button.x), static_cast<float>(ev.button.y)});
            r.command = Command::Pointer;
            r.pointer = ev.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::down(mouse_, button)
                                                       : PointerEvent::up(mouse_, button);
            break;
        }
        case SDL_MOUSEMOTION:
            if (ev.motion.which == SDL_TOUCH_MOUSEID) break;
            mouse_ = box_.window_to_view(
                {static_cast<float>(ev.motion.x), static_cast<float>(ev.motion.y)});
            r.command = Command::Pointer;
            r.pointer = PointerEvent::motion(mouse_);
            break;
        case SDL_MOUSEWHEEL: {
            if (ev.wheel.which == SDL_TOUCH_MOUSEID) break;
            // The precise values keep the fractions of a notch that smooth wheels and touchpads
            // send.
            float dx = ev.wheel.preciseX, dy = ev.wheel.preciseY;
            // A flipped wheel reports negated values; negating them again gives both settings the
            // same sign convention.
            if (ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) {
                dx = -dx;
                dy = -dy;
            }
            // SDL: +y is the wheel turned away from the player, which shows
            // the content above; our +y scrolls towards the content's end.
            mouse_ = box_.window_to_view(
                {static_cast<float>(ev.wheel.mouseX), static_cast<float>(ev.wheel.mouseY)});
            r.command = Command::Pointer;
            // One notch away from the player, dy = 1, becomes a scroll of -1 in y; x keeps its
            // sign.
            r.pointer = PointerEvent::scroll(mouse_, {dx, -dy});
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            const Vec2 p = finger_point(ev.tfinger.x, ev.tfinger.y);
            // SDL keeps a finger's id from touch to release, so its down, motion and up events
            // share one pointer id.
            const int id = pointer_id(ev.tfinger.fingerId);
            r.command = Command::Pointer;
            if (ev.type == SDL_FINGERDOWN)
                r.pointer = PointerEvent::down(p, PointerEvent::kPrimary, id);
            else if (ev.type == SDL_FINGERUP)
                r.pointer = PointerEvent::up(p, PointerEvent::kPrimary, id);
            else
                r.pointer = PointerEvent::motion(p, id);
            break;
        }
        default:
            break;
    }
    return r;
}

}  // namespace platform
