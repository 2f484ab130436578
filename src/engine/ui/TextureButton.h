#pragma once

#include <string>

#include "engine/ui/BaseButton.h"

namespace engine {

// A button drawn with images, one per state (packaged texture paths). Grid
// buttons are TextureButtons acting on a tap (ActionMode::Release), which a
// scroll drag cancels.
class TextureButton : public BaseButton {
public:
    using BaseButton::BaseButton;
    std::string_view type_name() const override { return "TextureButton"; }
    Look look() const override { return Look::TextureButton; }

    std::string texture_normal;
    std::string texture_pressed;
    std::string texture_hover;
    std::string texture_disabled;
    // Stretch the image to the rect (otherwise drawn at its own size).
    bool expand = false;
    // With expand, the image's size from the rect's top-left, px, when the
    // button is taller than its image (a caption under it); zero: the rect.
    Vec2 image_size{};

    // The image for the current state, falling back to texture_normal.
    const std::string& current_texture() const;
    void apply_properties(const nlohmann::json& props) override;
};

}  // namespace engine
