/*
 * Decides, as the screen opens, whether a saved race is offered or the player goes straight on to
 * the mode settings. The autosave is read at that moment and its lap and marble count fill the
 * label. The same passage to the mode settings serves a new race and a saved one that will not
 * continue.
 */
#include "game/ui/PlayOptions.h"

#include "engine/core/SceneTree.h"
#include "engine/ui/BaseButton.h"
#include "engine/ui/Label.h"
#include "game/App.h"
#include "game/RaceFlow.h"
#include "game/RaceState.h"
#include "game/ui/ModeSettings.h"
#include "game/ui/Texts.h"
#include "game/ui/UiLayer.h"

namespace game {
PlayOptions::PlayOptions(std::string name) : engine::Control(std::move(name)) {
    set_mouse_filter(engine::MouseFilter::Ignore);
}

void PlayOptions::ready() {
    if (engine::BaseButton* b = b_continue_race_) b->pressed.connect([this] { continue_race(); });
    if (engine::BaseButton* b = b_new_race_) b->pressed.connect([this] { new_race(); });
}

void PlayOptions::set_visible(bool on) {
    // Taken before the base call changes visible(), so a repeated show does not read the file
    // again.
    const bool opened = on && !visible();
    engine::Control::set_visible(on);
    if (opened && is_ready()) shown_again();
}

std::string PlayOptions::last_race_info() const {
    return last_race_info(App::read_autosave(tree()->resources()));
}

std::string PlayOptions::last_race_info(const std::optional<RaceState>& race) const {
    // With lap 3 and 12 marbles left, the lines end in 3 and 12; without a race both values are
    // blank.
    const std::string lap = race ? std::to_string(race->current_lap) : "";
    const std::string marbles = race ? std::to_string(race->countries_left) : "";
    return tr("MAP_L") + " " + lap + "\n" + tr("MARBLES_M") + ": " + marbles;
}

void PlayOptions::shown_again() {
    // Only a saved race that can run is offered; anything else in the file
    // has been kept aside by reading it.
    if (const auto race = App::read_autosave(tree()->resources())) {
        if (last_race_info_) last_race_info_->set_text(last_race_info(race));
        return;
    }
    pass_to_mode_settings();
}

void PlayOptions::pass_to_mode_settings() {
    // Without a layer or mode settings the screen just hides. That does not lead back into
    // shown_again, since opened is false then.
    UiLayer* layer = UiLayer::of(this);
    engine::Control* mode_settings = layer ? layer->mode_settings() : nullptr;
    if (mode_settings)
        layer->replace(*this, *mode_settings);
    else if (visible())
        set_visible(false);
}

void PlayOptions::continue_race() {
    // The file may have changed since the screen was shown.
    if (game() && !game()->flow.continue_saved()) pass_to_mode_settings();
}

void PlayOptions::new_race() {
    pass_to_mode_settings();
    if (game()) game()->root.delete_autosave();
}

}  // namespace game
