#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/ui/Control.h"

namespace engine {

// Text with a small markup, parsed into runs the renderer draws as they are:
//   [center]...[/center]       lines that start inside are centred
//   [color=silver]...[/color]  a named colour or a hex one (#ff8000, ff8000)
//   [url=target]...[/url]      a link; [url]address[/url] links to its text
//   [lb] [rb]                  literal [ and ]
// Lines break at '\n' (no wrapping). Unknown tags stay as literal text.
// Releasing the pointer on the link the press started on emits
// meta_clicked(target).
class RichTextLabel : public Control {
public:
    // A stretch of one line in one style; rect is local to the label, px.
    struct Run {
        std::string text;
        Color color;
        std::string url;  // empty unless the run is (part of) a link
        Rect2 rect;
    };
    // One line of runs.
    struct Line {
        std::vector<Run> runs;
        bool centered = false;
    };

    using Control::Control;
    std::string_view type_name() const override { return "RichTextLabel"; }
    Look look() const override { return Look::RichText; }

    Signal<const std::string&> meta_clicked;

    // The markup source.
    const std::string& text() const { return text_; }
    void set_text(std::string markup);
    void append_text(std::string_view markup);
    void clear() { set_text({}); }
    // The text without markup, lines joined by '\n'.
    std::string plain_text() const;
    const std::vector<Line>& lines() const;

    Color default_color() const { return default_color_; }
    void set_default_color(Color c);
    // Font size, px.
    int font_size() const { return font_size_; }
    void set_font_size(int px);

    // The link target under a point (global coordinates), or nullptr.
    const std::string* link_at(Vec2 p) const;

    // A colour by name (white, black, red, lime, green, blue, yellow, cyan,
    // aqua, magenta, fuchsia, gray/grey, silver, maroon, olive, navy, purple,
    // teal, orange, pink, gold) or by hex code.
    static std::optional<Color> named_color(std::string_view name);

    Vec2 minimum_size() const override;
    bool gui_input(const PointerEvent& ev) override;
    void pointer_cancelled() override {
        held_link_.clear();
        holding_ = false;
    }
    void apply_properties(const nlohmann::json& props) override;

protected:
    void layout_children() override { place_runs(); }

private:
    void parse();
    void place_runs() const;

    std::string text_;
    Color default_color_ = colors::kWhite;
    int font_size_ = 32;
    std::vector<Line> lines_;
    mutable float placed_width_ = -1;
    std::string held_link_;
    bool holding_ = false;
};

}  // namespace engine
