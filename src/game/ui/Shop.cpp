/*
 * Sells locked subdivision marbles for hearts, moving between views by hiding one node and showing
 * the next. A country button leads through open_states to fill_states_grid, which builds a button
 * for each locked marble and has the first one selected a frame later; select_state then records
 * index and code, and unlock spends hearts on that code. A button's name is its marble's index in
 * the folder, and the same index reads the name and code lists, so both must follow the
 * catalogue's file order. Removed buttons linger until freed, so lookups go through live_child or
 * grid_buttons.
 */
#include "game/ui/Shop.h"
#include "game/ui/SelectCountry.h"

#include <algorithm>
#include <charconv>

#include "engine/core/SceneTree.h"
#include "engine/resources/PackedScene.h"
#include "engine/resources/Resources.h"
#include "engine/settings/ConfigFile.h"
#include "engine/ui/BaseButton.h"
#include "engine/ui/GridContainer.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureButton.h"
#include "engine/ui/TextureRect.h"
#include "game/App.h"
#include "game/Catalogue.h"
#include "game/GameServices.h"
#include "game/GameSettings.h"
#include "game/ui/UiLayer.h"

namespace game {
namespace {

engine::Control* live_child(const engine::Node* parent, const std::string& name) {
    return parent ? dynamic_cast<engine::Control*>(parent->find_live_child(name)) : nullptr;
}

void discard(engine::Node* n) {
    n->set_name("-");  // a new node may take the name this frame
    n->queue_free();
}

}  // namespace

Shop::Shop(std::string name) : Screen(std::move(name)) {}

void Shop::ready() {
    if (engine::BaseButton* b = b_states_) b->pressed.connect([this] { open_states_countries(); });
    const std::pair<engine::BaseButton*, const char*> countries[] = {
        {tb_usa_, "usa"}, {tb_can_, "can"}, {tb_eng_, "eng"}};
    for (const auto& [b, folder] : countries)
        if (b) b->pressed.connect([this, f = std::string(folder)] { open_states(f); });
    if (b_unlock_) b_unlock_->pressed.connect([this] { unlock(); });
    set_processing(true);

    if (game()) game()->root.when_started_up([this] { start_up(); });
}

// state_names and state_isos make the same choice of lists: with a selection screen its lists are
// filled and read, without one the shop's own, so the three must agree.
void Shop::start_up() {
    if (!game()) return;
    engine::Resources& resources = tree()->resources();
    if (ParticipantSelection* p = participants())
        p->add_subdivision_lists(game()->catalogue, resources);
    else
        ParticipantSelection::add_subdivision_lists(game()->catalogue, resources, own_names_,
                                                    own_isos_);
    update_hearts_label();
}

ParticipantSelection* Shop::participants() const {
    const UiLayer* layer = UiLayer::of(this);
    return layer ? layer->select_country() : nullptr;
}

const ParticipantSelection::FolderLists& Shop::state_names() const {
    if (const ParticipantSelection* p = participants()) return p->state_names;
    return own_names_;
}

const ParticipantSelection::FolderLists& Shop::state_isos() const {
    if (const ParticipantSelection* p = participants()) return p->state_isos;
    return own_isos_;
}

void Shop::set_visible(bool visible) {
    // Read before the base call changes it; the label is refreshed only when the shop goes from
    // hidden to shown.
    const bool was = this->visible();
    engine::Control::set_visible(visible);
    if (visible && !was) update_hearts_label();
}

void Shop::process(double /*dt*/) {
    // The counter alone says how to earn hearts, however that view was
    // reached: the chest where one is offered, the long races otherwise (no
    // advertising service, none loaded, or inside a race).
    if (!l_more_hearts_) return;
    const bool counter_only = !shown(categories_) && !shown(states_countries_) && !shown(states_);
    l_more_hearts_->set_visible(counter_only);
    if (!counter_only) return;
    const UiLayer* layer = UiLayer::of(this);
    const bool chest = layer && shown(layer->chest_button());
    const char* key = chest ? "SHOP_MORE_HEARTS" : "SHOP_EARN_HEARTS";
    l_more_hearts_->set_text_key(key);  // a change of language keeps the right one
    l_more_hearts_->set_text(tr(key));
}

void Shop::update_hearts_label() {
    if (game() && l_amount_) l_amount_->set_text(std::to_string(game()->settings.hearts));
}

// Tested from the deepest view outwards, one step per call; false means that there was no step
// left to take here.
bool Shop::back() {
    if (shown(states_)) {
        show(states_, false);
        show(states_countries_, true);
        return true;
    }
    if (shown(states_countries_)) {
        show(states_countries_, false);
        show(categories_, true);
        return true;
    }
    if (categories_ && !categories_->visible()) {  // the counter alone
        categories_->set_visible(true);
        return true;
    }
    return false;
}

void Shop::show_counter_only() {
    UiLayer::raise(*this);
    show(categories_, false);
    show(states_countries_, false);
    show(states_, false);
    // Settles the hint at once, without waiting for the next frame.
    process(0);
}

void Shop::open_states_countries() {
    show(categories_, false);
    show(states_countries_, true);
}

void Shop::open_states(const std::string& folder) {
    show(states_countries_, false);
    show(states_, true);
    sel_states_country = folder;
    fill_states_grid();
}

std::vector<engine::TextureButton*> Shop::grid_buttons() const {
    std::vector<engine::TextureButton*> out;
    if (!gc_states_) return out;
    for (const auto& c : gc_states_->children())
        if (auto* b = dynamic_cast<engine::TextureButton*>(c.get());
            b && !c->is_queued_for_deletion())
            out.push_back(b);
    return out;
}

engine::TextureButton* Shop::grid_button(int id) const {
    return dynamic_cast<engine::TextureButton*>(live_child(gc_states_, std::to_string(id)));
}

void Shop::fill_states_grid() {
    if (!game() || !gc_states_) return;
    const GameSettings& settings = game()->settings;
    // Makes a first selection still pending from an earlier rebuild stale, see
    // select_first_next_frame.
    ++grid_generation_;
    for (const auto& c : gc_states_->children())
        if (!c->is_queued_for_deletion()) discard(c.get());

    for (const auto& [folder, files] : game()->catalogue.state_scene_files()) {
        if (folder != sel_states_country) continue;
        // j counts unlocked files too, so it stays the index in the folder: with file 1 of three
        // unlocked, the buttons are named 0 and 2.
        for (std::size_t j = 0; j < files.size(); ++j) {
            const std::string path = "scenes/states/" + folder + "/" + files[j];
            const std::string code = files[j].substr(0, files[j].rfind('.'));
            if (std::find(settings.unlocked_states_isos.begin(),
                          settings.unlocked_states_isos.end(),
                          code) != settings.unlocked_states_isos.end())
                continue;
            auto button = std::make_unique<engine::TextureButton>(std::to_string(j));
            if (const auto scene = tree()->resources().load_scene(path))
                button->texture_normal = Catalogue::round_flag_texture(*scene);
            button->expand = true;
            button->set_size({kButtonSize, kButtonSize});
            button->set_custom_minimum_size({kButtonSize, kButtonSize});
            engine::TextureButton* raw = gc_states_->add(std::move(button));
            raw->pressed.connect([this, raw] { select_state(raw); });
        }
    }

    // Buttons awaiting deletion don't count, so this holds when the folder has nothing locked
    // left, even while the old ones are still children.
    if (grid_buttons().empty()) {
        show(b_unlock_, false);
        return;
    }
    show(b_unlock_, true);
    select_first_next_frame();
}

void Shop::select_first_next_frame() {
    engine::SceneTree* t = tree();
    if (!t) return;
    const int generation = grid_generation_;
    t->scheduler().next_frame(this, [this, generation] {
        // Two rebuilds in one frame queue two calls: the first carries 1, finds the counter at 2
        // and drops out, the second selects.
        if (generation != grid_generation_) return;  // rebuilt since
        // Were an old id of 0 kept and the new first button also named 0, select_state would mark
        // it and then take the mark off again as that of the previous selection.
        sel_state_id.reset();                        // forgotten, not cleared: its button is gone
        const auto buttons = grid_buttons();
        if (!buttons.empty()) select_state(buttons.front());
    });
}

void Shop::select_state(engine::TextureButton* button, bool select) {
    if (!button) return;
    if (!select) {
        if (engine::Control* mark = live_child(button, "TR_Selected")) discard(mark);
        return;
    }
    // A marked button is the current selection already; without this return a second press would
    // remove the mark just added, since the lookup by sel_state_id finds the same button.
    if (live_child(button, "TR_Selected")) return;
    auto mark = std::make_unique<engine::TextureRect>("TR_Selected");
    mark->texture = App::selected_texture;
    mark->set_size({kButtonSize, kButtonSize});
    button->add_child(std::move(mark));
    // grid_button gives null for a button that is gone, which the call accepts.
    if (sel_state_id) select_state(grid_button(*sel_state_id), false);

    int id = 0;
    const std::string& name = button->name();
    if (std::from_chars(name.data(), name.data() + name.size(), id).ec != std::errc()) return;
    sel_state_id = id;
    // Gives an empty text for a missing folder or an index outside its list; with an empty code,
    // unlock buys nothing.
    const auto entry = [&](const ParticipantSelection::FolderLists& lists) -> std::string {
        const auto* list = ParticipantSelection::folder_list(lists, sel_states_country);
        if (!list || id < 0 || static_cast<std::size_t>(id) >= list->size()) return {};
        return (*list)[static_cast<std::size_t>(id)];
    };
    sel_state_iso = entry(state_isos());
    if (l_country_name_) l_country_name_->set_text(entry(state_names()));
}

void Shop::unlock() {
    if (!game()) return;
    if (game()->settings.hearts < kCost) {
        show(states_, false);  // the counter alone
        return;
    }
    if (!sel_state_id || sel_state_iso.empty()) return;  // nothing chosen yet
    engine::TextureButton* selected = grid_button(*sel_state_id);
    if (!selected) return;

    const bool bought =
        game()->root.unlock_with_hearts("unlocked_states_isos", sel_state_iso, kCost);
    // Shown anew before the result is tested, so the amount is refreshed after a failed purchase
    // as well.
    update_hearts_label();
    if (!bought) {
        show(states_, false);  // another copy of the game spent the hearts
        return;
    }
    if (GameServices* gs = game()->root.game_services()) {
        gs->unlock_achievement(gs->a_shopping);
        gs->increment_achievement(gs->a_collector, 1);
    }

    // Taken before the discard, so it still holds the selected button and its place p. The next
    // button is chosen, or the previous one at the end: with n = 3 and p = 2, p + 1 is not below 3
    // and buttons[1] is selected. With n = 1 nothing is left and B_Unlock hides.
    const auto buttons = grid_buttons();
    const auto n = buttons.size();
    const auto p = static_cast<std::size_t>(std::find(buttons.begin(), buttons.end(), selected) -
                                            buttons.begin());
    discard(selected);
    sel_state_id.reset();
    if (p + 1 < n)
        select_state(buttons[p + 1]);
    else if (n > 1)
        select_state(buttons[p - 1]);
    else
        show(b_unlock_, false);
}

}  // namespace game
