/*
 * Converts a horizontal pointer position to a stepped value between two limits, and a ratio back
 * to a knob position. Code and drags both go through set_value(), which snaps and emits
 * value_changed only when the result differs. A drag lasts from a primary press to its release or
 * cancellation, and either end emits drag_ended.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

namespace engine {

void Slider::set_min_value(double v) {
    min_ = v;
    set_value(value_);
}

void Slider::set_max_value(double v) {
    max_ = v;
    set_value(value_);
}

void Slider::set_step(double s) {
    step_ = s;
    set_value(value_);
}

double Slider::snapped(double v) const {
    // hi never falls below min_, so std::clamp keeps valid bounds even while the limits are
    // crossed, as when the minimum is raised first.
    const double hi = std::max(min_, max_);
    v = std::clamp(v, min_, hi);
    if (step_ > 0) {
        // Steps count from min_, not from zero. With a range of 0 to 10 and a step of 4, 10 rounds
        // to 12 and then drops back to 8.
        v = min_ + std::round((v - min_) / step_) * step_;
        // A range that is not a multiple of the step ends on its last step.
        if (v > hi + 1e-9) v -= step_;
        v = std::clamp(v, min_, hi);
    }
    return v;
}

void Slider::set_value(double v) {
    const double s = snapped(v);
    if (s == value_) return;
    value_ = s;
    value_changed.emit(value_);
}

double Slider::ratio() const {
    return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0;
}

float Slider::knob_x(double ratio) const {
    const Rect2 r = global_rect();
    const float travel = std::max(0.0f, r.size.x - kKnobSide);
    // Gives the knob's centre. If kKnobSide were 40, a slider 240 wide would have 200 of travel
    // and centres from 20 to 220.
    return r.position.x + std::min(kKnobSide, r.size.x) * 0.5f + static_cast<float>(ratio) * travel;
}

double Slider::value_at(float x) const {
    const Rect2 r = global_rect();
    const float travel = std::max(0.0f, r.size.x - kKnobSide);
    const float from = knob_x(0);
    // Inverts knob_x(); a slider no wider than its knob has no travel and gives min_.
    const double t = travel > 0 ? std::clamp((x - from) / travel, 0.0f, 1.0f) : 0.0;
    return min_ + t * (max_ - min_);
}

bool Slider::gui_input(const PointerEvent& ev) {
    switch (ev.type) {
        case PointerEvent::Type::Down:
            if (!ev.is_click() || !editable_) return true;
            dragging_ = true;
            drag_started.emit();
            set_value(value_at(ev.position.x));
            return true;
        case PointerEvent::Type::Motion:
            if (!dragging_) return false;
            set_value(value_at(ev.position.x));
            return true;
        case PointerEvent::Type::Up:
            if (ev.is_click() && dragging_) {
                dragging_ = false;
                drag_ended.emit();
            }
            return true;
        case PointerEvent::Type::Wheel:
            return false;
    }
    return false;
}

void Slider::pointer_cancelled() {
    if (!dragging_) return;
    dragging_ = false;
    drag_ended.emit();
}

void Slider::apply_properties(const nlohmann::json& props) {
    Control::apply_properties(props);
    if (auto it = props.find("min_value"); it != props.end()) min_ = it->get<double>();
    if (auto it = props.find("max_value"); it != props.end()) max_ = it->get<double>();
    if (auto it = props.find("step"); it != props.end()) step_ = it->get<double>();
    if (auto it = props.find("editable"); it != props.end()) editable_ = it->get<bool>();
    // Snapped once, after the limits and step are read, and written directly, so loading emits no
    // value_changed.
    value_ = snapped(props.contains("value") ? props["value"].get<double>() : value_);
}

}  // namespace engine
