#include "game/ui/MainMenu.h"

#include "engine/ui/BaseButton.h"
#include "game/App.h"
#include "game/GameServices.h"

namespace game {

MainMenu::MainMenu(std::string name) : engine::Control(std::move(name)) {
    set_mouse_filter(engine::MouseFilter::Ignore);
}

void MainMenu::ready() {
    const std::pair<const char*, void (MainMenu::*)()> buttons[] = {
        {"B_Play", &MainMenu::play},
        {"B_Shop", &MainMenu::shop},
        {"B_Options", &MainMenu::options},
        {"B_Credits", &MainMenu::credits},
        {"B_Achievements", &MainMenu::achievements},
        {"B_Statistics", &MainMenu::statistics},
    };
    for (const auto& [name, handler] : buttons)
        if (auto* b = find_descendant<engine::BaseButton>(name))
            b->pressed.connect([this, handler = handler] { (this->*handler)(); });
}

void MainMenu::leave_for(engine::Node* screen) {
    if (!screen || !parent()) return;  // nowhere to go: stay on the menu
    set_visible(false);
    screen->set_visible(true);
    if (engine::Node* back = parent()->find("B_Back")) back->set_visible(true);
}

void MainMenu::play() {
    if (!parent()) return;
    // The play options pass on to the mode settings by themselves; a layer
    // without them starts the setup at the mode settings.
    engine::Node* screen = parent()->find("PlayOptions");
    if (!screen) screen = parent()->find("ModeSettings");
    leave_for(screen);
}

void MainMenu::shop() {
    if (parent()) leave_for(parent()->find("Shop"));
}

void MainMenu::options() {
    if (!parent()) return;
    if (engine::Node* screen = parent()->find("Options")) screen->set_visible(true);
}

void MainMenu::credits() {
    if (!parent()) return;
    if (engine::Node* screen = parent()->find("Credits")) screen->set_visible(true);
}

void MainMenu::statistics() {
    if (parent())
        if (engine::Node* screen = parent()->find("Statistics")) screen->set_visible(true);
}

void MainMenu::achievements() {
    App* app = App::of(this);
    if (app && app->game_services && app->game_services->service) {
        app->game_services->show_achievements();
        return;
    }
    // No games service: the game's own list, over the menu.
    if (parent())
        if (engine::Node* screen = parent()->find("Achievements")) screen->set_visible(true);
}

}  // namespace game
