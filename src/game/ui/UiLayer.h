#pragma once

#include "engine/ui/Control.h"

namespace game {

// The screen layer `UI` (a child of App, 1920 x 1080 view px): holds every
// screen and the floating buttons B_Back, B_Pause and TB_Chest, and runs
// their rules. Screens that are not in the layer are skipped by the back rule.
class UiLayer : public engine::Control {
public:
    explicit UiLayer(std::string name = "UI");
    std::string_view type_name() const override { return "UiLayer"; }

    // B_Back released: steps back one screen (first match wins).
    void back();
    // B_Pause released: shows the pause screen and pauses the game world.
    void pause();
    // PauseMenu's resume: the world goes on, the pause button comes back.
    void resume();
    // TB_Chest released: opens the reward dialog.
    void chest();

    void ready() override;

private:
    // The shop's step back inside itself; true when that was the whole step.
    bool back_inside_shop(engine::Node& shop);
    // The marble selection screen's step back.
    void back_inside_select_country(engine::Node& select_country);
};

}  // namespace game
