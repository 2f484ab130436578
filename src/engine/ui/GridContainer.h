#pragma once

#include "engine/ui/Control.h"

namespace engine {

// Lays its visible child controls out in rows of `columns`, left to right
// then top to bottom. A column is as wide as its widest child, a row as tall
// as its tallest (a child counts with the larger of its size and its minimum
// size); children keep their sizes and sit at their cell's top-left. The
// grid grows to hold them all. Takes pointer events only to pass them on.
class GridContainer : public Control {
public:
    explicit GridContainer(std::string name = {});
    std::string_view type_name() const override { return "GridContainer"; }

    int columns() const { return columns_; }
    void set_columns(int n) { columns_ = n < 1 ? 1 : n; }
    // Gaps between columns and between rows, px.
    float h_separation() const { return h_sep_; }
    float v_separation() const { return v_sep_; }
    void set_separation(float h, float v) {
        h_sep_ = h;
        v_sep_ = v;
    }

    Vec2 minimum_size() const override;
    void apply_properties(const nlohmann::json& props) override;

protected:
    void layout_children() override;

private:
    int columns_ = 1;
    float h_sep_ = 4;
    float v_sep_ = 4;
};

}  // namespace engine
