/*
 * Sends each menu button to its screen in the UI layer. Most handlers give open() a getter of
 * UiLayer, and it finds the screen and lays it over the menu; the championship and the
 * achievements choose their own way. Where the layer or the screen is absent, open() returns
 * false, which play() uses to fall back to another screen.
 */
#include "game/ui/MainMenu.h"

#include "engine/ui/BaseButton.h"
#include "game/GameRoot.h"
#include "game/GameServices.h"
#include "game/ui/Achievements.h"
#include "game/ui/ChampionshipStandings.h"
#include "game/ui/Credits.h"
#include "game/ui/ModeSettings.h"
#include "game/ui/Options.h"
#include "game/ui/PlayOptions.h"
#include "game/ui/Shop.h"
#include "game/ui/Statistics.h"
#include "game/ui/UiLayer.h"

namespace game {

MainMenu::MainMenu(std::string name) : engine::Control(std::move(name)) {
    // The menu's own area takes no mouse input; its buttons do.
    set_mouse_filter(engine::MouseFilter::Ignore);
}

void MainMenu::ready() {
    const std::pair<engine::BaseButton*, void (MainMenu::*)()> buttons[] = {
        {b_play_, &MainMenu::play},
        {b_shop_, &MainMenu::shop},
        {b_options_, &MainMenu::options},
        {b_credits_, &MainMenu::credits},
        {b_achievements_, &MainMenu::achievements},
        {b_statistics_, &MainMenu::statistics},
        {b_championship_, &MainMenu::championship},
    };
    // The handler is copied into the lambda because the table is local to ready(). Buttons absent
    // from the scene are skipped.
    for (const auto& [b, handler] : buttons)
        if (b) b->pressed.connect([this, handler = handler] { (this->*handler)(); });
}

// A template because the getters return different screen types, each converted to a Control here.
template <class Pick>
bool MainMenu::open(Pick screen_of_layer, bool over) {
    UiLayer* layer = UiLayer::of(this);
    engine::Control* screen = layer ? (layer->*screen_of_layer)() : nullptr;
    if (!screen) return false;
    layer->open(*screen, over ? UiLayer::Cover::Over : UiLayer::Cover::Whole);
    return true;
}

void MainMenu::play() {
    // The play options pass on to the mode settings by themselves; a layer
    // without them starts the setup at the mode settings.
    if (!open(&UiLayer::play_options)) open(&UiLayer::mode_settings);
}

void MainMenu::shop() {
    open(&UiLayer::shop);
}

void MainMenu::options() {
    open(&UiLayer::options, true);
}

void MainMenu::credits() {
    open(&UiLayer::credits, true);
}

void MainMenu::statistics() {
    open(&UiLayer::statistics, true);
}

void MainMenu::championship() {
    // Does not use open(), since the standings screen itself decides between showing the season
    // and its setup.
    UiLayer* layer = UiLayer::of(this);
    if (auto* standings =
            layer ? layer->screen_as<ChampionshipStandings>("ChampionshipStandings") : nullptr)
        standings->open_from_menu();
}

void MainMenu::achievements() {
    GameServices* services = game() ? game()->root.game_services() : nullptr;
    // The services object can exist without a service behind it, so both are tested.
    if (services && services->service) {
        services->show_achievements();
        return;
    }
    // No games service: the game's own list, over the menu.
    open(&UiLayer::achievements, true);
}

}  // namespace game
