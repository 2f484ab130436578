#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Control.h"

namespace engine {

// A chart of one series of values: a line through them or a bar for each,
// over a value axis with ticks at round steps (1, 2 or 5 times a power of
// ten) and their labels, and the category axis below. The control computes
// the layout (plot area, ticks, points, bars, in the coordinates of
// global_rect); the renderer draws it. Values may run upward (the default)
// or downward, where the smallest value is drawn highest (a race place,
// where 1 is best). Ignores the pointer.
class Chart : public Control {
public:
    enum class Kind { Line, Bars };

    // The value axis: from `min` to `max` in steps of `step`.
    struct Axis {
        double min = 0;
        double max = 1;
        double step = 1;
        bool operator==(const Axis&) const = default;
    };
    // A tick of either axis: its value, where it sits along its axis (px)
    // and its label.
    struct Tick {
        double value = 0;
        float pos = 0;
        std::string label;
    };

    // Room kept around the plot for the tick labels, px.
    static constexpr float kValueLabelWidth = 72;
    static constexpr float kCategoryLabelHeight = 44;
    static constexpr float kTopMargin = 16;
    static constexpr float kRightMargin = 16;
    // Share of a bar's slot its bar fills.
    static constexpr float kBarFill = 0.7f;

    explicit Chart(std::string name = "Chart");
    std::string_view type_name() const override { return "Chart"; }
    Look look() const override { return Look::Chart; }

    Kind kind() const { return kind_; }
    void set_kind(Kind k) { kind_ = k; }
    const std::vector<double>& values() const { return values_; }
    void set_values(std::vector<double> values) { values_ = std::move(values); }
    // Further lines over the same axes (a Line chart): each in its colour,
    // drawn before the main series, which stays on top. The value axis holds
    // them all; the category axis follows values().
    struct Series {
        std::vector<double> values;
        Color color;
    };
    const std::vector<Series>& more_series() const { return more_series_; }
    void set_more_series(std::vector<Series> series) { more_series_ = std::move(series); }
    // Under each bar or point: a text (may be empty) and an image path (may
    // be empty), drawn in the category band.
    const std::vector<std::string>& category_labels() const { return category_labels_; }
    void set_category_labels(std::vector<std::string> labels) {
        category_labels_ = std::move(labels);
    }
    const std::vector<std::string>& category_icons() const { return category_icons_; }
    void set_category_icons(std::vector<std::string> icons) { category_icons_ = std::move(icons); }
    // Smallest values drawn highest.
    bool downward() const { return downward_; }
    void set_downward(bool on) { downward_ = on; }
    // Ticks at whole numbers only (counts, places).
    bool whole_steps() const { return whole_steps_; }
    void set_whole_steps(bool on) { whole_steps_ = on; }
    // The value axis starts at zero, whatever the values (bars of counts).
    bool from_zero() const { return from_zero_; }
    void set_from_zero(bool on) { from_zero_ = on; }
    // The least value the data can take (places: 1): the value axis has no
    // tick below it, and one at it when the first round tick is half a step
    // or more above it.
    std::optional<double> least_value() const { return least_value_; }
    void set_least_value(std::optional<double> v) { least_value_ = v; }
    // Extra height under the category labels for the icons, px.
    float icon_size() const { return icon_size_; }
    void set_icon_size(float px) { icon_size_ = px; }
    int font_size() const { return font_size_; }
    void set_font_size(int px) { font_size_ = px; }
    Color line_color() const { return line_color_; }
    void set_line_color(Color c) { line_color_ = c; }
    Color bar_color() const { return bar_color_; }
    void set_bar_color(Color c) { bar_color_ = c; }
    Color axis_color() const { return axis_color_; }
    void set_axis_color(Color c) { axis_color_ = c; }
    Color label_color() const { return label_color_; }
    void set_label_color(Color c) { label_color_ = c; }

    // A round axis holding [lo, hi] in at most `max_ticks` steps. Equal
    // bounds get a step of room around them (or above them from zero).
    static Axis nice_axis(double lo, double hi, int max_ticks, bool whole_steps);
    // The axis the values get, with the control's options.
    Axis value_axis() const;
    // The area the series is drawn in, its axes along its left and bottom.
    Rect2 plot_rect() const;
    // The value ticks (pos: y, px) from the axis minimum up.
    std::vector<Tick> value_ticks() const;
    // The category ticks (pos: x, px): the centre of each value's slot, its
    // label the category label or the value's number from 1. Line charts of
    // many values label only every round step.
    std::vector<Tick> category_ticks() const;
    // Where a value is drawn: y of `value` (px).
    float value_y(double value) const;
    // The line's points, one per value, in order.
    std::vector<Vec2> line_points() const;
    // The points of more_series()[i] (a value past values()' slots is left out).
    std::vector<Vec2> series_points(std::size_t i) const;
    // The bars, one per value, standing on the axis minimum.
    std::vector<Rect2> bar_rects() const;
    // The width of one value's slot along the category axis, px.
    float slot_width() const;
    // The font size the category labels are drawn at: font_size(), made
    // smaller where the widest label (measured by `width_at`, px at a size)
    // would run into its neighbour's slot.
    int category_font_size(const std::function<float(const std::string&, int)>& width_at) const;
    // Least size a label is shrunk to.
    static constexpr int kMinCategoryFontSize = 10;
    // Share of a slot a label may take; the rest keeps neighbours apart.
    static constexpr float kCategoryLabelFill = 0.92f;

    void apply_properties(const nlohmann::json& props) override;

private:
    // The x of slot `i`'s centre.
    float slot_x(std::size_t i) const;

    Kind kind_ = Kind::Line;
    std::vector<double> values_;
    std::vector<Series> more_series_;
    std::vector<std::string> category_labels_;
    std::vector<std::string> category_icons_;
    bool downward_ = false;
    bool whole_steps_ = false;
    bool from_zero_ = false;
    std::optional<double> least_value_;
    float icon_size_ = 0;
    int font_size_ = 24;
    Color line_color_ = Color::rgb8(0xff, 0xd2, 0x3f);
    Color bar_color_ = Color::rgb8(0x22, 0xc3, 0xa6);
    Color axis_color_ = Color::rgb8(0xb4, 0xb8, 0xcc);
    Color label_color_ = colors::kWhite;
};

}  // namespace engine
