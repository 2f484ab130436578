#pragma once

#include "engine/core/Node2D.h"

namespace game {

// What every track offers the race: it is attached under MapTemplate as
// "Track", runs its own moving parts and teleports, and switches between its
// enabled arrangement (the track as designed) and the eliminating or final
// arrangement once a lap's spots are gone.
class Track : public engine::Node2D {
public:
    // True while the eliminating or final arrangement is in force.
    bool disabled_tps = false;

    // enable true: the enabled arrangement for the current lap. enable false:
    // the eliminating arrangement, or with final_lap the final one.
    virtual void enable_teleports(bool enable = true, bool final_lap = false) = 0;
};

}  // namespace game
