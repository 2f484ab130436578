/*
 * Turns a key press into a call on the speed or camera button, provided that button exists and is
 * visible in the tree; otherwise it returns false and changes nothing.
 */
#include "game/ui/WatchKeys.h"

#include "game/App.h"
#include "game/WatchClock.h"
#include "game/ui/CameraToggle.h"
#include "game/ui/SpeedButton.h"

namespace game {

bool WatchKeys::press(App& app, char key) {
    if (!app.ui()) return false;
    if (key >= '1' && key <= '4') {
        auto* button = app.ui()->find_as<SpeedButton>("B_Speed");
        if (!button || !button->is_visible_in_tree()) return false;
        // Subtracting '0' turns the digit character into its number: '3' passes 3.
        button->choose(WatchClock::speed_for_key(key - '0'));
        return true;
    }
    if (key == 'f' || key == 'F') {
        auto* toggle = app.ui()->find_as<CameraToggle>("B_Camera");
        if (!toggle || !toggle->is_visible_in_tree()) return false;
        toggle->toggle();
        return true;
    }
    return false;
}

}  // namespace game
