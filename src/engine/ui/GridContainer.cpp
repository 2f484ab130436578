/*
 * Arranges child controls in a grid whose tracks are sized from their contents. Both the
 * minimum-size query and the layout pass start from the same filtered child list and the same
 * track measurement, so the size reported and the size filled agree. A child's place in that list
 * alone decides its cell, so hiding one moves the later ones up.
 */
#include "engine/ui/GridContainer.h"

#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

// The children a container arranges: visible controls that are not top-level.
std::vector<Control*> laid_out_children(const Control& parent) {
    std::vector<Control*> out;
    for (const auto& c : parent.children())
        if (auto* ctl = dynamic_cast<Control*>(c.get()); ctl && ctl->visible() && !ctl->top_level())
            out.push_back(ctl);
    return out;
}

Vec2 extent(const Control& c) {
    const Vec2 s = c.size(), m = c.combined_minimum_size();
    return {std::max(s.x, m.x), std::max(s.y, m.y)};
}

struct Tracks {
    std::vector<float> widths, heights;
};

// Child i belongs to column i % cols and row i / cols. Rows round up: 5 children in 3 columns give
// (5 + 2) / 3 = 2 rows. With fewer children than columns only the used columns get a width, so
// empty ones add no gaps. `columns` must be at least 1, which set_columns ensures.
Tracks measure(const std::vector<Control*>& kids, int columns) {
    Tracks t;
    const std::size_t cols = static_cast<std::size_t>(columns);
    t.widths.assign(std::min(cols, kids.size()), 0.0f);
    t.heights.assign((kids.size() + cols - 1) / cols, 0.0f);
    for (std::size_t i = 0; i < kids.size(); ++i) {
        const Vec2 e = extent(*kids[i]);
        t.widths[i % cols] = std::max(t.widths[i % cols], e.x);
        t.heights[i / cols] = std::max(t.heights[i / cols], e.y);
    }
    return t;
}

float total(const std::vector<float>& v, float sep) {
    float sum = 0;
    for (float x : v) sum += x;
    // n tracks have n - 1 gaps: widths 10, 20 and 30 with a gap of 4 total 68. The empty check
    // also keeps size() - 1 from wrapping around.
    return v.empty() ? 0 : sum + sep * static_cast<float>(v.size() - 1);
}

}  // namespace

GridContainer::GridContainer(std::string name) : Control(std::move(name)) {
    set_mouse_filter(MouseFilter::Pass);
}

Vec2 GridContainer::minimum_size() const {
    const Tracks t = measure(laid_out_children(*this), columns_);
    return {total(t.widths, h_sep_), total(t.heights, v_sep_)};
}

void GridContainer::layout_children() {
    const auto kids = laid_out_children(*this);
    const Tracks t = measure(kids, columns_);
    const std::size_t cols = static_cast<std::size_t>(columns_);
    float y = 0;
    for (std::size_t row = 0; row < t.heights.size(); ++row) {
        float x = 0;
        for (std::size_t col = 0; col < cols; ++col) {
            const std::size_t i = row * cols + col;
            // Ends a partly filled last row, and keeps col inside t.widths when there are fewer
            // children than columns.
            if (i >= kids.size()) break;
            kids[i]->set_rect({{x, y}, extent(*kids[i])});
            x += t.widths[col] + h_sep_;
        }
        y += t.heights[row] + v_sep_;
    }
    const Vec2 need{total(t.widths, h_sep_), total(t.heights, v_sep_)};
    const Vec2 s = size();
    // Grows only the axis that is too small; spare room is kept.
    if (need.x > s.x || need.y > s.y) set_size({std::max(s.x, need.x), std::max(s.y, need.y)});
}

void GridContainer::apply_properties(const nlohmann::json& props) {
    Control::apply_properties(props);
    if (auto it = props.find("columns"); it != props.end()) set_columns(it->get<int>());
    if (auto it = props.find("h_separation"); it != props.end()) h_sep_ = it->get<float>();
    if (auto it = props.find("v_separation"); it != props.end()) v_sep_ = it->get<float>();
}

}  // namespace engine
