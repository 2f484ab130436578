#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Control.h"

namespace engine {

// A clipped view onto one child control (its first visible child control),
// moved by the scroll offset. The content's extent is the child's minimum
// size (containers compute theirs; give a plain control a
// custom_minimum_size), at least the view's own size.
//
// Dragging: a press anywhere inside is watched; once the pointer has moved
// more than drag_threshold px from where it went down along an axis the
// content can scroll (so a slider in a list that only scrolls vertically, or
// in one whose content fits, keeps its sideways drag), the container takes
// the pointer over from whatever control took the press (a button then gets
// pointer_cancelled: button_up, no pressed) and the content follows the
// pointer. The wheel scrolls by wheel_step px per notch.
class ScrollContainer : public Control {
public:
    explicit ScrollContainer(std::string name = {});
    std::string_view type_name() const override { return "ScrollContainer"; }
    Look look() const override { return Look::ScrollContainer; }

    Signal<> scroll_started;
    Signal<> scroll_ended;

    // Scroll offset of the content, px (0 shows its top-left corner).
    Vec2 scroll() const { return scroll_; }
    // Sets the offset, clamped to [0, content - view] on each enabled axis.
    void set_scroll(Vec2 offset);
    void scroll_by(Vec2 delta) { set_scroll(scroll_ + delta); }
    float scroll_vertical() const { return scroll_.y; }
    void set_scroll_vertical(float y) { set_scroll({scroll_.x, y}); }
    // The largest offset on each axis, px.
    Vec2 max_scroll() const;

    bool horizontal_enabled() const { return h_enabled_; }
    bool vertical_enabled() const { return v_enabled_; }
    void set_scroll_enabled(bool horizontal, bool vertical);
    // Distance the pointer must move before a press becomes a drag, px.
    float drag_threshold() const { return drag_threshold_; }
    void set_drag_threshold(float px) { drag_threshold_ = px; }
    // Scroll per wheel notch, px.
    float wheel_step() const { return wheel_step_; }
    void set_wheel_step(float px) { wheel_step_ = px; }
    // Tint of the scroll bars for the renderer (alpha 0 hides them).
    Color scrollbar_modulate() const { return scrollbar_modulate_; }
    void set_scrollbar_modulate(Color c) { scrollbar_modulate_ = c; }

    bool is_dragging() const { return dragging_; }
    // The scrolled child, or nullptr.
    Control* content() const;

    bool intercept_input(const PointerEvent& ev) override;
    bool gui_input(const PointerEvent& ev) override;
    void pointer_cancelled() override;
    void apply_properties(const nlohmann::json& props) override;

protected:
    void layout_children() override;

private:
    Vec2 content_size() const;
    // Whether the pointer at `p` has moved far enough along a scrollable axis.
    bool beyond_threshold(Vec2 p) const;
    void track_motion(Vec2 p);
    void end_press();

    Vec2 scroll_;
    bool h_enabled_ = true;
    bool v_enabled_ = true;
    float drag_threshold_ = 16;
    float wheel_step_ = 60;
    Color scrollbar_modulate_;
    bool tracking_ = false;
    bool dragging_ = false;
    Vec2 press_at_;
    Vec2 last_;
};

}  // namespace engine
