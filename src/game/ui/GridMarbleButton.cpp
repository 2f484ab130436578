#include "game/ui/GridMarbleButton.h"

#include <cstring>

#include <nlohmann/json.hpp>

#include "engine/ui/TextureRect.h"
#include "game/App.h"

namespace game {
namespace {

// Marker tints: participants in teal, the followed marble in gold.
engine::Color marker_tint(const char* name) {
    if (std::strcmp(name, GridMarbleButton::selected_marker) == 0)
        return engine::Color::rgb8(0xff, 0xd2, 0x3f);
    return engine::Color::rgb8(0x22, 0xc3, 0xa6);
}

}  // namespace

GridMarbleButton::GridMarbleButton(std::string name) : engine::TextureButton(std::move(name)) {
    // A tap, so that a drag that scrolls the grid touches no flag.
    set_action_mode(engine::ActionMode::Release);
    expand = true;
}

engine::TextureRect* GridMarbleButton::marker(const char* name) const {
    return find_as<engine::TextureRect>(name);
}

engine::TextureRect* GridMarbleButton::add_marker(const char* name) {
    if (auto* existing = marker(name)) return existing;
    auto rect = std::make_unique<engine::TextureRect>(name);
    rect->texture = App::selected_texture;
    rect->stretch_mode = engine::StretchMode::Scale;
    rect->set_offsets(0, 0, marker_side, marker_side);
    rect->set_modulate(marker_tint(name));
    return add(std::move(rect));
}

void GridMarbleButton::remove_marker(const char* name) {
    if (engine::Node* m = find(name)) remove_child(m);
}

void GridMarbleButton::show_marker(const char* name, bool on) const {
    if (engine::Node* m = find(name)) m->set_visible(on);
}

void GridMarbleButton::apply_properties(const nlohmann::json& props) {
    engine::TextureButton::apply_properties(props);
    if (auto it = props.find("id"); it != props.end()) id = it->get<int>();
    if (auto it = props.find("full_name"); it != props.end()) full_name = it->get<std::string>();
}

}  // namespace game
