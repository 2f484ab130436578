/*
 * Runs the marble selection in two phases: first the participants are marked, then the marble to
 * follow is picked among them. The phase is read from whether b_continue2_ is visible, so that
 * button must be switched before a grid is filled or filtered. Touches, presets and check-all
 * change selected_isos, and the count and the continue button are then brought up to date from it.
 * The names tab offers a second way on, which builds named_codes_ instead. Both ways hand the
 * number of participants to the race flow and open the track selection.
 */
#include "game/ui/SelectCountry.h"

#include <algorithm>

#include "engine/core/SceneTree.h"
#include "engine/resources/Resources.h"
#include "engine/settings/ConfigFile.h"
#include "engine/ui/BaseButton.h"
#include "engine/ui/GridContainer.h"
#include "engine/ui/LineEdit.h"
#include "engine/ui/OptionButton.h"
#include "engine/ui/ScrollContainer.h"
#include "game/Catalogue.h"
#include "game/GameRoot.h"
#include "game/GameSettings.h"
#include "game/ParticipantPresets.h"
#include "game/RaceFlow.h"
#include "game/RaceRules.h"
#include "game/RaceState.h"
#include "game/names/NameList.h"
#include "game/ui/GridMarbleButton.h"
#include "game/ui/SelectTrack.h"
#include "game/ui/Shop.h"
#include "game/ui/UiLayer.h"

