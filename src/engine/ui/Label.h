#pragma once

#include <string>

#include "engine/ui/Control.h"
#include "engine/ui/TextLayoutCache.h"

namespace engine {

// Horizontal and vertical text alignment inside a control's rect.
enum class HAlign { Left, Center, Right, Fill };
enum class VAlign { Top, Center, Bottom };

// A text display. Takes no pointer input by default (mouse_filter Ignore).
class Label : public Control {
public:
    explicit Label(std::string name = {});
    std::string_view type_name() const override { return "Label"; }
    Look look() const override { return Look::Label; }

    const std::string& text() const { return text_; }
    void set_text(std::string t) { text_ = std::move(t); }
    HAlign align() const { return align_; }
    void set_align(HAlign a) { align_ = a; }
    VAlign valign() const { return valign_; }
    void set_valign(VAlign a) { valign_ = a; }
    // Wraps the text at the rect's width (the renderer breaks the lines).
    bool autowrap() const { return autowrap_; }
    void set_autowrap(bool on) { autowrap_ = on; }
    // Font size, px.
    int font_size() const { return font_size_; }
    void set_font_size(int px) { font_size_ = px; }
    Color font_color() const { return font_color_; }
    void set_font_color(Color c) { font_color_ = c; }

    // The text set in the rect: shrunk and wrapped to fit (what is drawn).
    const TextLayout& text_layout() const;

    // One line's measured size when not wrapping; zero width when wrapping.
    Vec2 minimum_size() const override;
    void apply_properties(const nlohmann::json& props) override;

    // Reads "left", "center"/"centre", "right", "fill" (others: Left).
    static HAlign parse_halign(const std::string& s);
    static VAlign parse_valign(const std::string& s);

private:
    std::string text_;
    HAlign align_ = HAlign::Left;
    VAlign valign_ = VAlign::Top;
    bool autowrap_ = false;
    int font_size_ = 32;
    Color font_color_ = colors::kWhite;
    mutable TextLayoutCache layout_;
};

}  // namespace engine
