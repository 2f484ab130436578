#pragma once

#include <functional>
#include <string_view>

#include "engine/core/NodeHandle.h"
#include "engine/core/Signal.h"
#include "engine/ui/Control.h"
#include "engine/ui/PointerEvent.h"

namespace engine {

// Feeds pointer events (view coordinates) into the controls under a root
// node and keeps the state of the "ui_click" action. The rules:
//
// - Front to back: top-level controls (open popups) first, then the tree in
//   reverse draw order (later siblings and children are on top). Hidden
//   subtrees, and children outside a clipping parent, are skipped; controls
//   with MouseFilter::Ignore are never the target.
// - The target's control ancestors see the event first through
//   intercept_input() (outermost first); one that returns true takes it.
//   Otherwise the target gets it; an unused event on a Pass control goes on
//   to the parent control; a Stop control ends it, used or not. The wheel
//   is the exception: it goes on up past Stop controls until one scrolls.
// - A visible modal control takes every event that no control in front of it
//   took, so nothing below it sees input.
// - A primary press (touch or left button) is "ui_click": the control that
//   took the down keeps the pointer and gets its motion and release, wherever
//   they happen, until an ancestor takes it over (scroll drags) or the
//   control is hidden or removed (it then gets pointer_cancelled()). Other
//   touches are ignored while one is held.
// - Events no control takes (a press on empty space and its drag and
//   release, hover motion, the wheel) go to the world handler, so a world
//   object such as the results board can be dragged.
class UiInput {
public:
    static constexpr std::string_view kClickAction = "ui_click";

    explicit UiInput(Node* root = nullptr) : root_(root) {}

    Node* root() const { return root_; }
    void set_root(Node* root);

    // Delivers one event; returns whether a control took it (events passed
    // to the world handler count as not taken).
    bool dispatch(const PointerEvent& ev);
    // Conveniences that feed whole gestures through dispatch(): a press and
    // release at one point; a press, `steps` motions and a release.
    bool tap(Vec2 p);
    bool drag(Vec2 from, Vec2 to, int steps = 4);

    // Receives the events no control took.
    using WorldHandler = std::function<void(const PointerEvent&)>;
    void set_world_handler(WorldHandler handler) { world_ = std::move(handler); }

    // The device back button, delivered to the game as an action.
    Signal<> back_requested;
    void request_back() { back_requested.emit(); }

    // "ui_click" (the only action): held now, pressed or released since the
    // last begin_frame().
    bool is_action_pressed(std::string_view action) const;
    bool is_action_just_pressed(std::string_view action) const;
    bool is_action_just_released(std::string_view action) const;
    // Starts a new frame of input: clears the just-pressed/released flags.
    void begin_frame();

    // The control a press at p would go to first, or nullptr.
    Control* control_at(Vec2 p);
    // The control holding the pointer, or nullptr.
    Control* pointer_owner() const;
    bool world_has_pointer() const { return world_grab_; }

private:
    // A control held across events, which a handler may free meanwhile.
    using Held = NodeHandle<Control>;

    Control* hit(Vec2 p);
    bool deliver(Control* target, const PointerEvent& ev, Held* taker);
    bool intercept(Control* owner, const PointerEvent& ev, Held* taker);
    bool grab_usable();
    void drop_grab(bool cancel);
    void update_hover(Control* c);
    void to_world(const PointerEvent& ev);

    Node* root_;
    WorldHandler world_;
    Held grab_;
    Held hover_;
    bool world_grab_ = false;
    bool held_ = false;
    int held_pointer_ = 0;
    bool just_pressed_ = false;
    bool just_released_ = false;
};

}  // namespace engine
