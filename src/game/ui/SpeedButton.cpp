/*
 * Passes each press to the watch clock and then to the race flow, and decides in process whether
 * the button shows. A press steps the clock first, and choose hands the speed it then has to
 * RaceFlow. show_speed reads the label back from the clock, so a speed changed elsewhere appears
 * as well while the button is shown.
 */
#include "game/ui/SpeedButton.h"

#include <cstdio>

#include "game/RaceFlow.h"
#include "game/WatchClock.h"
#include "game/ui/UiLayer.h"

namespace game {

SpeedButton::SpeedButton(std::string name) : engine::Button(std::move(name)) {}

std::string SpeedButton::label(int speed) {
    return std::to_string(speed) + "\u00d7";
}

void SpeedButton::ready() {
    engine::Button::ready();
    pressed.connect([this] {
        if (game()) {
            WatchClock& clock = game()->watch_clock;
            clock.cycle_speed();
            choose(clock.speed());
        }
    });
    if (!parent() || !parent()->find(pause_button))
        std::fprintf(stderr, "quandrel: %s has no sibling %s\n", name().c_str(), pause_button);
    show_speed();
    // Processing has to go on while the button is hidden, as process is what brings it back.
    set_processing(true);
}

void SpeedButton::choose(int speed) {
    if (!game()) return;
    game()->flow.choose_speed(speed);
    show_speed();
}

void SpeedButton::show_speed() {
    const std::string text = label(game() ? game()->watch_clock.speed() : 1);
    // Runs at each process call while shown, so the text is set only when it differs.
    if (text != this->text()) set_text(text);
}

bool SpeedButton::between_laps() const {
    if (!game()) return false;
    const RaceFlow::Stage stage = game()->flow.stage();
    if (stage != RaceFlow::Stage::BetweenLaps && stage != RaceFlow::Stage::RaceOver) return false;
    // Not over the shop that a replay without hearts opens instead.
    const UiLayer* layer = UiLayer::of(this);
    const engine::Node* screen = layer ? layer->screen("LapEnded") : nullptr;
    return screen && screen->is_visible_in_tree();
}

void SpeedButton::process(double /*dt*/) {
    const engine::Node* pause = parent() ? parent()->find(pause_button) : nullptr;
    const bool shown = (pause && pause->visible()) || between_laps();
    if (shown != visible()) set_visible(shown);
    if (shown) show_speed();
}

}  // namespace game
