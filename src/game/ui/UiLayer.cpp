#include "game/ui/UiLayer.h"

#include "engine/core/SceneTree.h"
#include "engine/ui/BaseButton.h"
#include "game/App.h"
#include "game/ui/ParticipantSelection.h"
#include "game/ui/UnlockDialogState.h"

namespace game {
namespace {

// A named part of a screen: a direct child, or the first one deeper down.
engine::Node* part(const engine::Node& screen, const char* name) {
    if (engine::Node* n = screen.find(name)) return n;
    return screen.find_descendant<engine::Node>(name);
}

}  // namespace

UiLayer::UiLayer(std::string name) : engine::Control(std::move(name)) {
    set_mouse_filter(engine::MouseFilter::Ignore);
}

void UiLayer::ready() {
    if (auto* b = find_as<engine::BaseButton>("B_Back")) b->pressed.connect([this] { back(); });
    if (auto* b = find_as<engine::BaseButton>("B_Pause")) b->pressed.connect([this] { pause(); });
    if (auto* b = find_as<engine::BaseButton>("TB_Chest")) b->pressed.connect([this] { chest(); });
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

void UiLayer::back_inside_select_country(engine::Node& select_country) {
    engine::Node* continue2 = part(select_country, "B_Continue2");
    if (!shown(continue2)) {  // phase 1: the participants
        select_country.set_visible(false);
        show(find("ModeSettings"), true);
        return;
    }
    // Phase 2 (the followed marble) goes back to phase 1.
    auto* phases = dynamic_cast<ParticipantSelection*>(&select_country);
    show(continue2, false);
    show(part(select_country, "B_Continue"), true);
    show(part(select_country, "TB_CheckAll"), true);
    if (!phases || phases->current_category() == "countries")
        show(part(select_country, "OB_Presets"), true);
    if (phases) phases->show_added_countries();
}

void UiLayer::back() {
    const App* app = App::of(this);
    engine::Node* back_button = find("B_Back");
    engine::Node* locked = find("LockedTrackInfo");

    if (shown(locked)) {
        locked->set_visible(false);
        if (engine::Node* select_track = find("SelectTrack"))
            show(part(*select_track, "B_StartRace"), true);
        return;
    }
    engine::Node* play_options = find("PlayOptions");
    engine::Node* mode_settings = find("ModeSettings");
    engine::Node* shop = find("Shop");
    if (shown(play_options) || shown(mode_settings) || shown(shop)) {
        show(play_options, false);
        show(mode_settings, false);
        if (shown(shop) && back_inside_shop(*shop)) return;
        if (app && app->race().race_started) {
            show(find("LapEnded"), true);
            show(back_button, false);
            return;
        }
        if (auto* dialog = dynamic_cast<UnlockDialogState*>(locked); dialog && dialog->show_shop) {
            dialog->show_shop = false;
            locked->set_visible(true);
            show(find("SelectTrack"), true);
            return;
        }
        show(find("MainMenu"), true);
        show(back_button, false);
        return;
    }
    if (engine::Node* select_country = find("SelectCountry"); shown(select_country)) {
        back_inside_select_country(*select_country);
        return;
    }
    if (engine::Node* select_track = find("SelectTrack"); shown(select_track)) {
        select_track->set_visible(false);
        show(find("SelectCountry"), true);
        return;
    }
    // A replay without hearts in a layer that has no shop shows only the back
    // button: it leads back to the between-laps screen.
    if (!shop && app && app->race().race_started && shown(back_button)) {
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

void UiLayer::resume() {
    if (engine::SceneTree* t = tree()) t->set_paused(false);
    show(find("PauseMenu"), false);
    show(find("B_Pause"), true);
}

void UiLayer::chest() {
    show(find("Rewarded"), true);
}

}  // namespace game
