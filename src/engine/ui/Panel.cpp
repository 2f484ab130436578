/*
 * Reads a panel's colours and border width from JSON after the Control properties; a missing key,
 * or a colour read_color cannot give, keeps the current value.
 */
#include "engine/ui/Panel.h"

#include <nlohmann/json.hpp>

namespace engine {

void Panel::apply_properties(const nlohmann::json& props) {
    Control::apply_properties(props);
    if (auto it = props.find("bg_color"); it != props.end())
        if (auto c = read_color(*it)) bg_color_ = *c;
    if (auto it = props.find("border_color"); it != props.end())
        if (auto c = read_color(*it)) border_color_ = *c;
    if (auto it = props.find("border_width"); it != props.end()) border_width_ = it->get<float>();
}

}  // namespace engine
