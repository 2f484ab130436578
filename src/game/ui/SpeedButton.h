#pragma once

#include <string>

#include "engine/ui/Button.h"
#include "game/TakesGameContext.h"

namespace game {

// The speed control of the race view (UI/B_Speed): shows the watch clock's
// speed ("1×" .. "8×") and cycles it on a press; the choice holds for the
// race (RaceFlow::choose_speed), a new race starts at 1x. It is shown while
// the pause button is, so it comes and goes with the race, and over the
// between-laps screen, where the speed chosen applies from the next lap.
class SpeedButton : public engine::Button, public TakesGameContext {
public:
    // The sibling whose visibility it follows.
    static constexpr const char* pause_button = "B_Pause";

    explicit SpeedButton(std::string name = "B_Speed");
    std::string_view type_name() const override { return "SpeedButton"; }

    // Sets the speed (one of WatchClock::kSpeeds) for the race and shows it.
    void choose(int speed);
    // The label for a speed: "2×".
    static std::string label(int speed);

    void ready() override;
    void process(double dt) override;

private:
    void show_speed();
    // The between-laps screen is up, before the finale.
    bool between_laps() const;
};

}  // namespace game
