#pragma once

#include <string>

#include "engine/ui/BaseButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextLayoutCache.h"

namespace engine {

// A push button with a text (and an optional icon texture).
class Button : public BaseButton {
public:
    using BaseButton::BaseButton;
    std::string_view type_name() const override { return "Button"; }
    Look look() const override { return Look::Button; }

    const std::string& text() const { return text_; }
    void set_text(std::string t) { text_ = std::move(t); }
    // Packaged path of an icon drawn beside the text; empty for none.
    const std::string& icon() const { return icon_; }
    void set_icon(std::string path) { icon_ = std::move(path); }
    // Left: at the face's left edge, before the text. Center: in the middle
    // of the face (a button that shows only its icon).
    HAlign icon_align() const { return icon_align_; }
    void set_icon_align(HAlign a) { icon_align_ = a; }
    // Whether the icon is drawn mirrored left to right (an arrow that points
    // the way a right-to-left language reads).
    bool icon_mirrored() const { return icon_mirrored_; }
    void set_icon_mirrored(bool mirrored) { icon_mirrored_ = mirrored; }
    HAlign align() const { return align_; }
    void set_align(HAlign a) { align_ = a; }
    // Font size, px.
    int font_size() const { return font_size_; }
    void set_font_size(int px) { font_size_ = px; }
    Color font_color() const { return font_color_; }
    void set_font_color(Color c) { font_color_ = c; }

    // Height of the face the text sits on, px: the texture without its lip.
    float face_height() const;
    // Where the icon is drawn, in global coordinates; empty without an icon
    // (or outside a tree, which holds the store the icon loads from).
    Rect2 icon_rect() const;
    // The part of the face the text is set in, in global coordinates: the
    // face less its padding and the icon.
    virtual Rect2 text_rect() const;
    // The text set in text_rect(): shrunk and wrapped to fit (what is drawn).
    const TextLayout& text_layout() const;

    Vec2 minimum_size() const override;
    void apply_properties(const nlohmann::json& props) override;

private:
    std::string text_;
    std::string icon_;
    HAlign align_ = HAlign::Center;
    HAlign icon_align_ = HAlign::Left;
    bool icon_mirrored_ = false;
    int font_size_ = 32;
    // Dark ink: the theme's faces are light (orange), and white on them
    // reads poorly.
    Color font_color_ = Color::rgb8(0x16, 0x1a, 0x33);
    mutable TextLayoutCache layout_;
};

}  // namespace engine
