#include "game/ui/SpeedButton.h"

#include <cstdio>

#include "game/App.h"
#include "game/WatchClock.h"

namespace game {

SpeedButton::SpeedButton(std::string name) : engine::Button(std::move(name)) {}

std::string SpeedButton::label(int speed) {
    return std::to_string(speed) + "\u00d7";
}

void SpeedButton::ready() {
    engine::Button::ready();
    pressed.connect([this] {
        if (App* app = App::of(this)) {
            WatchClock& clock = app->watch_clock();
            clock.cycle_speed();
            choose(clock.speed());
        }
    });
    if (!parent() || !parent()->find(pause_button))
        std::fprintf(stderr, "quandrel: %s has no sibling %s\n", name().c_str(), pause_button);
    show_speed();
    set_processing(true);
}

void SpeedButton::choose(int speed) {
    App* app = App::of(this);
    if (!app) return;
    app->watch_clock().set_speed(speed);
    app->settings().watch_speed = app->watch_clock().speed();
    app->save_settings({"watch_speed"});
    show_speed();
}

void SpeedButton::show_speed() {
    const App* app = App::of(this);
    const std::string text = label(app ? app->watch_clock().speed() : 1);
    if (text != this->text()) set_text(text);
}

void SpeedButton::process(double /*dt*/) {
    const engine::Node* pause = parent() ? parent()->find(pause_button) : nullptr;
    const bool shown = pause && pause->visible();
    if (shown != visible()) set_visible(shown);
    if (shown) show_speed();
}

}  // namespace game
