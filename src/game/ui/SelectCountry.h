#pragma once

#include <string>
#include <vector>

#include "engine/core/Child.h"
#include "engine/ui/BaseButton.h"
#include "engine/ui/GridContainer.h"
#include "engine/ui/LineEdit.h"
#include "engine/ui/ScrollContainer.h"
#include "game/ParticipantPresets.h"
#include "game/TakesGameContext.h"
#include "game/ui/MarbleGrid.h"
#include "game/ui/MarbleNames.h"
#include "game/ui/NamesTab.h"
#include "game/ui/ParticipantSelection.h"
#include "game/ui/Screen.h"
#include "game/ui/SelectionChoosers.h"
#include "game/ui/SelectionLabels.h"

namespace engine {
class Label;
class OptionButton;
}  // namespace engine

namespace game {

class GridMarbleButton;

// The marble selection screen (a child of UI). Phase 1: the player picks the
// participants from a preset, flag by flag or all at once, among the
// countries and the subdivisions unlocked in the shop. Phase 2 (B_Continue2
// visible): only the participants are shown and the flag touched last is the
// followed marble. Leaving forward saves the choice and fixes the number of
// marbles and the first lap's spots. The grids are built once App has
// started up. Each flag shows its marble's name; typing in LE_Search keeps
// the flags whose name (in the current language) or code holds the text,
// whatever the case. Where no subdivision of a folder is unlocked yet,
// B_Shop opens that folder in the shop. Choosing the followed marble, the
// grid scrolls to it.
class SelectCountry : public Screen, public ParticipantSelection, public TakesGameContext {
public:
    // Most participants a touch can bring the selection to.
    static constexpr std::size_t max_participants = 256;

    explicit SelectCountry(std::string name = "SelectCountry");
    std::string_view type_name() const override { return "SelectCountry"; }

    // The preset in force: 0 to 7 a preset list, 8 (ParticipantPresets::kCustom)
    // a selection edited by hand.
    int ob_presets_idx = 0;
    // The codes of the country buttons in catalogue order (a button's id
    // indexes it and the catalogue's country_names).
    std::vector<std::string> country_isos;
    // "can", "eng" or "usa": the subdivision folder whose grid is shown.
    std::string states_country = "can";

    // "countries" or "states": the grid shown.
    const std::string& current_category() const { return current_category_; }
    // Switches the grids between the participant view (true) and the
    // followed-marble view (false).
    void show_added_countries(bool show = true);

    // ---- ParticipantSelection.
    void check_min_countries() override;
    std::vector<std::string> race_codes() const override;
    void update_option_button_texts() override;

    // ---- Operations.
    // Rebuilds the subdivision grid from the unlocked subdivisions of
    // states_country (participants only in phase 2).
    void fill_states_grid();
    // The choose operation of a country or a subdivision grid button.
    void select_country(GridMarbleButton& button);
    void select_state(GridMarbleButton& button);
    // Writes "ob_presets_idx", "selected_isos" and "sel_country_iso".
    void save_selected_countries();

    // Handlers of the screen's controls.
    void apply_preset(int index);           // an item of OB_Presets chosen
    void check_all(bool on);                // TB_CheckAll toggled
    void category_chosen(int index);        // an item of OB_Type chosen
    void states_country_chosen(int index);  // an item of OB_StatesCountries chosen
    void continue_to_followed();            // B_Continue released
    void continue_to_track();               // B_Continue2 released
    // B_Continue on the names tab: the names (with the flags when asked)
    // race, the first name followed, straight on to the track selection.
    void continue_with_names();
    // The names tab is shown.
    bool on_names_tab() const;
    void search(std::string query);  // LE_Search edited
    void open_shop();                // B_Shop released
    // Whether a marble passes the search in force (every one without).
    bool matches_search(const std::string& code) const;
    // Scrolls the grid holding `button` so that it shows whole.
    void scroll_to(const GridMarbleButton& button);
    // A step back from phase 2 returns to phase 1; phase 1 closes.
    bool back() override;

    // Phase 2: choosing the followed marble.
    bool choosing_followed() const;
    bool started_up() const { return started_up_; }

    void set_visible(bool visible) override;
    void ready() override;

private:
    void start_up();
    // A grid button was pressed.
    void grid_pressed(GridMarbleButton& button);
    // The participant toggle of phase 1 (a country when `country`).
    void choose_participant(GridMarbleButton& button, bool country);
    // The followed-marble choice of phase 2.
    void choose_followed(GridMarbleButton& button, bool country);
    // A new grid button for a marble scene, pressed into grid_pressed;
    // nullptr when it has none.
    GridMarbleButton* add_grid_button(MarbleGrid& grid, const std::string& scene_path,
                                      const std::string& code, int id);
    // TR_Added on every country button whose code is a participant, on no other.
    void mark_country_participants();
    bool is_participant(const std::string& code) const;
    // The hints of the labels, from the phase, the count and the grid.
    void show_hints();
    // The grids' visibility again, from the phase and the search.
    void apply_search();
    // The followed marble's button, if it is in a grid.
    GridMarbleButton* followed_button() const;

    SelectionLabels labels_{this};
    ParticipantPresets presets_;  // read from the packaged lists in ready()
    std::string current_category_ = "countries";
    bool started_up_ = false;
    MarbleNames names_;  // in the current language
    std::string query_;  // folded to lower case

    engine::Child<engine::ScrollContainer> sc_countries_{this, "SC_Countries"};
    engine::Child<engine::GridContainer> gc_countries_{this, "SC_Countries/GC_Countries"};
    MarbleGrid countries_;
    engine::Child<engine::ScrollContainer> sc_states_{this, "SC_States"};
    engine::Child<engine::GridContainer> gc_states_{this, "SC_States/GC_States"};
    MarbleGrid states_;
    SelectionChoosers choosers_{this};
    engine::Child<engine::BaseButton> tb_check_all_{this, "OptionButtons/TB_CheckAll"};
    engine::Child<engine::BaseButton> b_continue_{this, "Buttons/B_Continue"};
    engine::Child<engine::BaseButton> b_continue2_{this, "Buttons/B_Continue2"};
    engine::Child<engine::BaseButton> b_shop_{this, "B_Shop"};
    engine::Child<engine::LineEdit> le_search_{this, "LE_Search"};
    engine::Child<NamesTab> names_tab_{this, "P_Names"};
    // The field the names tab went on with; empty when the flags race alone.
    std::vector<std::string> named_codes_;
    // How many the names tab would race now.
    int names_field_size() const;
};

}  // namespace game
