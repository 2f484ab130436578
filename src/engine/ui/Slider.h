#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Control.h"

namespace engine {

// A horizontal slider over [min_value, max_value], snapped to step. The
// pointer sets the value from its x position on press and while dragging;
// the knob's centre travels between half a knob in from either end, so the
// knob stays inside the track at both ends, and the pointer's x maps the same
// way.
// value_changed is emitted only when the value actually changes, whether the
// player or the code changed it.
class Slider : public Control {
public:
    using Control::Control;
    std::string_view type_name() const override { return "HSlider"; }
    Look look() const override { return Look::Slider; }

    Signal<double> value_changed;
    Signal<> drag_started;
    Signal<> drag_ended;

    double min_value() const { return min_; }
    double max_value() const { return max_; }
    // Step between values; 0 or less for a continuous slider.
    double step() const { return step_; }
    void set_min_value(double v);
    void set_max_value(double v);
    void set_step(double s);
    double value() const { return value_; }
    // Clamps to the range and snaps to the step; emits value_changed when
    // the result differs from the current value.
    void set_value(double v);
    void set_value_no_signal(double v) { value_ = snapped(v); }
    // The value as a fraction of the range, 0 to 1.
    double ratio() const;
    // Side of the knob, px.
    static constexpr float kKnobSide = 56;
    // The x of the knob's centre for a fraction of the range, global px.
    float knob_x(double ratio) const;
    // A slider that is not editable ignores the pointer (it still stops it).
    bool editable() const { return editable_; }
    void set_editable(bool e) { editable_ = e; }
    bool is_dragging() const { return dragging_; }

    bool gui_input(const PointerEvent& ev) override;
    void pointer_cancelled() override;
    void apply_properties(const nlohmann::json& props) override;

private:
    double snapped(double v) const;
    double value_at(float x) const;

    double min_ = 0;
    double max_ = 100;
    double step_ = 1;
    double value_ = 0;
    bool editable_ = true;
    bool dragging_ = false;
};

}  // namespace engine
