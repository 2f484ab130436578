#pragma once

#include <string>

#include "engine/ui/BaseButton.h"
#include "engine/ui/Label.h"

namespace engine {

// A push button with a text (and an optional icon texture).
class Button : public BaseButton {
public:
    using BaseButton::BaseButton;
    std::string_view type_name() const override { return "Button"; }

    const std::string& text() const { return text_; }
    void set_text(std::string t) { text_ = std::move(t); }
    // Packaged path of an icon drawn beside the text; empty for none.
    const std::string& icon() const { return icon_; }
    void set_icon(std::string path) { icon_ = std::move(path); }
    HAlign align() const { return align_; }
    void set_align(HAlign a) { align_ = a; }
    // Font size, px.
    int font_size() const { return font_size_; }
    void set_font_size(int px) { font_size_ = px; }
    Color font_color() const { return font_color_; }
    void set_font_color(Color c) { font_color_ = c; }

    Vec2 minimum_size() const override;
    void apply_properties(const nlohmann::json& props) override;

private:
    std::string text_;
    std::string icon_;
    HAlign align_ = HAlign::Center;
    int font_size_ = 32;
    Color font_color_ = colors::kWhite;
};

}  // namespace engine
