#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Node2D.h"
#include "game/CourseNodes.h"

namespace engine {
class Area;
class PhysicsBody;
class RigidBody;
}  // namespace engine

namespace game {

class RaceFlow;
struct RaceState;

// What every track offers the race: it is attached under MapTemplate as
// "Track", runs its own moving parts and teleports, and switches between its
// enabled arrangement (the track as designed) and the eliminating or final
// arrangement once a lap's spots are gone.
//
// A track declares the nodes of its scene that its behaviour needs (as
// engine::Child members); the ones missing when it becomes ready are kept in
// missing_children(), so that a renamed node is caught by the content tests
// instead of silently switching a feature off.
class Track : public engine::Node2D {
public:
    // A marble's standard values, which the finish routes give back.
    static constexpr float kMarbleMass = 65535;
    static constexpr float kMarbleFriction = 1;
    static constexpr float kMarbleGravityScale = 1;
    static constexpr std::uint32_t kMarbleBits = course::kMarbleBits;

    // How the track is laid out for the lap: as designed, for the marbles
    // that are out once a lap's spots are gone, or for the last finishers of
    // the final lap.
    enum class Arrangement { Enabled, Eliminating, Final };

    // The arrangement in force, as the track's own rules last set it.
    Arrangement arrangement() const { return arrangement_; }
    // Lays the track out in `arrangement` (Enabled: for the current lap).
    virtual void arrange(Arrangement arrangement) = 0;

    // The areas where a marble may finish now: by default the monitoring
    // areas under "Teleports" (the watch's slow motion looks for the next
    // finish near them).
    virtual std::vector<engine::Area*> finishing_areas() const;

    // The race the track is attached for: the flow its finishes go to and the
    // race state its arrangements follow. Handed in before the track enters
    // the map; a track that joins no race books nothing and lays out lap 1.
    void join_race(RaceFlow& flow, const RaceState& race);

    // The id of a packaged track scene ("scenes/tracks/3/track.scene" gives
    // "3"), or empty.
    static std::string id_of_scene(const std::string& scene_path);

protected:
    // The lap the race runs (1 without a race).
    int current_lap() const;
    Arrangement arrangement_ = Arrangement::Enabled;
    // The trigger areas among the children of `container`, in their order.
    static std::vector<engine::Area*> areas_in(const engine::Node* container);
    // The group of teleports the default finishing_areas() reads (none here;
    // a track with one declares it).
    virtual const engine::Node* teleport_group() const { return nullptr; }

    // A marble reached a finish: the race books it and decides the
    // arrangement that follows (see RaceFlow::marble_finished); `every_time`
    // lets the eliminating arrangement be laid out again when it already is.
    void finish(engine::PhysicsBody* body, bool every_time = false);

private:
    RaceFlow* flow_ = nullptr;
    const RaceState* race_ = nullptr;
};

}  // namespace game