namespace game {
namespace {

// The values category_chosen gives current_category_; the rest of the code compares against them.
constexpr const char* kCountries = "countries";
constexpr const char* kStates = "states";
constexpr const char* kNames = "names";

}  // namespace

SelectCountry::SelectCountry(std::string name) : Screen(std::move(name)) {
    set_mouse_filter(engine::MouseFilter::Ignore);
}

// Wires the controls the scene has and wraps the two grid containers. The country buttons are
// added later, by start_up, because they need the catalogue.
void SelectCountry::ready() {
    presets_ = ParticipantPresets::load(tree()->resources());
    countries_ = MarbleGrid(gc_countries_.get());
    states_ = MarbleGrid(gc_states_.get());
    choosers_.bind(game());

    if (choosers_.presets)
        choosers_.presets->item_selected.connect([this](int i) { apply_preset(i); });
    if (choosers_.type)
        choosers_.type->item_selected.connect([this](int i) { category_chosen(i); });
    if (choosers_.states_countries)
        choosers_.states_countries->item_selected.connect(
            [this](int i) { states_country_chosen(i); });
    if (tb_check_all_) tb_check_all_->toggled.connect([this](bool on) { check_all(on); });
    if (b_continue_)
        b_continue_->pressed.connect([this] {
            // One button serves both ways on, so the tab is looked up at the press and not when
            // the handler is connected.
            if (on_names_tab())
                continue_with_names();
            else
                continue_to_followed();
        });
    if (names_tab_) names_tab_->changed.connect([this] { check_min_countries(); });
    if (b_continue2_) b_continue2_->pressed.connect([this] { continue_to_track(); });
    if (b_shop_) b_shop_->pressed.connect([this] { open_shop(); });
    if (le_search_)
        le_search_->text_changed.connect([this](const std::string& text) { search(text); });

    // The grids come from the catalogue, which the scene's root builds in
    // its own start-up (after its children are ready).
    labels_.bind(game(), country_isos);
    if (game()) game()->root.when_started_up([this] { start_up(); });
}

// Runs once, guarded by started_up_. The saved selection is read before apply_preset at the end,
// which either replaces it with a preset's codes or just marks it.
void SelectCountry::start_up() {
    if (started_up_ || !game()) return;
    started_up_ = true;
    // The selection found in the settings file.
    if (game()->settings.saved_presets_idx) ob_presets_idx = *game()->settings.saved_presets_idx;
    if (game()->settings.saved_selected_isos) selected_isos = *game()->settings.saved_selected_isos;

    choosers_.build(states_country);

    // One button per country, in catalogue order.
    country_isos.clear();
    country_isos.reserve(game()->catalogue.country_scene_files().size());
    for (std::size_t i = 0; i < game()->catalogue.country_scene_files().size(); ++i) {
        const std::string path = "scenes/countries/" + game()->catalogue.country_scene_files()[i];
        const std::string code = race_rules::marble_code(path);
        // The id is the catalogue index, and choose_followed turns it back into a code through
        // country_isos. A code is therefore pushed for each file, even when no button could be
        // made.
        add_grid_button(countries_, path, code, static_cast<int>(i));
        country_isos.push_back(code);
    }
    names_ = MarbleNames(game()->catalogue, tree()->resources());
    countries_.set_captions(names_);
    if (le_search_) le_search_->set_placeholder(tr("MARBLES_SEARCH"));

    // The preset in force marks its participants.
    if (choosers_.presets && ob_presets_idx < 9) {
        choosers_.presets->select(ob_presets_idx);
        if (ob_presets_idx == ParticipantPresets::kCustom) choosers_.show_custom();
    }
    apply_preset(ob_presets_idx);
}

GridMarbleButton* SelectCountry::add_grid_button(MarbleGrid& grid, const std::string& scene_path,
                                                 const std::string& code, int id) {
    GridMarbleButton* button = grid.add(scene_path, code, id);
    if (button) button->pressed.connect([this, button] { grid_pressed(*button); });
    return button;
}

bool SelectCountry::is_participant(const std::string& code) const {
    return std::find(selected_isos.begin(), selected_isos.end(), code) != selected_isos.end();
}

bool SelectCountry::choosing_followed() const {
    return b_continue2_ && b_continue2_->visible();
}

void SelectCountry::show_hints() {
    const bool phase1 = !choosing_followed();
    const bool no_subdivisions = phase1 && current_category_ == kStates && states_.empty();
    // The number passed on is the larger of 2 and elim_per_lap, the same minimum
    // check_min_countries applies: 1 gives 2, and 5 gives 5.
    labels_.show_hints(phase1 && b_continue_ && !b_continue_->visible(),
                       std::max(2, game() ? game()->settings.elim_per_lap : 2), no_subdivisions);
    show(b_shop_, no_subdivisions);
}

// ---- The search.

bool SelectCountry::matches_search(const std::string& code) const {
    // query_ was folded in search, so the name and the code are folded here to compare alike. A
    // hit in either, at any position, is enough, and an empty query matches everything.
    if (query_.empty()) return true;
    return MarbleNames::folded(names_.of(code)).find(query_) != std::string::npos ||
           MarbleNames::folded(code).find(query_) != std::string::npos;
}

void SelectCountry::search(std::string query) {
    query_ = MarbleNames::folded(query);
    apply_search();
}

void SelectCountry::apply_search() {
    const MarbleGrid::Test shown = [this](const std::string& code) { return matches_search(code); };
    // The search works within the phase: while the followed marble is being chosen, a subdivision
    // must take part and match; before that a match is enough.
    if (choosing_followed()) {
        countries_.show_followed_view(shown);
        for (auto* b : states_.buttons())
            b->set_visible(is_participant(b->name()) && shown(b->name()));
    } else {
        countries_.show_participant_view(shown);
        for (auto* b : states_.buttons()) b->set_visible(shown(b->name()));
    }
    // The scroll may now lie past the end of a shorter grid.
    for (engine::ScrollContainer* sc : {sc_countries_.get(), sc_states_.get()})
        if (sc) sc->set_scroll_vertical(0);
}

GridMarbleButton* SelectCountry::followed_button() const {
    if (!game() || !game()->settings.sel_country_iso) return nullptr;
    const std::string& code = *game()->settings.sel_country_iso;
    // The subdivision grid holds one folder at a time, so null also comes back when the followed
    // marble belongs to another folder.
    if (GridMarbleButton* b = countries_.button_of(code)) return b;
    return states_.button_of(code);
}

void SelectCountry::scroll_to(const GridMarbleButton& button) {
    engine::ScrollContainer* sc = countries_.holds(button) ? sc_countries_ : sc_states_;
    if (!sc) return;
    // The position and sizes are read just below, and a grid filled in the same call may not have
    // been laid out yet.
    engine::Control::update_layout_tree(*sc);
    // The button's place in the grid, centred in the view where the grid
    // allows (the scroll keeps itself inside the grid).
    const float top = button.position().y;
    // A button 100 high at 900, in a view 600 high, scrolls to 900 - 250 = 650, which leaves 250
    // above and below it.
    sc->set_scroll_vertical(top - (sc->size().y - button.size().y) / 2);
}

// ---- The shop.

void SelectCountry::open_shop() {
    UiLayer* layer = UiLayer::of(this);
    Shop* shop = layer ? layer->shop() : nullptr;
    if (!shop) return;
    layer->open(*shop);
    shop->open_states(states_country);
}

void SelectCountry::mark_country_participants() {
    countries_.mark_participants([this](const std::string& code) { return is_participant(code); });
}

// ---- Presets and check-all.

void SelectCountry::apply_preset(int index) {
    ob_presets_idx = index;
    // An index outside the presets leaves selected_isos alone, so a selection restored from the
    // settings is then marked and counted as it is.
    if (index >= 0 && index < ParticipantPresets::kPresetCount)
        selected_isos = presets_.preset_codes(index);
    mark_country_participants();
    labels_.show_count(selected_isos.size());
    labels_.clear_name();
    check_min_countries();
}

void SelectCountry::check_all(bool on) {
    if (current_category_ == kCountries) {
        // The whole list is replaced, subdivisions picked on the other tab included.
        selected_isos.clear();
        if (on) selected_isos.assign(presets_.all_isos().begin(), presets_.all_isos().end());
        mark_country_participants();
    } else if (on) {
        // Every unlocked subdivision shown joins, past the touch limit too.
        for (auto* b : states_.buttons()) {
            // Buttons hidden by the search join as well, since visibility is not tested. The
            // membership test keeps a code from being listed twice.
            if (!is_participant(b->name())) selected_isos.push_back(b->name());
            b->add_marker(GridMarbleButton::added_marker);
        }
    } else {
        // Unchecking here drops the countries too, so both grids lose their markers.
        selected_isos.clear();
        for (auto* b : countries_.buttons()) b->remove_marker(GridMarbleButton::added_marker);
        for (auto* b : states_.buttons()) b->remove_marker(GridMarbleButton::added_marker);
    }
    labels_.show_count(selected_isos.size());
    labels_.clear_name();
    check_min_countries();
    ob_presets_idx = ParticipantPresets::kCustom;
    choosers_.show_custom();
}

void SelectCountry::check_min_countries() {
    if (!b_continue_ || !game()) return;
    // On the names tab the size of the field counts instead of the marked marbles. Two is the
    // floor whatever the setting: with elim_per_lap 1, one participant is too few; with 5, four
    // are.
    const auto n = on_names_tab() ? names_field_size() : static_cast<int>(selected_isos.size());
    b_continue_->set_visible(n >= game()->settings.elim_per_lap && n >= 2);
    if (on_names_tab()) labels_.show_count(static_cast<std::size_t>(n));
    // Comes last, because the hints depend on the visibility just given to b_continue_.
    show_hints();
}

// ---- Grid buttons.

void SelectCountry::grid_pressed(GridMarbleButton& button) {
    // Both grids share this handler, and a button the country grid does not hold is taken for a
    // subdivision.
    if (countries_.holds(button))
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

// A touch toggles, and the button's marker is the record of whether it takes part. Marker and
// selected_isos have to change together, or the next touch would go the wrong way.
void SelectCountry::choose_participant(GridMarbleButton& button, bool country) {
    const std::string code = button.name();
    if (button.has_marker(GridMarbleButton::added_marker)) {
        button.remove_marker(GridMarbleButton::added_marker);
        std::erase(selected_isos, code);
    } else {
        // The limit is tested on the adding side alone, so a marble can still be taken out of a
        // full list.
        if (selected_isos.size() >= max_participants) return;  // full: the touch does nothing
        button.add_marker(GridMarbleButton::added_marker);
        selected_isos.push_back(code);
    }
    if (choosers_.presets) choosers_.presets->select(ParticipantPresets::kCustom);
    ob_presets_idx = ParticipantPresets::kCustom;
    choosers_.show_custom();
    labels_.show_count(selected_isos.size());
    labels_.show_name(button, country);
    check_min_countries();
}

void SelectCountry::choose_followed(GridMarbleButton& button, bool country) {
    // A touch on the marble already followed ends here, with marker and settings as they were.
    if (!game() || button.has_marker(GridMarbleButton::selected_marker)) return;
    button.add_marker(GridMarbleButton::selected_marker);
    // The previously followed marble loses its marker.
    if (game()->settings.sel_country_iso && *game()->settings.sel_country_iso != button.name()) {
        // This reference points into the settings, so the old marker has to go before
        // sel_country_iso is overwritten below.
        const std::string& previous = *game()->settings.sel_country_iso;
        GridMarbleButton* old = countries_.button_of(previous);
        // When the country grid has no marked button for the code, the subdivision grid is tried.
        // That may have none either, if it shows another folder.
        if (!old || !old->has_marker(GridMarbleButton::selected_marker))
            old = states_.button_of(previous);
        if (old) old->remove_marker(GridMarbleButton::selected_marker);
    }
    // The clamp keeps a negative id from turning into a huge index when it is made unsigned.
    const auto id = static_cast<std::size_t>(std::max(button.id, 0));
    std::string code = button.name();
    // The id is an index into the full list its grid was built from. If it lies past the end, the
    // button's name stands as the code.
    if (country) {
        if (id < country_isos.size()) code = country_isos[id];
    } else if (const auto* codes = folder_list(state_isos, states_country);
               codes && id < codes->size()) {
        code = (*codes)[id];
    }
    game()->settings.sel_country_id = button.id;
    game()->settings.sel_country_iso = code;
    labels_.show_name(button, country);
}

// ---- Categories and the subdivision grid.

void SelectCountry::category_chosen(int index) {
    // Index 0 is the countries, 1 the subdivisions and 2 the names. Check-all is hidden in the
    // second phase as well, when the participants are settled. Another index leaves
    // current_category_ as it was.
    show(names_tab_, index == 2);
    show(tb_check_all_, index != 2 && !choosing_followed());
    show(le_search_, index != 2);
    if (index == 2) {
        current_category_ = kNames;
        show(choosers_.presets, false);
        show(choosers_.states_countries, false);
        show(sc_states_, false);
        show(sc_countries_, false);
        show(b_shop_, false);
        check_min_countries();
    } else if (index == 0) {
        current_category_ = kCountries;
        show(choosers_.presets, !choosing_followed());
        show(choosers_.states_countries, false);
        show(sc_states_, false);
        show(sc_countries_, true);
        show_hints();
    } else if (index == 1) {
        current_category_ = kStates;
        show(choosers_.presets, false);
        show(sc_countries_, false);
        show(choosers_.states_countries, true);
        show(sc_states_, true);
        // Presets and check-all on the country tab leave this grid's buttons alone, so rebuilding
        // it on entry is what brings its markers in line with selected_isos.
        fill_states_grid();
    }
    check_min_countries();
}

void SelectCountry::states_country_chosen(int index) {
    if (index < 0 || index >= static_cast<int>(SelectionChoosers::folders.size())) return;
    states_country = SelectionChoosers::folders[static_cast<std::size_t>(index)];
    fill_states_grid();
}

// Rebuilds the subdivision grid for the folder in states_country. In the first phase participants
// get their marker; in the second the other marbles are hidden.
void SelectCountry::fill_states_grid() {
    if (choosers_.states_countries)
        choosers_.states_countries->select(SelectionChoosers::folder_index(states_country));
    if (!states_.container()) return;
    // Emptied before the list is looked up, so that a folder without a list does not keep the
    // previous folder's buttons.
    states_.clear();
    const auto* codes = folder_list(state_isos, states_country);
    if (!codes || !game()) {
        show_hints();
        return;
    }
    const bool phase2 = choosing_followed();
    const auto& unlocked = game()->settings.unlocked_states_isos;
    for (std::size_t j = 0; j < codes->size(); ++j) {
        const std::string& code = (*codes)[j];
        // A locked code is skipped but j still counts it, so the ids stay indices into the full
        // list. Of three codes with the second locked, the buttons get ids 0 and 2, and
        // choose_followed finds the right codes by them.
        if (std::find(unlocked.begin(), unlocked.end(), code) == unlocked.end()) continue;
        const auto path = Catalogue::marble_scene_path(tree()->resources(), code, true);
        if (!path) continue;
        GridMarbleButton* b = add_grid_button(states_, *path, code, static_cast<int>(j));
        if (!b) continue;
        b->set_caption(names_.of(code));
        if (phase2)
            b->set_visible(is_participant(code) && matches_search(code));
        else {
            b->set_visible(matches_search(code));
            if (is_participant(code)) b->add_marker(GridMarbleButton::added_marker);
        }
    }
    show_hints();
}

// ---- Phases.

void SelectCountry::show_added_countries(bool show_added) {
    const MarbleGrid::Test shown = [this](const std::string& code) { return matches_search(code); };
    if (show_added) {
        labels_.show_count(selected_isos.size());
        labels_.clear_name();
        countries_.show_participant_view(shown);
    } else {
        labels_.show_followed_prompt();
        countries_.show_followed_view(shown);
    }
    // Which view the rebuilt grid gets depends on b_continue2_ and not on show_added, so callers
    // switch the buttons before they come here.
    fill_states_grid();
}

void SelectCountry::continue_to_followed() {
    show(b_continue_, false);
    show(b_continue2_, true);
    show(choosers_.presets, false);
    show(tb_check_all_, false);
    show_added_countries(false);
    if (!game()) return;

    // The followed marble on record, if it still takes part.
    const std::string followed = game()->settings.sel_country_iso.value_or("");
    GridMarbleButton* choice = nullptr;
    if (followed.empty()) {
        choice = countries_.first_visible();
    } else {
        GridMarbleButton* candidate = countries_.button_of(followed);
        if (!candidate) {
            // The code is not a country's, so its prefix picks the folder: one with GB- switches
            // to eng. The grid has to be rebuilt for that folder before the button can be looked
            // up. Without a known prefix the folder stays as it was.
            if (followed.find("CA-") != std::string::npos)
                states_country = "can";
            else if (followed.find("GB-") != std::string::npos)
                states_country = "eng";
            else if (followed.find("US-") != std::string::npos)
                states_country = "usa";
            if (choosers_.type) choosers_.type->select(1);
            category_chosen(1);
            candidate = states_.button_of(followed);
        }
        // A button is hidden when its marble does not take part or the search filters it out. The
        // first visible country then takes over, and failing that the first visible subdivision.
        if (candidate && candidate->visible())
            choice = candidate;
        else if (!(choice = countries_.first_visible()))
            choice = states_.first_visible();
    }
    // With nothing visible, the followed marble in the settings stays unchanged.
    if (!choice) return;
    choose_followed(*choice, countries_.holds(*choice));
    scroll_to(*choice);
}

void SelectCountry::save_selected_countries() {
    if (!game()) return;
    game()->settings.saved_presets_idx = ob_presets_idx;
    game()->settings.saved_selected_isos = selected_isos;
    // sel_country_iso needs no copy beforehand, as choose_followed writes it straight into the
    // settings.
    game()->root.save_settings({"ob_presets_idx", "selected_isos", "sel_country_iso"});
}

bool SelectCountry::on_names_tab() const {
    return current_category_ == kNames && names_tab_;
}

int SelectCountry::names_field_size() const {
    if (!names_tab_) return 0;
    // The flags count when the tab includes them: 30 flags and 10 names make 40, unless kMaxNames
    // is lower.
    const std::size_t flags = names_tab_->with_flags() ? selected_isos.size() : 0;
    return static_cast<int>(std::min(flags + names_tab_->field().size(), NameList::kMaxNames));
}

// A names field takes precedence for as long as named_codes_ holds anything, which is why
// continue_to_track clears it.
std::vector<std::string> SelectCountry::race_codes() const {
    return named_codes_.empty() ? selected_isos : named_codes_;
}

void SelectCountry::continue_with_names() {
    // An empty field goes no further, even when flags are included: its first entry is needed
    // below as the marble to follow.
    if (!game() || !names_tab_ || names_tab_->field().empty()) return;
    const NamesTab& tab = *names_tab_;
    named_codes_.clear();
    if (tab.with_flags()) named_codes_ = selected_isos;
    // The flags go in first and the names take the room left up to kMaxNames, so the names at the
    // end of the field are the ones left out.
    for (const auto& code : tab.field().codes()) {
        if (named_codes_.size() >= NameList::kMaxNames) break;
        named_codes_.push_back(code);
    }
    RaceState& race = game()->race;
    race.named = tab.field();
    race.named_list = tab.list_name();
    race.draw = tab.draw();
    // A draw whose place the field does not have announces no one: the rule
    // falls back to the last place there is.
    if (race.draw && !race.draw->picked_place(named_codes_.size())) race.draw = DrawRule::last();
    // The first name is followed; the settings file keeps the flags' choice.
    game()->settings.sel_country_iso = NamedField::code_of(tab.field().entries().front().name);
    // Counted from the list after the cut, so that it agrees with what race_codes returns.
    game()->flow.set_participants(static_cast<int>(named_codes_.size()));
    UiLayer* layer = UiLayer::of(this);
    if (SelectTrack* next = layer ? layer->select_track() : nullptr)
        layer->open(*next);
    else
        set_visible(false);
}

void SelectCountry::continue_to_track() {
    if (!game()) return;
    // Codes left from a names field would otherwise still be returned by race_codes, and its draw
    // rule would stay in the race state.
    named_codes_.clear();
    game()->race.named = {};
    game()->race.draw.reset();
    save_selected_countries();
    game()->flow.set_participants(static_cast<int>(selected_isos.size()));
    UiLayer* layer = UiLayer::of(this);
    if (SelectTrack* next = layer ? layer->select_track() : nullptr)
        layer->open(*next);
    else
        set_visible(false);
}

bool SelectCountry::back() {
    if (!choosing_followed()) return false;
    // Hiding this button is what ends the second phase, so it comes before the rebuild in
    // show_added_countries, which asks choosing_followed.
    show(b_continue2_, false);
    show(b_continue_, true);
    show(tb_check_all_, true);
    if (current_category_ == kCountries) show(choosers_.presets, true);
    show_added_countries();
    return true;
}

// ---- Language and visibility.

void SelectCountry::update_option_button_texts() {
    choosers_.retext(ob_presets_idx == ParticipantPresets::kCustom);
    // The flags' names and the search in the new language.
    if (started_up_ && game()) {
        // The names are looked up again and both grids captioned from them. A search in force is
        // then applied anew, since its text may match other marbles in the new language.
        names_ = MarbleNames(game()->catalogue, tree()->resources());
        countries_.set_captions(names_);
        states_.set_captions(names_);
        if (le_search_) le_search_->set_placeholder(tr("MARBLES_SEARCH"));
        if (!query_.empty()) apply_search();
    }
    // The count (or the phase-2 prompt), the touched marble's name, the hints.
    if (choosing_followed()) {
        labels_.show_followed_prompt();
    } else if (started_up_) {
        labels_.show_count(selected_isos.size());
    }
    labels_.retext_name();
    show_hints();
}

void SelectCountry::set_visible(bool visible) {
    // Read before the base call, so that the steps below run on a change from hidden to shown and
    // not on a repeated show.
    const bool was = this->visible();
    Screen::set_visible(visible);
    // Subdivisions unlocked in the shop meanwhile appear.
    if (visible && !was && started_up_ && choosers_.type && choosers_.type->selected() == 1)
        category_chosen(1);
    // Back from the track selection: the followed marble in view, named.
    if (visible && !was && started_up_ && choosing_followed())
        if (GridMarbleButton* followed = followed_button(); followed && followed->visible()) {
            // This follows the refill above, which replaces the subdivision buttons; a button
            // looked up before it would no longer be in the grid.
            labels_.show_name(*followed, countries_.holds(*followed));
            scroll_to(*followed);
        }
}

}  // namespace game
