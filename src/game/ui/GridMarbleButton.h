#pragma once

#include <string>

#include "engine/core/Child.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureButton.h"

namespace engine {
class TextureRect;
}  // namespace engine

namespace game {

// One marble in a selection grid (scenes/ui/TB_GridMarble.scene): named by
// the marble code, its face the marble's round flag (150 x 150 px at the
// top) with the marble's name under it (L_Name, cut short with "…" where it
// would not fit). It acts on a tap (press and release over it,
// ActionMode::Release): a drag past the scroll container's threshold takes
// the press away and only scrolls. Its state is shown by marker images with
// fixed names: TR_Added (a participant: a teal ring, with a filled check
// badge, TR_Check, at the flag's top right that comes and goes with it) and
// TR_Selected (the followed marble: a gold ring), each ring
// textures/item_selected.png over the flag.
class GridMarbleButton : public engine::TextureButton {
public:
    static constexpr const char* added_marker = "TR_Added";
    static constexpr const char* selected_marker = "TR_Selected";
    static constexpr const char* check_badge = "TR_Check";
    static constexpr const char* check_texture = "textures/check_badge.png";
    // Side of a marker (and of the flag), px.
    static constexpr float marker_side = 150;
    // Side of the check badge, px.
    static constexpr float badge_side = 60;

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

    // The name under the flag, shortened with "…" until it fits L_Name.
    void set_caption(const std::string& name);
    // The name as given to set_caption (L_Name may show it shortened).
    const std::string& caption() const { return caption_; }
    void apply_properties(const nlohmann::json& props) override;

private:
    std::string caption_;
    engine::Child<engine::Label> l_name_{this, "L_Name"};
};

}  // namespace game
