#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Control.h"

namespace engine {

// When a button acts.
enum class ActionMode {
    Press,    // on touch-down
    Release,  // on release over the button, unless a scroll drag took the press

};

// The behaviour shared by Button and TextureButton: press tracking, the
// act-on-press or act-on-release rule, toggle mode and disabling.
//
// A primary press inside emits button_down (and, in Press mode, acts). The
// release emits button_up and then, in Release mode and only when the pointer
// is over the button, acts. Acting flips the toggle state first when
// toggle_mode is on (emitting toggled(new state)), then emits pressed.
// A press taken away (by a scroll drag) emits button_up and never acts.
// A disabled button still stops the events under it but does nothing.
class BaseButton : public Control {
public:
    // How the renderer should show the button.
    enum class DrawMode { Normal, Pressed, Hover, Disabled, HoverPressed };

    using Control::Control;
    std::string_view type_name() const override { return "BaseButton"; }

    Signal<> pressed;
    Signal<> button_down;
    Signal<> button_up;
    Signal<bool> toggled;

    ActionMode action_mode() const { return action_mode_; }
    void set_action_mode(ActionMode m) { action_mode_ = m; }
    bool disabled() const { return disabled_; }
    void set_disabled(bool d);
    bool toggle_mode() const { return toggle_mode_; }
    void set_toggle_mode(bool on) { toggle_mode_ = on; }

    // Toggle state (toggle_mode only).
    bool is_pressed() const { return toggle_state_; }
    // Sets the toggle state; emits toggled when the state changes, never
    // pressed. Ignored unless toggle_mode is on.
    void set_pressed(bool on);
    // Sets the toggle state silently.
    void set_pressed_no_signal(bool on) { toggle_state_ = on; }

    // Whether the pointer holds the button down right now.
    bool is_held() const { return held_; }
    DrawMode draw_mode() const;

    // A full click at the button's centre, down then up, through the same
    // handling a pointer gets: emits exactly what a real click emits.
    // Returns false (and emits nothing) when the button is hidden or disabled.
    bool press();

    bool gui_input(const PointerEvent& ev) override;
    void pointer_cancelled() override;
    void apply_properties(const nlohmann::json& props) override;

protected:
    // Runs when the button acts, after toggled and pressed were emitted.
    virtual void on_activated() {}

private:
    void activate();

    ActionMode action_mode_ = ActionMode::Release;
    bool disabled_ = false;
    bool toggle_mode_ = false;
    bool toggle_state_ = false;
    bool held_ = false;
    bool inside_ = false;
};

}  // namespace engine
