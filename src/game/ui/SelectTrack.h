#pragma once

#include <string>

#include "engine/core/Child.h"
#include "engine/ui/BaseButton.h"
#include "engine/ui/Control.h"
#include "engine/ui/GridContainer.h"
#include "game/TakesGameContext.h"

namespace engine {
class TextureButton;
}  // namespace engine

namespace game {

class LockedTrackInfo;

// The track selection screen (a child of UI), the last step of the race
// setup: one image button per track in ScrollContainer/GC_Tracks, named by
// the track id and showing the track's icon at 300 x 300 with the track's
// name (L_Name, message TRACK_NAME_<id>) under it. A locked track carries
// TR_Padlock and its price in hearts (P_Price/L_Price) and opens the unlock
// dialog (UI/LockedTrackInfo); the selected one carries the TR_Selected
// outline. Buttons/B_StartRace starts
// the race with the participants of UI/SelectCountry. The grid is built once,
// after App's start-up.
class SelectTrack : public engine::Control, public TakesGameContext {
public:
    // Side of a track button's image, px; the name takes kNameHeight under it.
    static constexpr float kButtonSize = 300;
    static constexpr float kNameHeight = 64;
    // Side of the padlock, px; it sits at a quarter of the button.
    static constexpr float kPadlockSize = 150;
    static constexpr const char* padlock_texture = "textures/locked.png";
    static constexpr const char* outline_texture = "textures/track_outline.png";

    explicit SelectTrack(std::string name = "SelectTrack");
    std::string_view type_name() const override { return "SelectTrack"; }

    engine::Child<engine::GridContainer> gc_tracks{
        this, "ScrollContainer/GC_Tracks"};  // ScrollContainer/GC_Tracks
    engine::Child<engine::BaseButton> b_startrace{this,
                                                  "Buttons/B_StartRace"};  // Buttons/B_StartRace

    // With select (a tap on a track button): a locked track
    // opens the unlock dialog, a track already marked changes nothing, any
    // other becomes the selected one. Ignored while a track unlocks. Without
    // select: removes the button's outline, if it has one.
    void select_track(engine::TextureButton* button, bool select = true);
    // Makes the button's track the selected one: outline moved to it,
    // the settings' sel_track_id set and saved.
    void ready_to_select(engine::TextureButton* button);
    // Removes the outline from every track button.
    void deselect_tracks();
    // Writes "sel_track_id" to the settings file.
    void save_selected_track() const;
    // The button of a track id, or nullptr.
    engine::TextureButton* track_button(const std::string& id) const;
    // The packaged icon of a track.
    static std::string icon_path(const std::string& id);
    // The message key of a track's name.
    static std::string name_key(const std::string& id);
    // Takes the price off a track's button (it has been unlocked).
    static void remove_price(engine::Node* button);
    // A live (not yet removed) marker image of a button, or nullptr.
    static engine::Control* marker(const engine::Node* button, const char* name);
    // B_StartRace released.
    void start_race();

    void ready() override;

private:
    // Builds the grid and makes the saved track the selected one.
    void start_up();
    LockedTrackInfo* dialog() const;
};

}  // namespace game
