#pragma once

#include "engine/ui/Control.h"

namespace engine {

// A filled rectangle with an optional coloured border; stops the pointer.
class Panel : public Control {
public:
    using Control::Control;
    std::string_view type_name() const override { return "Panel"; }
    Look look() const override { return Look::Panel; }

    Color bg_color() const { return bg_color_; }
    void set_bg_color(Color c) { bg_color_ = c; }
    Color border_color() const { return border_color_; }
    void set_border_color(Color c) { border_color_ = c; }
    // Border width, px; 0 for none.
    float border_width() const { return border_width_; }
    void set_border_width(float px) { border_width_ = px; }

    void apply_properties(const nlohmann::json& props) override;

private:
    Color bg_color_{0.1f, 0.1f, 0.1f, 0.85f};
    Color border_color_ = colors::kWhite;
    float border_width_ = 0;
};

}  // namespace engine
