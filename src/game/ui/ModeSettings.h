#pragma once

#include <string>

#include "engine/core/Child.h"
#include "engine/ui/BaseButton.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/TakesGameContext.h"
class Slider;
class Label;
class BaseButton;

namespace game {

struct GameSettings;

// The mode settings screen (a child of UI): how many marbles are eliminated
// per lap (HS_Eliminations, whole numbers 1 to 100) and whether the track
// changes between laps (TB_RandomTracks). Its continue button stores both and
// opens the marble selection.
class ModeSettings : public engine::Control, public TakesGameContext {
public:
    static constexpr int min_eliminations = 1;
    static constexpr int max_eliminations = 100;

    explicit ModeSettings(std::string name = "ModeSettings");
    std::string_view type_name() const override { return "ModeSettings"; }

    // The eliminations handler: L_Eliminations = "<SETTINGS_EPL>: <v>" with v
    // as a whole number, and the settings' elim_per_lap = v. Runs when the slider
    // changes; the settings loading and a change of language call it too.
    void eliminations_changed(double v);
    // Puts the slider at `v` without its signal and runs the handler.
    void set_eliminations(int v);
    // Shows loaded settings: the eliminations, first brought inside the
    // slider's range, and the random tracks toggle pressed when they are on.
    void show_settings(GameSettings& settings);
    // TB_RandomTracks released: random_tracks follows the toggle.
    void random_tracks_toggled();
    // B_Continue released: "elim_per_lap" and "random_tracks" (0 or 1) are
    // stored, and the marble selection opens with its continue button checked.
    void continue_setup();

    void ready() override;

private:
    engine::Child<engine::Label> l_eliminations_{
        this, "ScrollContainer/Settings/Eliminations/L_Eliminations"};
    engine::Child<engine::Slider> hs_eliminations_{
        this, "ScrollContainer/Settings/Eliminations/HS_Eliminations"};
    engine::Child<engine::BaseButton> tb_random_tracks_{
        this, "ScrollContainer/Settings/RandomTracks/TB_RandomTracks"};
    engine::Child<engine::BaseButton> b_continue_{this, "B_Continue"};
};

}  // namespace game
