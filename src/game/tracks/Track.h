#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Node2D.h"

namespace engine {
class Area;
class PhysicsBody;
class RigidBody;
}  // namespace engine

namespace game {

class App;

// What every track offers the race: it is attached under MapTemplate as
// "Track", runs its own moving parts and teleports, and switches between its
// enabled arrangement (the track as designed) and the eliminating or final
// arrangement once a lap's spots are gone.
//
// A track declares the nodes of its scene that its behaviour needs
// (declared_children()); the ones missing when it becomes ready are kept in
// missing_children(), so that a renamed node is caught by the content tests
// instead of silently switching a feature off.
class Track : public engine::Node2D {
public:
    // A marble's standard values, which the finish routes give back.
    static constexpr float kMarbleMass = 65535;
    static constexpr float kMarbleFriction = 1;
    static constexpr float kMarbleGravityScale = 1;
    static constexpr std::uint32_t kMarbleBits = 7;

    // True while the eliminating or final arrangement is in force.
    bool disabled_tps = false;

    // enable true: the enabled arrangement for the current lap. enable false:
    // the eliminating arrangement, or with final_lap the final one.
    virtual void enable_teleports(bool enable = true, bool final_lap = false) = 0;

    // The id of a packaged track scene ("scenes/tracks/3/track.scene" gives
    // "3"), or empty.
    static std::string id_of_scene(const std::string& scene_path);

protected:
    App* app() const;
    // The trigger areas among the children of `container`, in their order.
    std::vector<engine::Area*> areas_in(const std::string& container) const;

    // Books the finish of `body` with the race, then applies the switch rule:
    // the final arrangement once fewer than two spots are left in the final
    // lap, else the eliminating one once a normal lap's spots are gone (only
    // while the track is enabled, unless `every_time`).
    void finish(engine::PhysicsBody* body, bool every_time = false);
};

}  // namespace game
