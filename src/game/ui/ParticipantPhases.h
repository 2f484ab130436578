#pragma once

#include <string>

namespace game {

// What the back rule needs from the marble selection screen (SelectCountry)
// to return from its second phase (the followed marble) to its first (the
// participants). The screen derives from it; its phase itself is read from
// the visibility of its button B_Continue2.
class ParticipantPhases {
public:
    virtual ~ParticipantPhases();
    // "countries" or "states".
    virtual std::string current_category() const = 0;
    // Restores the participant view of the grid.
    virtual void show_added_countries() = 0;
};

}  // namespace game
