#pragma once

#include <string>

#include "engine/ui/Control.h"

namespace engine {

// How a TextureRect fits its image into its rect.
enum class StretchMode {
    Scale,               // stretched to the rect
    Tile,                // repeated from the top-left
    Keep,                // own size at the top-left
    KeepCentered,        // own size, centred
    KeepAspect,          // scaled to fit, aspect kept, at the top-left
    KeepAspectCentered,  // scaled to fit, aspect kept, centred
    KeepAspectCovered,   // scaled to cover, aspect kept, centred and cropped
};

// An image (packaged texture path) drawn in a rect. Takes no pointer input by
// default, so a marker image on a button leaves the press to the button.
class TextureRect : public Control {
public:
    explicit TextureRect(std::string name = {});
    std::string_view type_name() const override { return "TextureRect"; }
    Look look() const override { return Look::TextureRect; }

    std::string texture;
    StretchMode stretch_mode = StretchMode::Scale;
    bool flip_h = false;
    bool flip_v = false;

    // Reads "scale", "tile", "keep", "keep_centered", "keep_aspect",
    // "keep_aspect_centered", "keep_aspect_covered" (others: Scale).
    static StretchMode parse_stretch_mode(const std::string& s);
    void apply_properties(const nlohmann::json& props) override;
};

}  // namespace engine
