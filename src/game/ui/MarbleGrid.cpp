/*
 * Keeps no list of its own: every query walks the container's children through buttons(), so
 * results follow the scene tree as it is now. A button's node name is its marble's code, and
 * lookups, tests and captions all go by it. The added marker is the only record of who takes part,
 * so mark_participants has to run before show_followed_view, which reads it.
 */
#include "game/ui/MarbleGrid.h"

#include "engine/core/SceneTree.h"
#include "engine/resources/PackedScene.h"
#include "engine/resources/Resources.h"
#include "engine/ui/GridContainer.h"
#include "game/App.h"
#include "game/ui/GridMarbleButton.h"
#include "game/ui/MarbleNames.h"

namespace game {

bool MarbleGrid::holds(const GridMarbleButton& button) const {
    return grid_ && button.parent() == grid_;
}

// Both scenes are loaded before a node is made, so a missing one leaves the grid unchanged. The
// marble scene is only read for its root name and flag texture; the node itself comes from
// tb_grid_marble.
GridMarbleButton* MarbleGrid::add(const std::string& scene_path, const std::string& code, int id) {
    if (!grid_) return nullptr;
    auto& res = grid_->tree()->resources();
    const auto marble = res.load_scene(scene_path);
    const auto packed = res.load_scene(App::tb_grid_marble);
    if (!marble || !packed) return nullptr;
    auto node = packed->instantiate_as<GridMarbleButton>();
    if (!node) return nullptr;
    node->set_name(code);
    node->id = id;
    node->full_name = marble->root_name();
    node->texture_normal = Catalogue::round_flag_texture(*marble);
    // The grid takes ownership here, and the caller gets a plain pointer that must not be deleted.
    return grid_->add(std::move(node));
}

void MarbleGrid::clear() {
    for (auto* b : buttons()) {
        // The node stays a child until it is freed, so it gives up its code and hides at once.
        b->set_name("-");
        b->set_visible(false);
        b->queue_free();
    }
}

std::vector<GridMarbleButton*> MarbleGrid::buttons() const {
    std::vector<GridMarbleButton*> out;
    if (!grid_) return out;
    out.reserve(grid_->child_count());
    for (const auto& child : grid_->children()) {
        auto* b = dynamic_cast<GridMarbleButton*>(child.get());
        // Children of other types are skipped too, so the result may be shorter than
        // child_count().
        if (b && !b->is_queued_for_deletion()) out.push_back(b);
    }
    return out;
}

GridMarbleButton* MarbleGrid::button_of(const std::string& code) const {
    if (code.empty()) return nullptr;
    for (auto* b : buttons())
        if (b->name() == code) return b;
    return nullptr;
}

GridMarbleButton* MarbleGrid::first_visible() const {
    for (auto* b : buttons())
        if (b->visible()) return b;
    return nullptr;
}

void MarbleGrid::mark_participants(const Test& is_participant) const {
    for (auto* b : buttons()) {
        if (is_participant(b->name()))
            b->add_marker(GridMarbleButton::added_marker);
        else
            b->remove_marker(GridMarbleButton::added_marker);
    }
}

void MarbleGrid::show_participant_view(const Test& shown) const {
    for (auto* b : buttons()) {
        // An empty Test means no search, so every button shows.
        b->set_visible(!shown || shown(b->name()));
        b->show_marker(GridMarbleButton::added_marker, true);
        b->show_marker(GridMarbleButton::selected_marker, false);
    }
}

void MarbleGrid::show_followed_view(const Test& shown) const {
    for (auto* b : buttons()) {
        // The marker is hidden below but not removed, so a later show_participant_view can show it
        // again.
        const bool participant = b->has_marker(GridMarbleButton::added_marker);
        if (participant) b->show_marker(GridMarbleButton::added_marker, false);
        b->set_visible(participant && (!shown || shown(b->name())));
        b->show_marker(GridMarbleButton::selected_marker, true);
    }
}

void MarbleGrid::set_captions(const MarbleNames& names) const {
    for (auto* b : buttons()) b->set_caption(names.of(b->name()));
}

}  // namespace game
