/*
 * Keeps the eliminations slider, its label and the game's settings in step, and leads on to the
 * marble selection. Slider moves, loaded settings and language changes all end in
 * eliminations_changed, the one place that rounds the value and writes the label. Changes reach
 * the game's settings at once but are stored only by continue_setup.
 */
#include "game/ui/ModeSettings.h"
#include "game/ui/SelectCountry.h"

#include <algorithm>
#include <cmath>

#include "engine/settings/ConfigFile.h"
#include "engine/ui/BaseButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/GameRoot.h"
#include "game/GameSettings.h"
#include "game/ui/ParticipantSelection.h"
#include "game/ui/UiLayer.h"

namespace game {

ModeSettings::ModeSettings(std::string name) : engine::Control(std::move(name)) {
    set_mouse_filter(engine::MouseFilter::Ignore);
}

void ModeSettings::ready() {
    if (hs_eliminations_)
        hs_eliminations_->value_changed.connect([this](double v) { eliminations_changed(v); });
    if (tb_random_tracks_) tb_random_tracks_->pressed.connect([this] { random_tracks_toggled(); });
    if (engine::BaseButton* b = b_continue_) b->pressed.connect([this] { continue_setup(); });
}

// The slider's double is rounded to the nearest whole number: 7.6 gives 8, while 0.4 gives 0 and
// is raised to 1. The label is set even without a game context.
void ModeSettings::eliminations_changed(double v) {
    // The lap arithmetic divides by it: never below one marble.
    const int whole = std::max(min_eliminations, static_cast<int>(std::lround(v)));
    if (l_eliminations_)
        l_eliminations_->set_text(tr("SETTINGS_EPL") + ": " + std::to_string(whole));
    if (game()) game()->settings.elim_per_lap = whole;
}

// The slider moves silently so that the handler runs just once, by the direct call.
void ModeSettings::set_eliminations(int v) {
    if (hs_eliminations_) hs_eliminations_->set_value_no_signal(v);
    eliminations_changed(v);
}

void ModeSettings::show_settings(GameSettings& settings) {
    // The slider's own limits are used, so with a range of 1 to 100 a stored 250 becomes 100 in
    // the settings as well as on the screen.
    if (hs_eliminations_)
        settings.elim_per_lap = static_cast<int>(std::clamp<double>(
            settings.elim_per_lap, hs_eliminations_->min_value(), hs_eliminations_->max_value()));
    set_eliminations(settings.elim_per_lap);
    if (settings.random_tracks && tb_random_tracks_) tb_random_tracks_->set_pressed(true);
}

void ModeSettings::random_tracks_toggled() {
    if (game() && tb_random_tracks_)
        game()->settings.random_tracks = tb_random_tracks_->is_pressed();
}

void ModeSettings::continue_setup() {
    // Saved before the next screen is looked up, so the choices are stored even when the layer has
    // no marble selection.
    if (game()) game()->root.save_settings({"elim_per_lap", "random_tracks"});
    UiLayer* layer = UiLayer::of(this);
    engine::Control* select_country = layer ? layer->select_country() : nullptr;
    if (!select_country) {
        set_visible(false);
        return;
    }
    layer->open(*select_country);
    if (auto* selection = dynamic_cast<ParticipantSelection*>(select_country))
        selection->check_min_countries();
}

}  // namespace game
