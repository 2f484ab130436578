#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Child.h"
#include "engine/ui/BaseButton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "engine/ui/LineEdit.h"
#include "engine/ui/OptionButton.h"
#include "game/Championship.h"
#include "game/ParticipantPresets.h"
#include "game/TakesGameContext.h"
#include "game/ui/Screen.h"

namespace game {

// The setup of a new championship (a child of UI, opened by the main menu's
// Championship button when no season is saved, or by the standings' New
// championship): the field (OB_Field: the preset lists), the number of races
// (3 to 16), the eliminations per lap, the points per place (LE_Points:
// numbers separated by commas), the lap-1 point, and each race's track
// (GC_Tracks: a button per race; a press moves that race to the next
// unlocked track; B_Draw draws them all again, no track twice before each
// has run). B_Start writes championship.json and opens the standings, from
// which the first race starts.
class ChampionshipSetup : public Screen, public TakesGameContext {
public:
    static constexpr int kDefaultRaces = 5;

    explicit ChampionshipSetup(std::string name = "ChampionshipSetup");
    std::string_view type_name() const override { return "ChampionshipSetup"; }

    // What the screen's controls set, as the season would start.
    const Championship::Setup& setup() const { return setup_; }
    // The points table LE_Points holds, or nullopt when it is not a list of
    // 0 to kMaxScoredPlaces numbers from 0 to kMaxPlacePoints.
    std::optional<std::vector<int>> typed_points() const;

    void choose_field(int preset);
    void change_races(int delta);
    void change_elim(int delta);
    void draw_tracks();
    // Race `index` (0-based) goes to the next unlocked track.
    void next_track_of(int index);
    void toggle_lap_point();
    // B_Start: the season is written and its standings open; false (the
    // player told why) when the points cannot be read or the file not written.
    bool start();
    void close();
    bool cancel() override {
        close();
        return true;
    }

    void set_visible(bool on) override;
    void ready() override;

private:
    void reset();
    void refresh();
    void fill_track_buttons();

    Championship::Setup setup_;
    ParticipantPresets presets_;
    int preset_ = 0;
    std::vector<std::string> unlocked_;
    // Draws made on this screen, so each press of B_Draw gives other tracks.
    std::uint64_t draws_ = 0;

    engine::Child<engine::OptionButton> ob_field_{this, "OB_Field"};
    engine::Child<engine::Label> l_field_count_{this, "L_FieldCount"};
    engine::Child<engine::Label> l_races_{this, "L_Races"};
    engine::Child<engine::BaseButton> b_races_less_{this, "B_RacesLess"};
    engine::Child<engine::BaseButton> b_races_more_{this, "B_RacesMore"};
    engine::Child<engine::Label> l_elim_{this, "L_Elim"};
    engine::Child<engine::BaseButton> b_elim_less_{this, "B_ElimLess"};
    engine::Child<engine::BaseButton> b_elim_more_{this, "B_ElimMore"};
    engine::Child<engine::LineEdit> le_points_{this, "LE_Points"};
    engine::Child<engine::Button> b_lap_point_{this, "B_LapPoint"};
    engine::Child<engine::BaseButton> b_draw_{this, "B_Draw"};
    engine::Child<engine::Control> gc_tracks_{this, "GC_Tracks"};
    engine::Child<engine::BaseButton> b_start_{this, "B_Start"};
};

}  // namespace game
