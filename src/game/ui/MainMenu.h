#pragma once

#include <string_view>

#include "engine/core/Child.h"
#include "engine/ui/BaseButton.h"
#include "engine/ui/Control.h"
#include "game/TakesGameContext.h"

namespace game {

// The main menu (a child of UI), visible when the game scene starts, over the
// tumbling mixer: play, championship, shop, options, credits, achievements and
// statistics. A button whose screen is not in the layer does nothing.
class MainMenu : public engine::Control, public TakesGameContext {
public:
    explicit MainMenu(std::string name = "MainMenu");
    std::string_view type_name() const override { return "MainMenu"; }

    // Button handlers (each runs on release of its button).
    void play();
    void shop();
    void options();
    void credits();
    void achievements();
    void statistics();
    void championship();

    void ready() override;

private:
    // Opens the layer's screen that `screen_of_layer` (a UiLayer accessor)
    // gives, over the menu (`over`) or in its place; false when the layer
    // has no such screen.
    template <class Pick>
    bool open(Pick screen_of_layer, bool over = false);
    engine::Descendant<engine::BaseButton> b_play_{this, "B_Play"};
    engine::Descendant<engine::BaseButton> b_shop_{this, "B_Shop"};
    engine::Descendant<engine::BaseButton> b_options_{this, "B_Options"};
    engine::Descendant<engine::BaseButton> b_credits_{this, "B_Credits"};
    engine::Descendant<engine::BaseButton> b_achievements_{this, "B_Achievements"};
    engine::Descendant<engine::BaseButton> b_statistics_{this, "B_Statistics"};
    engine::Descendant<engine::BaseButton> b_championship_{this, "B_Championship"};
};

}  // namespace game
