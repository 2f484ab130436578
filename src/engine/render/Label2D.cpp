/*
 * Loads a text node's content, size, colour and alignment from scene properties, leaving absent
 * keys unchanged.
 */
#include "engine/render/Label2D.h"

#include "engine/render/PropReaders.h"

namespace engine {

void Label2D::apply_properties(const nlohmann::json& props) {
    Node2D::apply_properties(props);
    if (auto it = props.find("text"); it != props.end()) text_ = it->get<std::string>();
    if (auto it = props.find("font_size"); it != props.end()) font_size_ = it->get<int>();
    // A malformed colour throws, after the text and font size have already been stored.
    if (auto it = props.find("color"); it != props.end()) color_ = props::color(*it);
    if (auto it = props.find("align"); it != props.end()) {
        const auto a = it->get<std::string>();
        // An unknown word selects Left rather than keeping the previous alignment; "valign" falls
        // back to Top likewise.
        h_align_ = a == "center" ? HAlign::Center : a == "right" ? HAlign::Right : HAlign::Left;
    }
    if (auto it = props.find("valign"); it != props.end()) {
        const auto a = it->get<std::string>();
        v_align_ = a == "center" ? VAlign::Center : a == "bottom" ? VAlign::Bottom : VAlign::Top;
    }
}

}  // namespace engine
