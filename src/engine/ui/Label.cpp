/*
 * Holds a text with its style and answers how much room it needs and how it is laid out. Measuring
 * goes through the shared text metrics, while the layout for the current rect comes from a cache.
 * Properties from JSON overwrite only the keys present.
 */
#include "engine/ui/Label.h"

#include <nlohmann/json.hpp>

#include "engine/ui/TextMetrics.h"

namespace engine {

Label::Label(std::string name) : Control(std::move(name)) {
    set_mouse_filter(MouseFilter::Ignore);
}

Vec2 Label::minimum_size() const {
    // Wrapped text asks for one line's height, however many lines it will break into.
    if (autowrap_) return {0, text_metrics().line_height(font_size_)};
    return text_metrics().measure(text_, font_size_);
}

const TextLayout& Label::text_layout() const {
    // All inputs are passed on each call, which is why the setters only store their value and
    // never touch the cache.
    return layout_.get(text_metrics(), text_, size(), font_size_, autowrap_);
}

// Matching is case-sensitive.
HAlign Label::parse_halign(const std::string& s) {
    if (s == "center" || s == "centre") return HAlign::Center;
    if (s == "right") return HAlign::Right;
    if (s == "fill") return HAlign::Fill;
    return HAlign::Left;
}

VAlign Label::parse_valign(const std::string& s) {
    if (s == "center" || s == "centre") return VAlign::Center;
    if (s == "bottom") return VAlign::Bottom;
    return VAlign::Top;
}

void Label::apply_properties(const nlohmann::json& props) {
    Control::apply_properties(props);
    if (auto it = props.find("text"); it != props.end()) text_ = it->get<std::string>();
    if (auto it = props.find("align"); it != props.end())
        align_ = parse_halign(it->get<std::string>());
    if (auto it = props.find("valign"); it != props.end())
        valign_ = parse_valign(it->get<std::string>());
    if (auto it = props.find("autowrap"); it != props.end()) autowrap_ = it->get<bool>();
    if (auto it = props.find("font_size"); it != props.end()) font_size_ = it->get<int>();
    // A color that can't be read leaves the current one in place.
    if (auto it = props.find("font_color"); it != props.end())
        if (auto c = read_color(*it)) font_color_ = *c;
}

}  // namespace engine
