/*
 * Chooses the image that goes with a button's draw mode, and fills the image paths and sizing from
 * JSON properties.
 */
#include "engine/ui/TextureButton.h"

#include <nlohmann/json.hpp>

namespace engine {

const std::string& TextureButton::current_texture() const {
    const std::string* pick = nullptr;
    switch (draw_mode()) {
        case DrawMode::Disabled:
            pick = &texture_disabled;
            break;
        case DrawMode::Pressed:
        case DrawMode::HoverPressed:
            pick = &texture_pressed;
            break;
        case DrawMode::Hover:
            pick = &texture_hover;
            break;
        case DrawMode::Normal:
            break;
    }
    // Normal leaves pick null, and a state may have an empty path; both give texture_normal. The
    // result refers to a member, so it lives only as long as the button.
    return pick && !pick->empty() ? *pick : texture_normal;
}

void TextureButton::apply_properties(const nlohmann::json& props) {
    BaseButton::apply_properties(props);
    if (auto it = props.find("texture_normal"); it != props.end())
        texture_normal = it->get<std::string>();
    // Read after "texture_normal", so "texture" wins when both keys are given.
    if (auto it = props.find("texture"); it != props.end()) texture_normal = it->get<std::string>();
    if (auto it = props.find("texture_pressed"); it != props.end())
        texture_pressed = it->get<std::string>();
    if (auto it = props.find("texture_hover"); it != props.end())
        texture_hover = it->get<std::string>();
    if (auto it = props.find("texture_disabled"); it != props.end())
        texture_disabled = it->get<std::string>();
    if (auto it = props.find("expand"); it != props.end()) expand = it->get<bool>();
    // A value that is not a two-element array is skipped and the old size stays; [200, 150] gives
    // 200 x 150 px.
    if (auto it = props.find("image_size"); it != props.end() && it->is_array() && it->size() == 2)
        image_size = {(*it)[0].get<float>(), (*it)[1].get<float>()};
}

}  // namespace engine
