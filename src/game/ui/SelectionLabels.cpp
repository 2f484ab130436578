/*
 * Writes the count or the prompt, the touched marble's name and two hints into four labels, each
 * skipped when the scene lacks it. show_name copies what it needs from the button into named_ and
 * leaves the writing to retext_name, which can then run again after a change of language without
 * the button. clear_name empties both the copy and the label.
 */
#include "game/ui/SelectionLabels.h"

#include <algorithm>

#include "engine/locale/Localisation.h"
#include "engine/ui/Label.h"
#include "game/Catalogue.h"
#include "game/GameContext.h"
#include "game/ui/GridMarbleButton.h"

namespace game {

SelectionLabels::SelectionLabels(engine::Node* screen)
    : l_countries_(screen, "L_Countries"),
      l_country_name_iso_(screen, "L_CountryNameISO"),
      l_min_hint_(screen, "Buttons/L_MinHint"),
      l_states_hint_(screen, "L_StatesHint") {}

void SelectionLabels::bind(const GameContext* game, const std::vector<std::string>& country_isos) {
    game_ = game;
    // Only the address is kept: the vector must stay alive as long as names are shown, and a
    // change to it appears at the next retext_name.
    country_isos_ = &country_isos;
}

std::string SelectionLabels::tr(const char* key) const {
    return game_ ? game_->localisation.translate(key) : std::string(key);
}

void SelectionLabels::show_count(std::size_t participants) {
    if (l_countries_) l_countries_->set_text(tr("MARBLES_M") + ": " + std::to_string(participants));
}

void SelectionLabels::show_followed_prompt() {
    if (l_countries_) l_countries_->set_text(tr("MARBLES_SYM"));
}

void SelectionLabels::show_name(const GridMarbleButton& button, bool country) {
    named_ = NamedMarble{button.name(), button.id, country, button.full_name};
    retext_name();
}

void SelectionLabels::clear_name() {
    named_.reset();
    if (l_country_name_iso_) l_country_name_iso_->set_text("");
}

void SelectionLabels::retext_name() {
    if (!named_ || !l_country_name_iso_ || !game_ || !country_isos_) return;
    // A negative id would wrap to a huge index as size_t, so it counts as 0.
    const auto id = static_cast<std::size_t>(std::max(named_->id, 0));
    std::string name = named_->full_name;
    std::string code = named_->code;
    if (named_->country) {
        // An index past the end of either list keeps the button's own code or name.
        if (id < country_isos_->size()) code = (*country_isos_)[id];
        if (id < game_->catalogue.country_names().size())
            name = game_->catalogue.country_names()[id];
    }
    l_country_name_iso_->set_text(name + " (" + code + ")");
}

void SelectionLabels::show_hints(bool too_few, int needed, bool no_subdivisions) {
    if (l_min_hint_) {
        l_min_hint_->set_text(tr("MARBLES_HINT_MIN") + " " + std::to_string(needed));
        l_min_hint_->set_visible(too_few);
    }
    if (l_states_hint_) {
        l_states_hint_->set_text(tr("MARBLES_HINT_UNLOCK"));
        l_states_hint_->set_visible(no_subdivisions);
    }
}

}  // namespace game
