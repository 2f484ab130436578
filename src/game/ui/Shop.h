#pragma once

#include <optional>
#include <string>

#include "engine/core/Child.h"
#include "engine/core/Node.h"
#include "engine/ui/BaseButton.h"
#include "engine/ui/GridContainer.h"
#include "engine/ui/Label.h"
#include "game/HeartsCounter.h"
#include "game/TakesGameContext.h"
#include "game/ui/ParticipantSelection.h"
#include "game/ui/Screen.h"

namespace engine {
class TextureButton;
}  // namespace engine

namespace game {

// The shop (a child of UI): the heart counter Top/Hearts/L_Amount, always
// shown, and hearts spent on subdivision marbles, 1 heart each. Its views:
// the category list (Categories/B_States), the subdivision-country chooser
// (StatesCountries: TB_USA, TB_CAN, TB_ENG), the page of one country's locked
// subdivisions (States: SC_States/GC_States and B_Unlock), and the counter
// alone, which other screens open when hearts are too few; then a hint
// (Top/L_MoreHearts) says how to earn hearts: the reward chest when one is
// offered, a long race otherwise. At start-up it gives the
// marble selection screen its subdivision name and code lists.
class Shop : public Screen, public HeartsCounter, public TakesGameContext {
public:
    // Hearts one subdivision marble costs.
    static constexpr int kCost = 1;
    // Side of a grid button and of its selection mark, px.
    static constexpr float kButtonSize = 150;

    explicit Shop(std::string name = "Shop");
    std::string_view type_name() const override { return "Shop"; }

    // Index within its folder of the selected subdivision; none right after
    // the grid was rebuilt.
    std::optional<int> sel_state_id;
    std::string sel_state_iso;
    // The folder ("usa", "can", "eng") whose locked subdivisions the page shows.
    std::string sel_states_country = "usa";

    // L_Amount = the hearts held.
    void update_hearts_label() override;
    // Rebuilds GC_States: one button per locked subdivision of
    // sel_states_country, named by its index in the folder; the first one is
    // selected a frame later.
    void fill_states_grid();
    // With select: marks the button as the selected subdivision and names it
    // on B_Unlock. Without: removes its mark.
    void select_state(engine::TextureButton* button, bool select = true);
    // B_Unlock released.
    void unlock();
    // Opens the shop with its counter alone (too few hearts elsewhere).
    void show_counter_only();
    // A step back: the subdivision page to the country chooser, the chooser
    // to the categories, the counter alone to the categories; from the
    // categories the shop closes.
    bool back() override;
    // B_States released; TB_USA / TB_CAN / TB_ENG released.
    void open_states_countries();
    void open_states(const std::string& folder);

    // The subdivision lists the grid reads: UI/SelectCountry's when that
    // screen is there, else the shop's own.
    const ParticipantSelection::FolderLists& state_names() const;
    const ParticipantSelection::FolderLists& state_isos() const;

    void set_visible(bool visible) override;
    void ready() override;
    void process(double dt) override;

private:
    void start_up();
    ParticipantSelection* participants() const;
    // Buttons of the grid not yet removed, in grid order.
    std::vector<engine::TextureButton*> grid_buttons() const;
    engine::TextureButton* grid_button(int id) const;
    void select_first_next_frame();

    engine::Child<engine::Label> l_amount_{this, "Top/Hearts/L_Amount"};
    engine::Child<engine::Label> l_more_hearts_{this, "Top/L_MoreHearts"};
    engine::Child<engine::GridContainer> gc_states_{this, "States/SC_States/GC_States"};
    engine::Child<engine::BaseButton> b_unlock_{this, "States/B_Unlock"};
    engine::Child<engine::Label> l_country_name_{this, "States/B_Unlock/Labels/L_CountryNameISO"};
    ParticipantSelection::FolderLists own_names_;
    ParticipantSelection::FolderLists own_isos_;
    // Counts grid rebuilds, so a selection due from an older grid is dropped.
    int grid_generation_ = 0;
    engine::Child<engine::Node> categories_{this, "Categories"};
    engine::Child<engine::Node> states_countries_{this, "StatesCountries"};
    engine::Child<engine::Node> states_{this, "States"};
    engine::Descendant<engine::BaseButton> b_states_{this, "B_States"};
    engine::Descendant<engine::BaseButton> tb_usa_{this, "TB_USA"};
    engine::Descendant<engine::BaseButton> tb_can_{this, "TB_CAN"};
    engine::Descendant<engine::BaseButton> tb_eng_{this, "TB_ENG"};
};

}  // namespace game
