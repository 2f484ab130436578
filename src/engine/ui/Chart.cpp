/*
 * Turns a list of values into chart geometry. The values and options give a range, the range is
 * rounded out to an axis with a round step, and that axis together with the plot area maps values
 * to pixels for ticks, points and bars. The main series sets the number of slots across, so
 * labels, bars and further series line up on the same centres. Nothing derived is stored: the axis
 * and plot area are worked out again from the current fields on each query, so setters need no
 * refresh step.
 */
#include "engine/ui/Chart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

std::string tick_label(double v, bool whole) {
    char text[32];
    // Values within 1e-9 of a whole number print as whole, so a rounding error from the step
    // arithmetic does not show in the label.
    if (whole || std::abs(v - std::round(v)) < 1e-9)
        std::snprintf(text, sizeof text, "%.0f", v);
    else
        std::snprintf(text, sizeof text, "%g", v);
    // No "-0".
    return std::string(text) == "-0" ? "0" : text;
}

}  // namespace

Chart::Chart(std::string name) : Control(std::move(name)) {
    set_mouse_filter(MouseFilter::Ignore);
}

Chart::Axis Chart::nice_axis(double lo, double hi, int max_ticks, bool whole_steps) {
    // A NaN or infinite bound would spoil the logarithm and the rounding below, so the range falls
    // back to zero and gets the 0 to 1 treatment.
    if (!std::isfinite(lo) || !std::isfinite(hi)) lo = hi = 0;
    if (lo > hi) std::swap(lo, hi);
    if (hi - lo < 1e-12) {
        // One value, or all alike: a step of room on either side (from zero
        // the value already stands on the axis).
        if (lo == 0) {
            hi = 1;
        } else {
            lo -= 1;
            hi += 1;
        }
    }
    // Guards the division on the next line against zero or a negative count.
    max_ticks = std::max(1, max_ticks);
    // Looks for the smallest of 1, 2 or 5 times a power of ten that is not below the raw step. For
    // 0 to 47 in 10 ticks raw is 4.7 and magnitude 1, so the step is 5; a raw step of 7 passes all
    // three and becomes 10.
    const double raw = (hi - lo) / max_ticks;
    double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    const double multiples[] = {1, 2, 5};
    std::size_t k = 0;
    while (k < 3 && multiples[k] * magnitude < raw * (1 - 1e-9)) ++k;
    if (k == 3) {
        k = 0;
        magnitude *= 10;
    }
    Axis axis;
    // Bounds rounded out to the step can need one step more than asked for:
    // then the next round step.
    for (;;) {
        double step = multiples[k] * magnitude;
        // Whole steps are at least 1: a step of 0.2 would round to 0 and break the divisions
        // below.
        if (whole_steps) step = std::max(1.0, std::round(step));
        axis.step = step;
        // A tolerance so that a bound a rounding error off a step stays on it.
        axis.min = std::floor(lo / step + 1e-9) * step;
        axis.max = std::ceil(hi / step - 1e-9) * step;
        // The tolerances can round both bounds to the same step; value_y() divides by this length,
        // so it must not be zero.
        if (axis.max <= axis.min) axis.max = axis.min + step;
        // For 9 to 31 in 5 ticks the first step is 5, giving 5 to 35 in 6 steps. That is one too
        // many, so the next try is 10, giving 0 to 40 in 4 steps.
        if (std::lround((axis.max - axis.min) / step) <= max_ticks) return axis;
        if (++k == 3) {
            k = 0;
            magnitude *= 10;
        }
    }
}

Chart::Axis Chart::value_axis() const {
    double lo = 0, hi = 0;
    bool any = false;
    const auto hold = [&](const std::vector<double>& values) {
        if (values.empty()) return;
        const auto [mn, mx] = std::minmax_element(values.begin(), values.end());
        // The first non-empty list replaces the initial zeros, so values of 40 to 60 do not drag 0
        // into the range.
        lo = any ? std::min(lo, *mn) : *mn;
        hi = any ? std::max(hi, *mx) : *mx;
        any = true;
    };
    hold(values_);
    for (const Series& s : more_series_) hold(s.values);
    if (from_zero_) {
        lo = std::min(lo, 0.0);
        hi = std::max(hi, 0.0);
    }
    // About one tick per two lines of label text.
    const float height = plot_rect().size.y;
    // A plot 288 px high with a 24 px font gets 288 / 48 = 6 ticks; the clamp keeps a flat or tall
    // plot between 2 and 10.
    const int max_ticks = std::clamp(static_cast<int>(height / (font_size_ * 2.0f)), 2, 10);
    return nice_axis(lo, hi, max_ticks, whole_steps_);
}

Rect2 Chart::plot_rect() const {
    const Rect2 r = global_rect();
    const float bottom = kCategoryLabelHeight + icon_size_;
    // A control smaller than its margins gives an empty plot, not a negative one.
    return {{r.position.x + kValueLabelWidth, r.position.y + kTopMargin},
            {std::max(0.0f, r.size.x - kValueLabelWidth - kRightMargin),
             std::max(0.0f, r.size.y - kTopMargin - bottom)}};
}

float Chart::value_y(double value) const {
    const Rect2 plot = plot_rect();
    const Axis axis = value_axis();
    const double t = (value - axis.min) / (axis.max - axis.min);
    // Screen y grows downward, so the usual upward axis has to flip the fraction; a downward axis
    // uses it as it is.
    const double from_top = downward_ ? t : 1 - t;
    return plot.position.y + static_cast<float>(from_top * plot.size.y);
}

