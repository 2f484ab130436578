#pragma once

#include "engine/ui/Control.h"

namespace engine {

// Stacks its visible child controls in one column (vertical) or one row,
// `separation` px apart, keeping their sizes; grows to hold them. The base
// of VBoxContainer and HBoxContainer.
class BoxContainer : public Control {
public:
    explicit BoxContainer(bool vertical, std::string name = {});
    std::string_view type_name() const override {
        return vertical_ ? "VBoxContainer" : "HBoxContainer";
    }

    bool vertical() const { return vertical_; }
    // Gap between two children, px.
    float separation() const { return separation_; }
    void set_separation(float px) { separation_ = px; }

    Vec2 minimum_size() const override;
    void apply_properties(const nlohmann::json& props) override;

protected:
    void layout_children() override;

private:
    bool vertical_;
    float separation_ = 4;
};

}  // namespace engine
