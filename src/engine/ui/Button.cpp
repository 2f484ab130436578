#include "engine/ui/Button.h"

#include <nlohmann/json.hpp>

#include "engine/ui/TextMetrics.h"

namespace engine {

Vec2 Button::minimum_size() const { return TextMetrics::measure(text_, font_size_); }

void Button::apply_properties(const nlohmann::json& props) {
    BaseButton::apply_properties(props);
    if (auto it = props.find("text"); it != props.end()) text_ = it->get<std::string>();
    if (auto it = props.find("icon"); it != props.end()) icon_ = it->get<std::string>();
    if (auto it = props.find("align"); it != props.end())
        align_ = Label::parse_halign(it->get<std::string>());
    if (auto it = props.find("font_size"); it != props.end()) font_size_ = it->get<int>();
    if (auto it = props.find("font_color"); it != props.end())
        if (auto c = read_color(*it)) font_color_ = *c;
}

}  // namespace engine