std::vector<Chart::Tick> Chart::value_ticks() const {
    const Axis axis = value_axis();
    const int steps = static_cast<int>(std::lround((axis.max - axis.min) / axis.step));
    std::vector<Tick> ticks;
    ticks.reserve(static_cast<std::size_t>(steps) + 1);
    for (int i = 0; i <= steps; ++i) {
        // Multiplying by the index keeps rounding errors from adding up from tick to tick.
        const double v = axis.min + i * axis.step;
        if (least_value_ && v < *least_value_ - 1e-9) continue;
        // With a least value of 1 and an axis of 0 to 10 in steps of 5, tick 0 is skipped; 5 is 4
        // above the least value, at least half a step, so a tick at 1 goes in first. The empty
        // check limits this to the first tick kept.
        if (least_value_ && ticks.empty() && v - *least_value_ >= axis.step / 2)
            ticks.push_back(
                {*least_value_, value_y(*least_value_), tick_label(*least_value_, whole_steps_)});
        ticks.push_back({v, value_y(v), tick_label(v, whole_steps_)});
    }
    return ticks;
}

float Chart::slot_width() const {
    return values_.empty() ? 0 : plot_rect().size.x / static_cast<float>(values_.size());
}

int Chart::category_font_size(const std::function<float(const std::string&, int)>& width_at) const {
    const float room = slot_width() * kCategoryLabelFill;
    // One size serves all labels: it carries over from label to label and goes down until the
    // widest fits or the minimum is reached, where a label may still be too wide.
    int size = font_size_;
    for (const Tick& t : category_ticks())
        while (size > kMinCategoryFontSize && width_at(t.label, size) > room) --size;
    return size;
}

float Chart::slot_x(std::size_t i) const {
    return plot_rect().position.x + (static_cast<float>(i) + 0.5f) * slot_width();
}

std::vector<Chart::Tick> Chart::category_ticks() const {
    std::vector<Tick> ticks;
    const std::size_t n = values_.size();
    // A line of many points is labelled at round steps, the first point too.
    std::size_t every = 1;
    // For 30 points the axis call yields a step of 5, so the labels are 1, 5, 10 and so on up to
    // 30. Given labels turn this thinning off.
    if (kind_ == Kind::Line && category_labels_.empty() && n > 10)
        every = static_cast<std::size_t>(nice_axis(1, static_cast<double>(n), 10, true).step);
    for (std::size_t i = 0; i < n; ++i) {
        if (i != 0 && (i + 1) % every != 0) continue;
        std::string label =
            i < category_labels_.size() ? category_labels_[i] : std::to_string(i + 1);
        ticks.push_back({static_cast<double>(i + 1), slot_x(i), std::move(label)});
    }
    return ticks;
}

std::vector<Vec2> Chart::line_points() const {
    std::vector<Vec2> points;
    points.reserve(values_.size());
    for (std::size_t i = 0; i < values_.size(); ++i)
        points.push_back({slot_x(i), value_y(values_[i])});
    return points;
}

std::vector<Vec2> Chart::series_points(std::size_t i) const {
    std::vector<Vec2> points;
    if (i >= more_series_.size()) return points;
    const auto& values = more_series_[i].values;
    // Slots come from the main series, so a longer extra series is cut off and a shorter one ends
    // early.
    for (std::size_t k = 0; k < values.size() && k < values_.size(); ++k)
        points.push_back({slot_x(k), value_y(values[k])});
    return points;
}

std::vector<Rect2> Chart::bar_rects() const {
    std::vector<Rect2> bars;
    bars.reserve(values_.size());
    const Axis axis = value_axis();
    // Bars stand on the end of the axis the values grow from.
    const float base = value_y(axis.min);
    const float width = slot_width() * kBarFill;
    for (std::size_t i = 0; i < values_.size(); ++i) {
        const float y = value_y(values_[i]);
        // On a downward axis the base is at the top and bars hang from it; taking the smaller y
        // and the absolute height covers both directions.
        bars.push_back({{slot_x(i) - width / 2, std::min(y, base)}, {width, std::abs(base - y)}});
    }
    return bars;
}

void Chart::apply_properties(const nlohmann::json& props) {
    Control::apply_properties(props);
    // A value of the wrong type leaves the field as it was, while a string other than "bars"
    // selects a line.
    if (auto it = props.find("kind"); it != props.end() && it->is_string())
        kind_ = it->get<std::string>() == "bars" ? Kind::Bars : Kind::Line;
    if (auto it = props.find("downward"); it != props.end() && it->is_boolean())
        downward_ = it->get<bool>();
    if (auto it = props.find("whole_steps"); it != props.end() && it->is_boolean())
        whole_steps_ = it->get<bool>();
    if (auto it = props.find("from_zero"); it != props.end() && it->is_boolean())
        from_zero_ = it->get<bool>();
    if (auto it = props.find("least_value"); it != props.end() && it->is_number())
        least_value_ = it->get<double>();
    if (auto it = props.find("icon_size"); it != props.end() && it->is_number())
        icon_size_ = it->get<float>();
    if (auto it = props.find("font_size"); it != props.end() && it->is_number_integer())
        font_size_ = it->get<int>();
    if (auto it = props.find("line_color"); it != props.end())
        if (auto c = read_color(*it)) line_color_ = *c;
    if (auto it = props.find("bar_color"); it != props.end())
        if (auto c = read_color(*it)) bar_color_ = *c;
    if (auto it = props.find("axis_color"); it != props.end())
        if (auto c = read_color(*it)) axis_color_ = *c;
    if (auto it = props.find("label_color"); it != props.end())
        if (auto c = read_color(*it)) label_color_ = *c;
}

}  // namespace engine
