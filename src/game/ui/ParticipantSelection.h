#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine {
class Resources;
}  // namespace engine

namespace game {

class Catalogue;

// What the other screens see of the marble selection screen (SelectCountry):
// the participants the track selection races, the subdivision lists the shop
// fills at start-up, and the operations the mode settings and the options
// call. The screen derives from it.
class ParticipantSelection {
public:
    // One entry per subdivision folder in catalogue order: the folder name
    // ("can", "eng", "usa") and, in the folder's catalogue order, locked ones
    // included, the display names (state_names) or the codes (state_isos).
    using FolderLists = std::vector<std::pair<std::string, std::vector<std::string>>>;

    virtual ~ParticipantSelection();

    // The participants, in the order they were added.
    std::vector<std::string> selected_isos;
    FolderLists state_names;
    FolderLists state_isos;

    // Appends one (folder, names) and one (folder, codes) pair per folder of
    // the catalogue's subdivisions to state_names and state_isos (the names
    // read from the scenes in `resources`).
    void add_subdivision_lists(const Catalogue& catalogue, engine::Resources& resources);
    // The same lists appended to any pair of lists (the shop keeps its own
    // when there is no marble selection screen).
    static void add_subdivision_lists(const Catalogue& catalogue, engine::Resources& resources,
                                      FolderLists& names, FolderLists& isos);
    // The list of `folder` in `lists`, or nullptr.
    static const std::vector<std::string>* folder_list(const FolderLists& lists,
                                                       const std::string& folder);

    // The codes the track selection races: the participants, or the field
    // the names tab went on with (names, with the flags when asked).
    virtual std::vector<std::string> race_codes() const { return selected_isos; }
    // Shows B_Continue when enough participants are chosen for elim_per_lap.
    virtual void check_min_countries() = 0;
    // Re-texts the category and preset choosers in the current language.
    virtual void update_option_button_texts() = 0;
};

}  // namespace game
