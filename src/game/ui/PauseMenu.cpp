/*
 * Runs the pause screen: resuming goes through the screen layer when that is the parent, and
 * leaving for the menu reloads the current scene.
 */
#include "game/ui/PauseMenu.h"

#include "engine/core/SceneTree.h"
#include "engine/ui/BaseButton.h"
#include "engine/ui/Button.h"
#include "game/ui/UiLayer.h"

namespace game {

PauseMenu::PauseMenu(std::string name) : Screen(std::move(name)) {
    set_pause_mode(engine::PauseMode::Always);
}

void PauseMenu::ready() {
    if (engine::BaseButton* b = b_resume_) b->pressed.connect([this] { resume(); });
    if (auto* b = b_menu_.get()) b->pressed.connect([this] { menu(); });
}

void PauseMenu::set_visible(bool on) {
    engine::Control::set_visible(on);
    if (!on) return;
    if (engine::Button* b = b_menu_) b->set_text(tr("BUTTON_M"));
}

bool PauseMenu::back() {
    resume();
    return true;
}

void PauseMenu::resume() {
    if (auto* layer = dynamic_cast<UiLayer*>(parent())) {
        layer->resume();
        return;
    }
    // Without a UiLayer above it the screen lifts the pause and hides itself.
    if (engine::SceneTree* t = tree()) t->set_paused(false);
    set_visible(false);
}

void PauseMenu::menu() {
    engine::SceneTree* t = tree();
    if (!t) return;
    // The pause is set on the tree, not on the scene being reloaded, so it is lifted here.
    t->set_paused(false);
    t->reload_current_scene();
}

}  // namespace game
