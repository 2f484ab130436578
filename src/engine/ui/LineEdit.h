#pragma once

#include <cstddef>
#include <string>

#include "engine/core/Signal.h"
#include "engine/ui/Control.h"

namespace engine {

// A one-line text field. A press gives it the keyboard (the screen layer's
// UiInput routes typed text to it, and the device starts its text input, so
// a phone shows its keyboard); a press elsewhere takes the keyboard away.
// Typed text goes in at the caret, Backspace removes the character before
// it, Left/Right/Home/End move it, Enter submits. The caret is a byte offset
// that always stands between whole UTF-8 characters. Shows its placeholder
// while empty.
class LineEdit : public Control {
public:
    explicit LineEdit(std::string name = {});
    std::string_view type_name() const override { return "LineEdit"; }
    Look look() const override { return Look::LineEdit; }

    const std::string& text() const { return text_; }
    // Replaces the text (cut to max_length) and puts the caret at its end;
    // raises no signal.
    void set_text(std::string text);
    std::size_t caret() const { return caret_; }
    bool has_keyboard() const { return has_keyboard_; }

    const std::string& placeholder() const { return placeholder_; }
    void set_placeholder(std::string text) { placeholder_ = std::move(text); }
    // The longest text accepted, in characters.
    std::size_t max_length() const { return max_length_; }
    void set_max_length(std::size_t characters) { max_length_ = characters; }
    int font_size() const { return font_size_; }
    void set_font_size(int px) { font_size_ = px; }
    Color font_color() const { return font_color_; }
    void set_font_color(Color c) { font_color_ = c; }
    Color placeholder_color() const { return placeholder_color_; }
    Color bg_color() const { return bg_color_; }
    Color border_color() const { return border_color_; }
    // Inner space between the frame and the text, px.
    static constexpr float kPadding = 12;

    // The text changed by typing or deleting.
    Signal<const std::string&> text_changed;
    // Enter was pressed.
    Signal<const std::string&> text_submitted;

    bool takes_keyboard() const override { return true; }
    void keyboard_changed(bool focused) override;
    bool text_input(const TextEvent& ev) override;
    bool gui_input(const PointerEvent& ev) override;
    Vec2 minimum_size() const override;
    void apply_properties(const nlohmann::json& props) override;

    // Characters (whole UTF-8 sequences) in `text`.
    static std::size_t length(std::string_view text);

private:
    std::size_t previous_boundary(std::size_t at) const;
    std::size_t next_boundary(std::size_t at) const;

    std::string text_;
    std::size_t caret_ = 0;
    std::string placeholder_;
    std::size_t max_length_ = 64;
    int font_size_ = 28;
    Color font_color_ = colors::kWhite;
    Color placeholder_color_{1, 1, 1, 0.45f};
    Color bg_color_{0.06f, 0.08f, 0.16f, 1};
    Color border_color_{0.55f, 0.6f, 0.8f, 1};
    bool has_keyboard_ = false;
};

}  // namespace engine
