#pragma once

namespace game {

class App;

// The race view's keys for how the race is watched, the same in every front
// end: 1..4 choose the speed (1x, 2x, 4x, 8x) through the speed button, F
// switches the camera through the camera button. A key works only while its
// button is shown (the speed button also over the between-laps screen, for
// the next lap), so the digits typed on the menu's screens never change a
// race's speed.
class WatchKeys {
public:
    // Acts on `key` ('1'..'4', 'f' or 'F'); false when it did nothing.
    static bool press(App& app, char key);
};

}  // namespace game
