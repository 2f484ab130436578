/*
 * Shows one child through a clipped view and moves it by a clamped offset. Offset changes after
 * loading go through set_scroll(), which limits them to max_scroll() and places the child at the
 * negated offset. A press is first only tracked; when it passes the threshold it becomes a drag,
 * which scroll_started and scroll_ended enclose. intercept_input() lets the child have the press
 * until then, while gui_input() handles what reaches the container itself.
 */
#include "engine/ui/ScrollContainer.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace engine {

ScrollContainer::ScrollContainer(std::string name) : Control(std::move(name)) {
    set_clip_contents(true);
}

Control* ScrollContainer::content() const {
    // Top-level children, such as a popup list, are skipped because they do not scroll with the
    // content.
    for (const auto& c : children())
        if (auto* ctl = dynamic_cast<Control*>(c.get()); ctl && ctl->visible() && !ctl->top_level())
            return ctl;
    return nullptr;
}

Vec2 ScrollContainer::content_size() const {
    const Vec2 view = size();
    const Control* c = content();
    const Vec2 m = c ? c->combined_minimum_size() : Vec2{};
    // A disabled axis reports the view's own size, so max_scroll() is 0 there.
    return {h_enabled_ ? std::max(view.x, m.x) : view.x,
            v_enabled_ ? std::max(view.y, m.y) : view.y};
}

Vec2 ScrollContainer::max_scroll() const {
    const Vec2 c = content_size(), v = size();
    return {std::max(0.0f, c.x - v.x), std::max(0.0f, c.y - v.y)};
}

void ScrollContainer::set_scroll(Vec2 offset) {
    const Vec2 m = max_scroll();
    scroll_ = {h_enabled_ ? std::clamp(offset.x, 0.0f, m.x) : 0.0f,
               v_enabled_ ? std::clamp(offset.y, 0.0f, m.y) : 0.0f};
    if (Control* c = content()) c->set_position(-scroll_);
}

void ScrollContainer::set_scroll_enabled(bool horizontal, bool vertical) {
    h_enabled_ = horizontal;
    v_enabled_ = vertical;
    set_scroll(scroll_);
}

void ScrollContainer::layout_children() {
    Control* c = content();
    if (!c) return;
    c->set_rect({{0, 0}, content_size()});
    set_scroll(scroll_);  // re-clamp to the new extent and place the child
}

bool ScrollContainer::beyond_threshold(Vec2 p) const {
    const Vec2 room = max_scroll();
    const Vec2 d = p - press_at_;
    // Only scrollable axes count. With a threshold of 16, a move of (30, 10) in a vertical list
    // measures 10 and stays a press; (12, 12) with both axes scrollable measures about 17 and
    // starts a drag.
    const Vec2 along{h_enabled_ && room.x > 0 ? d.x : 0.0f, v_enabled_ && room.y > 0 ? d.y : 0.0f};
    return along.length() > drag_threshold_;
}

void ScrollContainer::track_motion(Vec2 p) {
    if (!dragging_) {
        if (!beyond_threshold(p)) return;
        dragging_ = true;
        last_ = press_at_;  // the content follows the pointer from where it went down
        scroll_started.emit();
    }
    // Moving the pointer up from y 500 to 470 raises the offset by 30. last_ advances even when
    // the offset is clamped, so reversing at an end moves the content at once.
    scroll_by(last_ - p);
    last_ = p;
}

void ScrollContainer::end_press() {
    // Both flags are cleared before scroll_ended, so a listener sees is_dragging() false, and a
    // second call for the same press emits nothing.
    tracking_ = false;
    if (dragging_) {
        dragging_ = false;
        scroll_ended.emit();
    }
}

bool ScrollContainer::intercept_input(const PointerEvent& ev) {
    switch (ev.type) {
        case PointerEvent::Type::Down:
            if (ev.is_click()) {
                tracking_ = true;
                dragging_ = false;
                press_at_ = ev.position;
            }
            return false;
        case PointerEvent::Type::Motion:
            if (!tracking_ || (!dragging_ && !beyond_threshold(ev.position))) return false;
            track_motion(ev.position);
            return true;  // take the pointer over
        case PointerEvent::Type::Up:
            if (ev.is_click()) end_press();
            return false;
        case PointerEvent::Type::Wheel:
            return false;
    }
    return false;
}

bool ScrollContainer::gui_input(const PointerEvent& ev) {
    switch (ev.type) {
        case PointerEvent::Type::Down:
            // Skipped when intercept_input() has already recorded this press.
            if (ev.is_click() && !tracking_) {
                tracking_ = true;
                dragging_ = false;
                press_at_ = ev.position;
            }
            return true;
        case PointerEvent::Type::Motion:
            if (!tracking_) return false;
            track_motion(ev.position);
            return true;
        case PointerEvent::Type::Up:
            if (ev.is_click()) end_press();
            return true;
        case PointerEvent::Type::Wheel: {
            const Vec2 before = scroll_;
            // A vertical-only list also scrolls with a sideways wheel.
            Vec2 d = ev.wheel * wheel_step_;
            // With vertical scrolling off, a wheel turn on y alone becomes x: one notch at a step
            // of 60 gives (60, 0).
            if (!v_enabled_ && d.x == 0) d = {d.y, 0};
            scroll_by(d);
            // False when the offset did not move, for instance at the end of the content.
            return !(scroll_ == before);
        }
    }
    return false;
}

void ScrollContainer::pointer_cancelled() {
    end_press();
}

void ScrollContainer::apply_properties(const nlohmann::json& props) {
    Control::apply_properties(props);
    if (auto it = props.find("scroll_horizontal_enabled"); it != props.end())
        h_enabled_ = it->get<bool>();
    if (auto it = props.find("scroll_vertical_enabled"); it != props.end())
        v_enabled_ = it->get<bool>();
    if (auto it = props.find("drag_threshold"); it != props.end())
        drag_threshold_ = it->get<float>();
    if (auto it = props.find("wheel_step"); it != props.end()) wheel_step_ = it->get<float>();
    if (auto it = props.find("scrollbar_modulate"); it != props.end())
        if (auto c = read_color(*it)) scrollbar_modulate_ = *c;
    // Stored unclamped; layout_children() limits it once there is content to measure.
    if (auto it = props.find("scroll"); it != props.end()) scroll_ = read_vec2(*it);
}

}  // namespace engine
