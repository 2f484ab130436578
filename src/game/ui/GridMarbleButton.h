#pragma once

#include <string>

#include "engine/ui/TextureButton.h"

namespace engine {
class TextureRect;
}  // namespace engine

namespace game {

// One marble in a selection grid (scenes/ui/TB_GridMarble.scene): named by
// the marble code, its face the marble's round flag. It acts on a tap (press
// and release over it, ActionMode::Release): a drag past the scroll
// container's threshold takes the press away and only scrolls. Its state is shown by marker images
// with fixed names: TR_Added (a participant) and TR_Selected (the followed marble), each
// textures/item_selected.png stretched to 150 x 150 px from the top-left.
class GridMarbleButton : public engine::TextureButton {
public:
    static constexpr const char* added_marker = "TR_Added";
    static constexpr const char* selected_marker = "TR_Selected";
    // Side of a marker, px.
    static constexpr float marker_side = 150;

    explicit GridMarbleButton(std::string name = "TB_GridMarble");
    std::string_view type_name() const override { return "GridMarbleButton"; }

    // A country's index in the catalogue; a subdivision's index in its
    // folder's catalogue list.
    int id = 0;
    // The marble's full display name (the root name of its scene).
    std::string full_name;

    // The marker of that name, or nullptr.
    engine::TextureRect* marker(const char* name) const;
    bool has_marker(const char* name) const { return marker(name) != nullptr; }
    // Adds the marker (shown) unless the button has it; returns it.
    engine::TextureRect* add_marker(const char* name);
    // Removes the marker at once, if there is one.
    void remove_marker(const char* name);
    // Shows or hides the marker, if there is one.
    void show_marker(const char* name, bool on) const;

    void apply_properties(const nlohmann::json& props) override;
};

}  // namespace game
