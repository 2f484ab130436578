/*
 * Turns pointer events into button signals and an optional toggle state. Down, motion and up in
 * gui_input() maintain the held and inside flags, which draw_mode() reads for display; both action
 * modes end in activate(), and press() sends synthetic events along the same route.
 */
#include "engine/ui/BaseButton.h"

#include <nlohmann/json.hpp>

namespace engine {

void BaseButton::set_disabled(bool d) {
    disabled_ = d;
    // Forgetting the press means its later release does not activate the button, even if it is
    // enabled again by then.
    if (d) held_ = false;
}

void BaseButton::set_pressed(bool on) {
    if (!toggle_mode_ || toggle_state_ == on) return;
    toggle_state_ = on;
    toggled.emit(on);
}

BaseButton::DrawMode BaseButton::draw_mode() const {
    if (disabled_) return DrawMode::Disabled;
    // A held button looks raised while the pointer is dragged off it.
    const bool down = (held_ && inside_) || (toggle_mode_ && toggle_state_);
    if (down) return hovered() ? DrawMode::HoverPressed : DrawMode::Pressed;
    return hovered() ? DrawMode::Hover : DrawMode::Normal;
}

bool BaseButton::press() {
    if (disabled_ || !is_visible_in_tree()) return false;
    const Vec2 c = global_rect().center();
    handle_input(PointerEvent::down(c));
    handle_input(PointerEvent::up(c));
    return true;
}

void BaseButton::activate() {
    if (toggle_mode_) {
        // Flipped before either signal, so handlers of both see the new state.
        toggle_state_ = !toggle_state_;
        toggled.emit(toggle_state_);
    }
    pressed.emit();
    on_activated();
}

bool BaseButton::gui_input(const PointerEvent& ev) {
    switch (ev.type) {
        case PointerEvent::Type::Down:
            if (!ev.is_click() || disabled_) return true;
            held_ = true;
            inside_ = true;
            button_down.emit();
            if (action_mode_ == ActionMode::Press) activate();
            return true;
        case PointerEvent::Type::Motion:
            if (!held_) return false;
            inside_ = has_point(ev.position);
            return true;
        case PointerEvent::Type::Up: {
            if (!ev.is_click() || !held_) return true;
            held_ = false;
            // Measured before button_up, so a handler that moves the button cannot change the
            // outcome; disabled_ is read afterwards, so a handler can still prevent the action.
            const bool over = has_point(ev.position);
            button_up.emit();
            if (action_mode_ == ActionMode::Release && over && !disabled_) activate();
            return true;
        }
        case PointerEvent::Type::Wheel:
            return false;
    }
    return false;
}

void BaseButton::pointer_cancelled() {
    if (!held_) return;
    // With the flag cleared, a following Up is consumed without acting.
    held_ = false;
    button_up.emit();
}

void BaseButton::apply_properties(const nlohmann::json& props) {
    Control::apply_properties(props);
    if (auto it = props.find("disabled"); it != props.end()) disabled_ = it->get<bool>();
    if (auto it = props.find("toggle_mode"); it != props.end()) toggle_mode_ = it->get<bool>();
    // Writes the state directly, so loading a scene emits no toggled.
    if (auto it = props.find("pressed"); it != props.end()) toggle_state_ = it->get<bool>();
    if (auto it = props.find("action_mode"); it != props.end())
        action_mode_ = it->get<std::string>() == "press" ? ActionMode::Press : ActionMode::Release;
}

}  // namespace engine
