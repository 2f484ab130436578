#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Child.h"
#include "engine/ui/Label.h"

namespace engine {
class Control;
}  // namespace engine

namespace game {

class GridMarbleButton;
struct GameContext;

// The texts of the marble selection screen: the participant count (or, while
// the followed marble is chosen, the prompt), the touched marble's name and
// code, kept so that a change of language can re-text it, and the one-line
// hints where the screen would otherwise end in silence.
class SelectionLabels {
public:
    // Declares L_Countries, L_CountryNameISO, Buttons/L_MinHint and
    // L_StatesHint as children of `screen`, bound when it is ready.
    explicit SelectionLabels(engine::Node* screen);
    // Texts and country names come from `game` (none: the message keys and
    // no names), country codes from `country_isos` (indexed by a country
    // button's id).
    void bind(const GameContext* game, const std::vector<std::string>& country_isos);

    void show_count(std::size_t participants);
    void show_followed_prompt();

    // A country by its translated name; a subdivision by its scene's name.
    void show_name(const GridMarbleButton& button, bool country);
    void clear_name();
    // The name shown again, in the current language.
    void retext_name();

    // Too few participants for B_Continue (`needed` at least); an empty
    // subdivision grid (none of that country unlocked yet).
    void show_hints(bool too_few, int needed, bool no_subdivisions);

private:
    std::string tr(const char* key) const;

    // The marble L_CountryNameISO names.
    struct NamedMarble {
        std::string code;
        int id = 0;
        bool country = true;
        std::string full_name;
    };
    std::optional<NamedMarble> named_;

    const GameContext* game_ = nullptr;
    const std::vector<std::string>* country_isos_ = nullptr;
    engine::Child<engine::Label> l_countries_;
    engine::Child<engine::Label> l_country_name_iso_;
    engine::Child<engine::Label> l_min_hint_;
    engine::Child<engine::Label> l_states_hint_;
};

}  // namespace game
