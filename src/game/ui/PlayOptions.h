#pragma once

#include <optional>
#include <string>

#include "engine/core/Child.h"
#include "engine/ui/BaseButton.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "game/TakesGameContext.h"
class Label;

namespace game {

struct RaceState;

// The play options screen (a child of UI), opened by the main menu's play
// button. With a saved race (autosave.cfg) it shows that race's lap and
// marble count and offers to continue it or to start a new one; without one
// it hides itself and opens the mode settings, so play leads straight there.
class PlayOptions : public engine::Control, public TakesGameContext {
public:
    explicit PlayOptions(std::string name = "PlayOptions");
    std::string_view type_name() const override { return "PlayOptions"; }

    // The two lines of L_LastRaceInfo for a saved race: "<MAP_L> <lap>" and
    // "<MARBLES_M>: <marbles left>", from autosave.cfg (both values empty
    // when it holds no race that can run).
    std::string last_race_info() const;

    // B_ContinueRace released: the saved race resumes at the start of its lap.
    void continue_race();
    // B_NewRace released: the mode settings open and the saved race is dropped.
    void new_race();

    // Showing the screen (once it is ready) runs the rule above: refresh the
    // info lines, or pass on to the mode settings.
    void set_visible(bool visible) override;
    void ready() override;

private:
    std::string last_race_info(const std::optional<RaceState>& race) const;
    void shown_again();
    // Opens the mode settings in this screen's place, as with no saved race:
    // a step back from them leads to the main menu.
    void pass_to_mode_settings();
    engine::Descendant<engine::Label> last_race_info_{this, "L_LastRaceInfo"};
    engine::Descendant<engine::BaseButton> b_continue_race_{this, "B_ContinueRace"};
    engine::Descendant<engine::BaseButton> b_new_race_{this, "B_NewRace"};
};

}  // namespace game
