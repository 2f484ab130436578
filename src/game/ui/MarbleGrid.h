#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {
class GridContainer;
}  // namespace engine

namespace game {

class GridMarbleButton;
class MarbleNames;

// One grid of marble buttons on the marble selection screen (the countries'
// or a subdivision folder's): builds its buttons from marble scenes, finds
// them by code, and sets their participant and followed-marble markers.
// Buttons on their way out (removed this frame) are never returned.
class MarbleGrid {
public:
    using Test = std::function<bool(const std::string& code)>;

    explicit MarbleGrid(engine::GridContainer* grid = nullptr) : grid_(grid) {}

    engine::GridContainer* container() const { return grid_; }
    // Whether `button` is one of this grid's.
    bool holds(const GridMarbleButton& button) const;

    // A new button for the marble scene at `scene_path`, named `code`, with
    // `id`; nullptr when the scene (or the grid) is missing.
    GridMarbleButton* add(const std::string& scene_path, const std::string& code, int id);
    // Removes every button at the end of the frame, under a name no lookup
    // by code can meet.
    void clear();

    // The buttons in grid order.
    std::vector<GridMarbleButton*> buttons() const;
    GridMarbleButton* button_of(const std::string& code) const;
    GridMarbleButton* first_visible() const;
    bool empty() const { return buttons().empty(); }

    // TR_Added on every button whose code passes `is_participant`, on no other.
    void mark_participants(const Test& is_participant) const;
    // The participant view (every button, participants marked) or the
    // followed-marble view (participants only, the followed one marked);
    // either keeps only the buttons whose code passes `shown` (a search),
    // when given.
    void show_participant_view(const Test& shown = {}) const;
    void show_followed_view(const Test& shown = {}) const;
    // Every button's caption: its marble's name in `names`.
    void set_captions(const MarbleNames& names) const;

private:
    engine::GridContainer* grid_;
};

}  // namespace game
