#pragma once

#include <string>

#include "engine/ui/Control.h"

namespace engine {
class BaseButton;
class Label;
class Slider;
}  // namespace engine

namespace game {

struct GameSettings;

// The mode settings screen (a child of UI): how many marbles are eliminated
// per lap (HS_Eliminations, whole numbers 1 to 100) and whether the track
// changes between laps (TB_RandomTracks). Its continue button stores both and
// opens the marble selection.
class ModeSettings : public engine::Control {
public:
    static constexpr int min_eliminations = 1;
    static constexpr int max_eliminations = 100;

    explicit ModeSettings(std::string name = "ModeSettings");
    std::string_view type_name() const override { return "ModeSettings"; }

    // The eliminations handler: L_Eliminations = "<SETTINGS_EPL>: <v>" with v
    // as a whole number, and App's elim_per_lap = v. Runs when the slider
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

    engine::ChildDeclarations listed_children() const override;

    void ready() override;

private:
    engine::Label* l_eliminations_ = nullptr;
    engine::Slider* hs_eliminations_ = nullptr;
    engine::BaseButton* tb_random_tracks_ = nullptr;
};

}  // namespace game
