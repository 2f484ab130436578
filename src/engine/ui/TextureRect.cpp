/*
 * Sets up an image control that lets the pointer through, and fills its image path, stretch mode
 * and flips from JSON properties.
 */
#include "engine/ui/TextureRect.h"

#include <nlohmann/json.hpp>

namespace engine {

TextureRect::TextureRect(std::string name) : Control(std::move(name)) {
    set_mouse_filter(MouseFilter::Ignore);
}

StretchMode TextureRect::parse_stretch_mode(const std::string& s) {
    // The match is exact and case-sensitive, so "Tile" falls through to Scale without an error.
    if (s == "tile") return StretchMode::Tile;
    if (s == "keep") return StretchMode::Keep;
    if (s == "keep_centered") return StretchMode::KeepCentered;
    if (s == "keep_aspect") return StretchMode::KeepAspect;
    if (s == "keep_aspect_centered") return StretchMode::KeepAspectCentered;
    if (s == "keep_aspect_covered") return StretchMode::KeepAspectCovered;
    return StretchMode::Scale;
}

void TextureRect::apply_properties(const nlohmann::json& props) {
    Control::apply_properties(props);
    if (auto it = props.find("texture"); it != props.end()) texture = it->get<std::string>();
    // An absent key keeps the mode set before, while a present but unknown name resets it to
    // Scale.
    if (auto it = props.find("stretch_mode"); it != props.end())
        stretch_mode = parse_stretch_mode(it->get<std::string>());
    if (auto it = props.find("flip_h"); it != props.end()) flip_h = it->get<bool>();
    if (auto it = props.find("flip_v"); it != props.end()) flip_v = it->get<bool>();
}

}  // namespace engine
