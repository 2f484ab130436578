#pragma once

#include "engine/core/Child.h"
#include "engine/ui/BaseButton.h"
#include "engine/ui/Button.h"
#include "game/TakesGameContext.h"
#include "game/ui/Screen.h"

namespace game {

// The pause screen (a child of UI), shown over the frozen race. It keeps
// running while the tree is paused: resume, or leave to the main menu (which
// reloads the game scene).
class PauseMenu : public Screen, public TakesGameContext {
public:
    explicit PauseMenu(std::string name = "PauseMenu");
    std::string_view type_name() const override { return "PauseMenu"; }

    // Button handlers (each runs on release of its button).
    void resume();
    void menu();
    // A step back resumes the race.
    bool back() override;
    // Escape: as the resume button.
    bool cancel() override { return back(); }

    // Showing the screen labels its menu button in the current locale.
    void set_visible(bool visible) override;
    void ready() override;
    engine::Descendant<engine::BaseButton> b_resume_{this, "B_Resume"};
    engine::Descendant<engine::Button> b_menu_{this, "B_Menu"};
};

}  // namespace game
