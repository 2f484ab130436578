#pragma once

#include "engine/ui/Button.h"
#include "game/TakesGameContext.h"

namespace game {

class RaceCamera;

// The race view's camera button (and the F key): switches the camera
// between the whole course and following the followed marble. It belongs
// to the race view's floating controls, so it is shown exactly while the
// pause button B_Pause beside it is. Its text names what a press switches
// to. A new race starts on the whole course.
class CameraToggle : public engine::Button, public TakesGameContext {
public:
    explicit CameraToggle(std::string name = "B_Camera");
    std::string_view type_name() const override { return "CameraToggle"; }

    // What a press does: the other camera mode.
    void toggle();
    // Follows B_Pause's visibility and the camera's mode.
    void refresh();

    void ready() override;
    void process(double dt) override;

private:
    RaceCamera* race_camera() const;

    bool labelled_following_ = false;  // the mode the text was made for
};

}  // namespace game
