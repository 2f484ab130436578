/*
 * Shows a marble's selection state through child images found by name, so the children themselves
 * are the state and no separate flags can disagree with them. Adding, hiding and removing treat
 * the participant's ring and its check badge as a pair, while the followed marble's ring stands
 * alone.
 */
#include "game/ui/GridMarbleButton.h"

#include <cstring>

#include <nlohmann/json.hpp>

#include "engine/ui/Label.h"
#include "engine/ui/TextureRect.h"
#include "game/App.h"
#include "game/ui/FittedText.h"

namespace game {
namespace {

// Marker tints: participants in teal, the followed marble in gold.
engine::Color marker_tint(const char* name) {
    // Compares the characters, not the pointers; any other name gets teal.
    if (std::strcmp(name, GridMarbleButton::selected_marker) == 0)
        return engine::Color::rgb8(0xff, 0xd2, 0x3f);
    return engine::Color::rgb8(0x22, 0xc3, 0xa6);
}

}  // namespace

GridMarbleButton::GridMarbleButton(std::string name) : engine::TextureButton(std::move(name)) {
    // A tap, so that a drag that scrolls the grid touches no flag.
    set_action_mode(engine::ActionMode::Release);
    expand = true;
    image_size = {marker_side, marker_side};
}

void GridMarbleButton::set_caption(const std::string& name) {
    // Kept whole before the label is looked up, so caption() is right even without a label.
    caption_ = name;
    engine::Label* label = l_name_;
    if (!label) return;
    label->set_text(FittedText::cut_to_fit(*label, name));
}

engine::TextureRect* GridMarbleButton::marker(const char* name) const {
    return find_as<engine::TextureRect>(name);
}

engine::TextureRect* GridMarbleButton::add_marker(const char* name) {
    // An existing marker is returned as it is, so one hidden by show_marker() stays hidden.
    if (auto* existing = marker(name)) return existing;
    auto ring = std::make_unique<engine::TextureRect>(name);
    ring->texture = App::selected_texture;
    ring->stretch_mode = engine::StretchMode::Scale;
    ring->set_offsets(0, 0, marker_side, marker_side);
    ring->set_modulate(marker_tint(name));
    engine::TextureRect* added = add(std::move(ring));
    if (std::strcmp(name, added_marker) == 0) {
        // Untinted and drawn over the ring: the badge has its own colours.
        auto badge = std::make_unique<engine::TextureRect>(check_badge);
        badge->texture = check_texture;
        badge->stretch_mode = engine::StretchMode::Scale;
        // Left, top, right, bottom: with sides of 150 and 60 the badge spans 90 to 150 across and
        // 0 to 60 down.
        badge->set_offsets(marker_side - badge_side, 0, marker_side, badge_side);
        add(std::move(badge));
    }
    return added;
}

void GridMarbleButton::remove_marker(const char* name) {
    if (engine::Node* m = find(name)) remove_child(m);
    // The badge is the ring's sibling, not its child, so it has to be removed separately.
    if (std::strcmp(name, added_marker) == 0)
        if (engine::Node* badge = find(check_badge)) remove_child(badge);
}

void GridMarbleButton::show_marker(const char* name, bool on) const {
    // A hidden marker still counts for has_marker().
    if (engine::Node* m = find(name)) m->set_visible(on);
    if (std::strcmp(name, added_marker) == 0)
        if (engine::Node* badge = find(check_badge)) badge->set_visible(on);
}

void GridMarbleButton::apply_properties(const nlohmann::json& props) {
    engine::TextureButton::apply_properties(props);
    if (auto it = props.find("id"); it != props.end()) id = it->get<int>();
    if (auto it = props.find("full_name"); it != props.end()) full_name = it->get<std::string>();
}

}  // namespace game
