#pragma once

#include <array>
#include <string>

#include "engine/core/Child.h"
#include "engine/ui/OptionButton.h"

namespace engine {
class Control;
}  // namespace engine

namespace game {

struct GameContext;

// The three choosers of the marble selection screen, under its
// OptionButtons: the category (OB_Type: countries, subdivisions), the preset
// (OB_Presets: the preset lists; a selection edited by hand is shown in the
// caption only) and the subdivision country (OB_StatesCountries). Their texts
// stand at the right in a right-to-left language.
class SelectionChoosers {
public:
    // The subdivision folders in the order of OB_StatesCountries' items.
    static constexpr std::array<const char*, 3> folders = {"can", "eng", "usa"};
    // A folder's item index, or -1.
    static int folder_index(const std::string& folder);
    // The message keys of the preset lists' names, in preset order.
    static constexpr std::array<const char*, 8> kPresetKeys = {
        "MARBLES_D",  "MARBLES_E",  "MARBLES_AF", "MARBLES_AS",
        "MARBLES_EU", "MARBLES_NA", "MARBLES_SA", "MARBLES_O"};

    // Declares the three menus as children of `screen`, bound when it is ready.
    explicit SelectionChoosers(engine::Node* screen);
    // Their texts come from `game`'s tables (none: the message keys).
    void bind(const GameContext* game);
    // Fills the three menus in the current language: the countries chosen,
    // `folder` the subdivision country.
    void build(const std::string& folder);
    // Re-texts the items in the current language, and the caption of a
    // hand-made selection when `custom` (it is no item).
    void retext(bool custom);
    // The caption of a hand-made selection.
    void show_custom();
    // The choosers' texts aligned for the current language's direction.
    void align_to_language();

    engine::Child<engine::OptionButton> type;
    engine::Child<engine::OptionButton> presets;
    engine::Child<engine::OptionButton> states_countries;

private:
    std::string tr(const char* key) const;
    const GameContext* game_ = nullptr;
};

}  // namespace game
