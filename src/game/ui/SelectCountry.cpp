#include "game/ui/SelectCountry.h"

#include <algorithm>
#include <array>

#include "engine/resources/PackedScene.h"
#include "engine/resources/Resources.h"
#include "engine/settings/ConfigFile.h"
#include "engine/ui/BaseButton.h"
#include "engine/ui/GridContainer.h"
#include "engine/ui/Label.h"
#include "engine/ui/OptionButton.h"
#include "engine/ui/ScrollContainer.h"
#include "game/App.h"
#include "game/ParticipantPresets.h"
#include "game/RaceLauncher.h"
#include "game/RaceRules.h"
#include "game/ui/GridMarbleButton.h"
#include "game/ui/Texts.h"

namespace game {
namespace {

constexpr const char* kCountries = "countries";
constexpr const char* kStates = "states";

// The preset menu's message keys, items 0 to 7.
constexpr std::array<const char*, ParticipantPresets::kPresetCount> kPresetKeys = {
    "MARBLES_D",  "MARBLES_E",  "MARBLES_AF", "MARBLES_AS",
    "MARBLES_EU", "MARBLES_NA", "MARBLES_SA", "MARBLES_O"};
// The category menu's message keys, items 0 and 1.
constexpr std::array<const char*, 2> kCategoryKeys = {"MARBLES_C", "MARBLES_S"};
// The subdivision folders in the order of OB_StatesCountries' items.
constexpr std::array<const char*, 3> kStateFolders = {"can", "eng", "usa"};
constexpr std::array<const char*, 3> kStateFolderItems = {"  CAN", "  ENG", "  USA"};

int folder_index(const std::string& folder) {
    for (std::size_t i = 0; i < kStateFolders.size(); ++i)
        if (folder == kStateFolders[i]) return static_cast<int>(i);
    return -1;
}

}  // namespace

SelectCountry::SelectCountry(std::string name) : engine::Control(std::move(name)) {
    set_mouse_filter(engine::MouseFilter::Ignore);
}

std::string SelectCountry::tr(const char* key) const {
    return Texts::tr(this, key);
}

void SelectCountry::ready() {
    presets_ = ParticipantPresets::load(engine::Resources::global());
    sc_countries_ = find_as<engine::ScrollContainer>("SC_Countries");
    gc_countries_ = find_as<engine::GridContainer>("SC_Countries/GC_Countries");
    sc_states_ = find_as<engine::ScrollContainer>("SC_States");
    gc_states_ = find_as<engine::GridContainer>("SC_States/GC_States");
    l_countries_ = find_as<engine::Label>("L_Countries");
    l_country_name_iso_ = find_as<engine::Label>("L_CountryNameISO");
    ob_type_ = find_as<engine::OptionButton>("OptionButtons/OB_Type");
    ob_presets_ = find_as<engine::OptionButton>("OptionButtons/OB_Presets");
    ob_states_countries_ = find_as<engine::OptionButton>("OptionButtons/OB_StatesCountries");
    tb_check_all_ = find_as<engine::BaseButton>("OptionButtons/TB_CheckAll");
    b_continue_ = find_as<engine::BaseButton>("Buttons/B_Continue");
    b_continue2_ = find_as<engine::BaseButton>("Buttons/B_Continue2");
    l_min_hint_ = find_as<engine::Label>("Buttons/L_MinHint");
    l_states_hint_ = find_as<engine::Label>("L_StatesHint");

    if (ob_presets_) ob_presets_->item_selected.connect([this](int i) { apply_preset(i); });
    if (ob_type_) ob_type_->item_selected.connect([this](int i) { category_chosen(i); });
    if (ob_states_countries_)
        ob_states_countries_->item_selected.connect([this](int i) { states_country_chosen(i); });
    if (tb_check_all_) tb_check_all_->toggled.connect([this](bool on) { check_all(on); });
    if (b_continue_) b_continue_->pressed.connect([this] { continue_to_followed(); });
    if (b_continue2_) b_continue2_->pressed.connect([this] { continue_to_track(); });

    // The grids come from the catalogue, which App builds in its own start-up
    // (after its children are ready).
    app_ = App::of(this);
    if (!app_) return;
    app_->when_started_up([this] { start_up(); });
}

void SelectCountry::start_up() {
    if (started_up_ || !app_) return;
    started_up_ = true;
    // The selection App found in the settings file.
    if (app_->saved_presets_idx) ob_presets_idx = *app_->saved_presets_idx;
    if (app_->saved_selected_isos) selected_isos = *app_->saved_selected_isos;

    // 1-3. The choosers.
    if (ob_type_) {
        ob_type_->clear();
        for (const char* key : kCategoryKeys) ob_type_->add_item("  " + tr(key));
        ob_type_->select(0);
    }
    if (ob_presets_) {
        ob_presets_->clear();
        for (const char* key : kPresetKeys) ob_presets_->add_item("  " + tr(key));
        ob_presets_->add_item("  ");
        ob_presets_->set_item_disabled(ParticipantPresets::kCustom, true);
    }
    if (ob_states_countries_) {
        ob_states_countries_->clear();
        for (const char* item : kStateFolderItems) ob_states_countries_->add_item(item);
        ob_states_countries_->select(folder_index(states_country));
    }

    // 4. One button per country, in catalogue order.
    country_isos.clear();
    country_isos.reserve(app_->country_scene_files.size());
    for (std::size_t i = 0; i < app_->country_scene_files.size(); ++i) {
        const std::string path = "scenes/countries/" + app_->country_scene_files[i];
        const std::string code = race_rules::marble_code(path);
        if (gc_countries_) add_grid_button(*gc_countries_, path, code, static_cast<int>(i));
        country_isos.push_back(code);
    }

    // 5 and 6. The preset in force.
    if (ob_presets_ && ob_presets_idx < 9) {
        ob_presets_->select(ob_presets_idx);
        if (ob_presets_idx == ParticipantPresets::kCustom) show_custom_preset();
    }
    apply_preset(ob_presets_idx);
}

GridMarbleButton* SelectCountry::add_grid_button(engine::GridContainer& grid,
                                                 const std::string& scene_path,
                                                 const std::string& code, int id) {
    auto& res = engine::Resources::global();
    const auto marble = res.load_scene(scene_path);
    const auto packed = res.load_scene(App::tb_grid_marble);
    if (!marble || !packed) return nullptr;
    auto node = packed->instantiate_as<GridMarbleButton>();
    if (!node) return nullptr;
    node->set_name(code);
    node->id = id;
    node->full_name = marble->root_name();
    node->texture_normal = App::round_flag_texture(*marble);
    auto* button = grid.add(std::move(node));
    button->pressed.connect([this, button] { grid_pressed(*button); });
    return button;
}

std::vector<GridMarbleButton*> SelectCountry::buttons(const engine::GridContainer* grid) const {
    std::vector<GridMarbleButton*> out;
    if (!grid) return out;
    out.reserve(grid->child_count());
    for (const auto& child : grid->children()) {
        auto* b = dynamic_cast<GridMarbleButton*>(child.get());
        if (b && !b->is_queued_for_deletion()) out.push_back(b);
    }
    return out;
}

GridMarbleButton* SelectCountry::button_of(const engine::GridContainer* grid,
                                           const std::string& code) const {
    if (!grid || code.empty()) return nullptr;
    for (auto* b : buttons(grid))
        if (b->name() == code) return b;
    return nullptr;
}

GridMarbleButton* SelectCountry::first_visible(const engine::GridContainer* grid) const {
    for (auto* b : buttons(grid))
        if (b->visible()) return b;
    return nullptr;
}

bool SelectCountry::is_participant(const std::string& code) const {
    return std::find(selected_isos.begin(), selected_isos.end(), code) != selected_isos.end();
}

bool SelectCountry::choosing_followed() const {
    return b_continue2_ && b_continue2_->visible();
}

void SelectCountry::show_count() {
    if (l_countries_)
        l_countries_->set_text(tr("MARBLES_M") + ": " + std::to_string(selected_isos.size()));
}

void SelectCountry::show_custom_preset() {
    if (ob_presets_) ob_presets_->set_text(tr("MARBLES_CU"));
}

void SelectCountry::show_name(const GridMarbleButton& button, bool country) {
    named_ = NamedMarble{button.name(), button.id, country, button.full_name};
    show_named();
}

void SelectCountry::clear_name() {
    named_.reset();
    if (l_country_name_iso_) l_country_name_iso_->set_text("");
}

void SelectCountry::show_named() {
    if (!named_ || !l_country_name_iso_ || !app_) return;
    // A country by its translated name; a subdivision by its scene's name.
    const auto id = static_cast<std::size_t>(std::max(named_->id, 0));
    std::string name = named_->full_name;
    std::string code = named_->code;
    if (named_->country) {
        if (id < country_isos.size()) code = country_isos[id];
        if (id < app_->country_names.size()) name = app_->country_names[id];
    }
    l_country_name_iso_->set_text(name + " (" + code + ")");
}

void SelectCountry::show_hints() {
    const bool phase1 = !choosing_followed();
    if (l_min_hint_) {
        // Why the continue button is missing: too few participants.
        const int needed = std::max(2, app_ ? app_->elim_per_lap : 2);
        l_min_hint_->set_text(tr("MARBLES_HINT_MIN") + " " + std::to_string(needed));
        l_min_hint_->set_visible(phase1 && b_continue_ && !b_continue_->visible());
    }
    if (l_states_hint_) {
        // An empty subdivision grid: none of that country is unlocked yet.
        l_states_hint_->set_text(tr("MARBLES_HINT_UNLOCK"));
        l_states_hint_->set_visible(phase1 && current_category_ == kStates &&
                                    buttons(gc_states_).empty());
    }
}

void SelectCountry::mark_country_participants() {
    for (auto* b : buttons(gc_countries_)) {
        if (is_participant(b->name()))
            b->add_marker(GridMarbleButton::added_marker);
        else
            b->remove_marker(GridMarbleButton::added_marker);
    }
}

// ---- Presets and check-all.

void SelectCountry::apply_preset(int index) {
    ob_presets_idx = index;
    if (index >= 0 && index < ParticipantPresets::kPresetCount)
        selected_isos = presets_.preset_codes(index);
    mark_country_participants();
    show_count();
    clear_name();
    check_min_countries();
}

void SelectCountry::check_all(bool on) {
    if (current_category_ == kCountries) {
        selected_isos.clear();
        if (on) selected_isos.assign(presets_.all_isos().begin(), presets_.all_isos().end());
        mark_country_participants();
    } else if (on) {
        // Every unlocked subdivision shown joins, past the touch limit too.
        for (auto* b : buttons(gc_states_)) {
            if (!is_participant(b->name())) selected_isos.push_back(b->name());
            b->add_marker(GridMarbleButton::added_marker);
        }
    } else {
        selected_isos.clear();
        for (auto* b : buttons(gc_countries_)) b->remove_marker(GridMarbleButton::added_marker);
        for (auto* b : buttons(gc_states_)) b->remove_marker(GridMarbleButton::added_marker);
    }
    show_count();
    clear_name();
    check_min_countries();
    ob_presets_idx = ParticipantPresets::kCustom;
    show_custom_preset();
}

void SelectCountry::check_min_countries() {
    if (!b_continue_ || !app_) return;
    const auto n = static_cast<int>(selected_isos.size());
    b_continue_->set_visible(n >= app_->elim_per_lap && n >= 2);
    show_hints();
}

// ---- Grid buttons.

void SelectCountry::grid_pressed(GridMarbleButton& button) {
    if (button.parent() == gc_countries_)
        select_country(button);
    else
        select_state(button);
}

void SelectCountry::select_country(GridMarbleButton& button) {
    if (choosing_followed())
        choose_followed(button, true);
    else
        choose_participant(button, true);
}

void SelectCountry::select_state(GridMarbleButton& button) {
    if (choosing_followed())
        choose_followed(button, false);
    else
        choose_participant(button, false);
}

void SelectCountry::choose_participant(GridMarbleButton& button, bool country) {
    const std::string code = button.name();
    if (button.has_marker(GridMarbleButton::added_marker)) {
        button.remove_marker(GridMarbleButton::added_marker);
        std::erase(selected_isos, code);
    } else {
        if (selected_isos.size() >= max_participants) return;  // full: the touch does nothing
        button.add_marker(GridMarbleButton::added_marker);
        selected_isos.push_back(code);
    }
    if (ob_presets_) ob_presets_->select(ParticipantPresets::kCustom);
    ob_presets_idx = ParticipantPresets::kCustom;
    show_custom_preset();
    show_count();
    show_name(button, country);
    check_min_countries();
}

void SelectCountry::choose_followed(GridMarbleButton& button, bool country) {
    if (!app_ || button.has_marker(GridMarbleButton::selected_marker)) return;
    button.add_marker(GridMarbleButton::selected_marker);
    // The previously followed marble loses its marker.
    if (app_->sel_country_iso && *app_->sel_country_iso != button.name()) {
        const std::string& previous = *app_->sel_country_iso;
        GridMarbleButton* old = button_of(gc_countries_, previous);
        if (!old || !old->has_marker(GridMarbleButton::selected_marker))
            old = button_of(gc_states_, previous);
        if (old) old->remove_marker(GridMarbleButton::selected_marker);
    }
    const auto id = static_cast<std::size_t>(std::max(button.id, 0));
    std::string code = button.name();
    if (country) {
        if (id < country_isos.size()) code = country_isos[id];
    } else if (const auto* codes = folder_list(state_isos, states_country);
               codes && id < codes->size()) {
        code = (*codes)[id];
    }
    app_->sel_country_id = button.id;
    app_->sel_country_iso = code;
    show_name(button, country);
}

// ---- Categories and the subdivision grid.

void SelectCountry::category_chosen(int index) {
    if (index == 0) {
        current_category_ = kCountries;
        show(ob_presets_, !choosing_followed());
        show(ob_states_countries_, false);
        show(sc_states_, false);
        show(sc_countries_, true);
        show_hints();
    } else if (index == 1) {
        current_category_ = kStates;
        show(ob_presets_, false);
        show(sc_countries_, false);
        show(ob_states_countries_, true);
        show(sc_states_, true);
        fill_states_grid();
    }
}

void SelectCountry::states_country_chosen(int index) {
    if (index < 0 || index >= static_cast<int>(kStateFolders.size())) return;
    states_country = kStateFolders[static_cast<std::size_t>(index)];
    fill_states_grid();
}

void SelectCountry::fill_states_grid() {
    if (ob_states_countries_) ob_states_countries_->select(folder_index(states_country));
    if (!gc_states_) return;
    // The old buttons leave at the end of the frame, under a name no lookup
    // by code can meet.
    for (auto* b : buttons(gc_states_)) {
        b->set_name("-");
        b->set_visible(false);
        b->queue_free();
    }
    const auto* codes = folder_list(state_isos, states_country);
    if (!codes || !app_) {
        show_hints();
        return;
    }
    const bool phase2 = choosing_followed();
    const auto& unlocked = app_->unlocked_states_isos;
    for (std::size_t j = 0; j < codes->size(); ++j) {
        const std::string& code = (*codes)[j];
        if (std::find(unlocked.begin(), unlocked.end(), code) == unlocked.end()) continue;
        const auto path = App::marble_scene_path(code, true);
        if (!path) continue;
        GridMarbleButton* b = add_grid_button(*gc_states_, *path, code, static_cast<int>(j));
        if (!b) continue;
        if (phase2)
            b->set_visible(is_participant(code));
        else if (is_participant(code))
            b->add_marker(GridMarbleButton::added_marker);
    }
    show_hints();
}

// ---- Phases.

void SelectCountry::show_added_countries(bool show_added) {
    if (show_added) {
        show_count();
        clear_name();
        for (auto* b : buttons(gc_countries_)) {
            b->set_visible(true);
            b->show_marker(GridMarbleButton::added_marker, true);
            b->show_marker(GridMarbleButton::selected_marker, false);
        }
    } else {
        if (l_countries_) l_countries_->set_text(tr("MARBLES_SYM"));
        for (auto* b : buttons(gc_countries_)) {
            if (b->has_marker(GridMarbleButton::added_marker))
                b->show_marker(GridMarbleButton::added_marker, false);
            else
                b->set_visible(false);
            b->show_marker(GridMarbleButton::selected_marker, true);
        }
    }
    fill_states_grid();
}

void SelectCountry::continue_to_followed() {
    show(b_continue_, false);
    show(b_continue2_, true);
    show(ob_presets_, false);
    show(tb_check_all_, false);
    show_added_countries(false);
    if (!app_) return;

    // The followed marble on record, if it still takes part.
    const std::string followed = app_->sel_country_iso.value_or("");
    GridMarbleButton* choice = nullptr;
    if (followed.empty()) {
        choice = first_visible(gc_countries_);
    } else {
        GridMarbleButton* candidate = button_of(gc_countries_, followed);
        if (!candidate) {
            if (followed.find("CA-") != std::string::npos)
                states_country = "can";
            else if (followed.find("GB-") != std::string::npos)
                states_country = "eng";
            else if (followed.find("US-") != std::string::npos)
                states_country = "usa";
            if (ob_type_) ob_type_->select(1);
            category_chosen(1);
            candidate = button_of(gc_states_, followed);
        }
        if (candidate && candidate->visible())
            choice = candidate;
        else if (!(choice = first_visible(gc_countries_)))
            choice = first_visible(gc_states_);
    }
    if (choice) choose_followed(*choice, choice->parent() == gc_countries_);
}

void SelectCountry::save_selected_countries() {
    const auto path = App::settings_path();
    if (path.empty() || !app_) return;
    engine::ConfigFile::write_keys(path, {{"ob_presets_idx", ob_presets_idx},
                                          {"selected_isos", selected_isos},
                                          {"sel_country_iso", app_->sel_country_iso.value_or("")}});
}

void SelectCountry::continue_to_track() {
    if (!app_) return;
    save_selected_countries();
    RaceLauncher::set_participants(*app_, static_cast<int>(selected_isos.size()));
    set_visible(false);
    if (app_->ui)
        if (engine::Node* track = app_->ui->find("SelectTrack")) track->set_visible(true);
}

// ---- Language and visibility.

void SelectCountry::update_option_button_texts() {
    if (ob_type_ && ob_type_->item_count() > 0)
        for (std::size_t i = 0; i < kCategoryKeys.size(); ++i)
            ob_type_->set_item_text(static_cast<int>(i), "  " + tr(kCategoryKeys[i]));
    if (ob_presets_ && ob_presets_->item_count() > 0) {
        for (std::size_t i = 0; i < kPresetKeys.size(); ++i)
            ob_presets_->set_item_text(static_cast<int>(i), "  " + tr(kPresetKeys[i]));
        // The caption of a hand-made selection is no item: re-text it too.
        if (ob_presets_idx == ParticipantPresets::kCustom) show_custom_preset();
    }
    // The count (or the phase-2 prompt), the touched marble's name, the hints.
    if (choosing_followed()) {
        if (l_countries_) l_countries_->set_text(tr("MARBLES_SYM"));
    } else if (started_up_) {
        show_count();
    }
    show_named();
    show_hints();
}

void SelectCountry::set_visible(bool visible) {
    const bool was = this->visible();
    engine::Control::set_visible(visible);
    // Subdivisions unlocked in the shop meanwhile appear.
    if (visible && !was && started_up_ && ob_type_ && ob_type_->selected() == 1) category_chosen(1);
}

}  // namespace game
