#pragma once

#include "engine/ui/Control.h"

namespace game {

// The screen layer `UI` (a child of App, 1920 x 1080 view px): holds every
// screen and the floating buttons B_Back and B_Pause, and runs their rules.
// Screens that are not in the layer are skipped by the back rule.
class UiLayer : public engine::Control {
public:
    explicit UiLayer(std::string name = "UI");
    std::string_view type_name() const override { return "UiLayer"; }

    // B_Back released: steps back one screen (first match wins).
    void back();
    // B_Pause released: shows the pause screen and pauses the game world.
    void pause();

    void ready() override;

private:
    // The shop's step back inside itself; true when that was the whole step.
    bool back_inside_shop(engine::Node& shop);
};

}  // namespace game
