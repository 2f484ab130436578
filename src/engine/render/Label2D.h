#pragma once

#include <string>

#include "engine/core/Node2D.h"

namespace engine {

// Text placed in the world at the node's transform (the results board, signs
// on the course). The text is shown as given; callers translate message keys
// first. Props: "text", "font_size", "color", "align" ("left", "center",
// "right"), "valign" ("top", "center", "bottom").
class Label2D : public Node2D {
public:
    // Which point of the text box sits on the node's origin.
    enum class HAlign { Left, Center, Right };
    enum class VAlign { Top, Center, Bottom };

    using Node2D::Node2D;
    std::string_view type_name() const override { return "Label2D"; }
    DrawnAs drawn_as() const override { return DrawnAs::Label; }

    const std::string& text() const { return text_; }
    void set_text(std::string text) { text_ = std::move(text); }
    // Font size in pixels (the height of a line before scaling).
    int font_size() const { return font_size_; }
    void set_font_size(int px) { font_size_ = px; }
    // Text colour; the node's modulate tints it further.
    Color color() const { return color_; }
    void set_color(Color c) { color_ = c; }
    HAlign h_align() const { return h_align_; }
    void set_h_align(HAlign a) { h_align_ = a; }
    VAlign v_align() const { return v_align_; }
    void set_v_align(VAlign a) { v_align_ = a; }

    void apply_properties(const nlohmann::json& props) override;

private:
    std::string text_;
    int font_size_ = 32;
    Color color_ = colors::kWhite;
    HAlign h_align_ = HAlign::Left;
    VAlign v_align_ = VAlign::Top;
};

}  // namespace engine
