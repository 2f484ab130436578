#include "game/ui/UiLayer.h"

#include "engine/core/SceneTree.h"
#include "engine/ui/BaseButton.h"
#include "game/App.h"

namespace game {
namespace {

bool shown(const engine::Node* n) {
    return n && n->visible();
}

void show(engine::Node* n, bool on) {
    if (n) n->set_visible(on);
}

}  // namespace

UiLayer::UiLayer(std::string name) : engine::Control(std::move(name)) {
    set_mouse_filter(engine::MouseFilter::Ignore);
}

void UiLayer::ready() {
    if (auto* b = find_as<engine::BaseButton>("B_Back")) b->pressed.connect([this] { back(); });
    if (auto* b = find_as<engine::BaseButton>("B_Pause")) b->pressed.connect([this] { pause(); });
}

bool UiLayer::back_inside_shop(engine::Node& shop) {
    engine::Node* categories = shop.find("Categories");
    engine::Node* states = shop.find("States");
    engine::Node* states_countries = shop.find("StatesCountries");
    if (!shown(categories) && !shown(states) && !shown(states_countries)) {
        show(categories, true);  // the counter-only view opens its category list
        return true;
    }
    if (shown(states)) {
        show(states, false);
        show(states_countries, true);
        return true;
    }
    if (shown(states_countries)) {
        show(states_countries, false);
        show(categories, true);
        return true;
    }
    shop.set_visible(false);
    return false;
}

void UiLayer::back() {
    const App* app = App::of(this);
    engine::Node* back_button = find("B_Back");

    if (engine::Node* locked = find("LockedTrackInfo"); shown(locked)) {
        locked->set_visible(false);
        show(find("SelectTrack/B_StartRace"), true);
        return;
    }
    engine::Node* play_options = find("PlayOptions");
    engine::Node* mode_settings = find("ModeSettings");
    engine::Node* shop = find("Shop");
    if (shown(play_options) || shown(mode_settings) || shown(shop)) {
        show(play_options, false);
        show(mode_settings, false);
        if (shown(shop) && back_inside_shop(*shop)) return;
        if (app && app->race_started) {
            show(find("LapEnded"), true);
        } else {
            show(find("MainMenu"), true);
        }
        show(back_button, false);
        return;
    }
    if (engine::Node* select_track = find("SelectTrack"); shown(select_track)) {
        select_track->set_visible(false);
        show(find("SelectCountry"), true);
        return;
    }
    // A replay without hearts in a layer that has no shop shows only the back
    // button: it leads back to the between-laps screen.
    if (!shop && app && app->race_started && shown(back_button)) {
        show(find("LapEnded"), true);
        show(back_button, false);
    }
}

void UiLayer::pause() {
    // Without a pause screen there would be no way to resume.
    engine::Node* menu = find("PauseMenu");
    if (!menu) return;
    menu->set_visible(true);
    show(find("B_Pause"), false);
    if (engine::SceneTree* t = tree()) t->set_paused(true);
}

}  // namespace game
