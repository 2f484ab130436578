/*
 * Fills three option menus from fixed key and item lists and keeps their texts in step with the
 * game's language. build clears and refills each menu and has to come before retext, which only
 * rewrites items already there and passes over a category or preset menu without any. An item's
 * index is its meaning, so the order of the lists matters. A menu the scene lacks is skipped.
 */
#include "game/ui/SelectionChoosers.h"

#include "engine/locale/Localisation.h"
#include "engine/ui/OptionButton.h"
#include "game/GameContext.h"
#include "game/ParticipantPresets.h"
#include "game/ui/Texts.h"

namespace game {

// One name for each preset, since a preset's item index is its position in kPresetKeys; a preset
// added without a key fails to compile.
static_assert(SelectionChoosers::kPresetKeys.size() == ParticipantPresets::kPresetCount);

namespace {

// The category menu's message keys: countries, subdivisions.
constexpr std::array<const char*, 3> kCategoryKeys = {"MARBLES_C", "MARBLES_S", "NAMES_TAB"};
// Runs parallel to folders: item 1, ENG, stands for folders[1], eng.
constexpr std::array<const char*, 3> kFolderItems = {"CAN", "ENG", "USA"};

}  // namespace

// The match is exact and case counts: "eng" gives 1, "ENG" gives -1, which build passes on to
// select.
int SelectionChoosers::folder_index(const std::string& folder) {
    for (std::size_t i = 0; i < folders.size(); ++i)
        if (folder == folders[i]) return static_cast<int>(i);
    return -1;
}

SelectionChoosers::SelectionChoosers(engine::Node* screen)
    : type(screen, "OptionButtons/OB_Type"),
      presets(screen, "OptionButtons/OB_Presets"),
      states_countries(screen, "OptionButtons/OB_StatesCountries") {}

void SelectionChoosers::bind(const GameContext* game) {
    game_ = game;
}

std::string SelectionChoosers::tr(const char* key) const {
    return game_ ? game_->localisation.translate(key) : std::string(key);
}

void SelectionChoosers::build(const std::string& folder) {
    align_to_language();
    if (type) {
        type->clear();
        for (const char* key : kCategoryKeys) type->add_item(tr(key));
        type->select(0);
    }
    if (presets) {
        presets->clear();
        // A selection edited by hand is no item: the caption says so
        // (show_custom) and no row of the list stands empty for it.
        for (const char* key : kPresetKeys) presets->add_item(tr(key));
    }
    if (states_countries) {
        states_countries->clear();
        for (const char* item : kFolderItems) states_countries->add_item(item);
        states_countries->select(folder_index(folder));
    }
}

void SelectionChoosers::align_to_language() {
    // Right-to-left languages read a chooser from the right: its text there,
    // its arrow at the left.
    const engine::HAlign align = game_ && Texts::right_to_left(game_->localisation)
                                     ? engine::HAlign::Right
                                     : engine::HAlign::Left;
    for (engine::OptionButton* b : {type.get(), presets.get(), states_countries.get()})
        if (b) b->set_align(align);
}

void SelectionChoosers::retext(bool custom) {
    align_to_language();
    if (type && type->item_count() > 0)
        for (std::size_t i = 0; i < kCategoryKeys.size(); ++i)
            type->set_item_text(static_cast<int>(i), tr(kCategoryKeys[i]));
    if (presets && presets->item_count() > 0) {
        for (std::size_t i = 0; i < kPresetKeys.size(); ++i)
            presets->set_item_text(static_cast<int>(i), tr(kPresetKeys[i]));
        // The caption goes in after the loop has re-texted the items, so it is the last text
        // written.
        if (custom) show_custom();
    }
}

void SelectionChoosers::show_custom() {
    if (presets) presets->set_text(tr("MARBLES_CU"));
}

}  // namespace game
