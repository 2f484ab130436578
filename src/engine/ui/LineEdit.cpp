/*
 * Edits a single line of UTF-8 text through a byte-offset caret. Text events arrive in text_input,
 * which filters and cuts what was typed, changes the text at the caret and then emits the signal.
 * Lengths and limits count characters while offsets count bytes, so the boundary helpers step over
 * whole sequences. Setting the text from code follows the same length limit but stays silent.
 */
#include "engine/ui/LineEdit.h"

#include <nlohmann/json.hpp>

#include "engine/core/SceneTree.h"
#include "engine/services/Services.h"
#include "engine/ui/TextMetrics.h"

namespace engine {
namespace {

// In UTF-8 every byte after the first of a sequence has the form 10xxxxxx, so masking the top two
// bits finds it.
bool is_continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xc0) == 0x80;
}

// `text` cut to its first `characters` whole characters.
std::string first_characters(std::string text, std::size_t characters) {
    // Each round takes a lead byte and its continuation bytes. For "éa" cut to 1 character, `at`
    // stops at 2, since é fills two bytes.
    std::size_t at = 0, seen = 0;
    while (at < text.size() && seen < characters) {
        ++at;
        while (at < text.size() && is_continuation(text[at])) ++at;
        ++seen;
    }
    text.resize(at);
    return text;
}

// Typed text without control characters (a pasted tab or line break).
std::string printable(std::string_view typed) {
    std::string out;
    // The cast matters where char is signed: bytes from 0x80 up would compare as negative and
    // non-ASCII letters would be dropped.
    for (char c : typed)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) out += c;
    return out;
}

}  // namespace

LineEdit::LineEdit(std::string name) : Control(std::move(name)) {}

std::size_t LineEdit::length(std::string_view text) {
    std::size_t n = 0;
    for (char c : text) n += !is_continuation(c);
    return n;
}

void LineEdit::set_text(std::string text) {
    text_ = first_characters(std::move(text), max_length_);
    caret_ = text_.size();
}

std::size_t LineEdit::previous_boundary(std::size_t at) const {
    if (at == 0) return 0;
    --at;
    while (at > 0 && is_continuation(text_[at])) --at;
    return at;
}

std::size_t LineEdit::next_boundary(std::size_t at) const {
    if (at >= text_.size()) return text_.size();
    ++at;
    while (at < text_.size() && is_continuation(text_[at])) ++at;
    return at;
}

void LineEdit::keyboard_changed(bool focused) {
    // Recorded even outside a tree, where there is no device to tell.
    has_keyboard_ = focused;
    if (!tree()) return;
    if (focused)
        tree()->services().device().start_text_input();
    else
        tree()->services().device().stop_text_input();
}

bool LineEdit::gui_input(const PointerEvent& ev) {
    // Taking the press is what brings the keyboard here (see UiInput).
    if (ev.type == PointerEvent::Type::Down && ev.is_click()) {
        // The caret goes to the end wherever the press lands.
        caret_ = text_.size();
        return true;
    }
    return ev.is_click();
}

bool LineEdit::text_input(const TextEvent& ev) {
    using T = TextEvent::Type;
    switch (ev.type) {
        case T::Text: {
            // The min keeps the unsigned subtraction from wrapping when the text is already longer
            // than a limit lowered later. With a limit of 64 and 60 characters present, a paste of
            // 10 keeps its first 4.
            const std::size_t room = max_length_ - std::min(max_length_, length(text_));
            const std::string typed = first_characters(printable(ev.text), room);
            // Text that was wholly filtered out or found no room still counts as handled, but
            // raises no signal.
            if (typed.empty()) return !ev.text.empty();
            text_.insert(caret_, typed);
            // Advances by bytes, not characters, to land just after the inserted text.
            caret_ += typed.size();
            text_changed.emit(text_);
            return true;
        }
        case T::Backspace: {
            if (caret_ == 0) return true;
            // Removes the whole character before the caret, which may be several bytes.
            const std::size_t from = previous_boundary(caret_);
            text_.erase(from, caret_ - from);
            caret_ = from;
            text_changed.emit(text_);
            return true;
        }
        case T::Enter:
            text_submitted.emit(text_);
            return true;
        case T::Left:
            caret_ = previous_boundary(caret_);
            return true;
        case T::Right:
            caret_ = next_boundary(caret_);
            return true;
        case T::Home:
            caret_ = 0;
            return true;
        case T::End:
            caret_ = text_.size();
            return true;
    }
    return false;
}

Vec2 LineEdit::minimum_size() const {
    return {2 * kPadding, text_metrics().line_height(font_size_) + 2 * kPadding};
}

void LineEdit::apply_properties(const nlohmann::json& props) {
    Control::apply_properties(props);
    // Comes before "text" so that set_text cuts to the new limit. A negative number is ignored,
    // and a new limit alone does not shorten the existing text.
    if (auto it = props.find("max_length"); it != props.end() && it->is_number_unsigned())
        max_length_ = it->get<std::size_t>();
    if (auto it = props.find("text"); it != props.end() && it->is_string())
        set_text(it->get<std::string>());
    if (auto it = props.find("placeholder"); it != props.end() && it->is_string())
        placeholder_ = it->get<std::string>();
    if (auto it = props.find("font_size"); it != props.end() && it->is_number_integer())
        font_size_ = it->get<int>();
    if (auto it = props.find("font_color"); it != props.end())
        if (auto c = read_color(*it)) font_color_ = *c;
    if (auto it = props.find("bg_color"); it != props.end())
        if (auto c = read_color(*it)) bg_color_ = *c;
    if (auto it = props.find("border_color"); it != props.end())
        if (auto c = read_color(*it)) border_color_ = *c;
}

}  // namespace engine
