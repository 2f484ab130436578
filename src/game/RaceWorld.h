#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vec2.h"
#include "game/LapRescue.h"

namespace game {

// What the referee needs of the world it referees: its clocks, where the
// qualifiers wait, the tracks a random race draws from and the course the
// stall last resort acts on. The game scene provides it (SceneRaceWorld);
// the referee's tests a few lines of their own.
class RaceWorld {
public:
    virtual ~RaceWorld() = default;

    // The world's step: a booking is dated with it.
    virtual std::uint64_t step() const = 0;
    // The world's clock, s; it stands still while the game is paused.
    virtual double seconds() const = 0;
    // Where a qualifier goes to wait for the next lap, world px.
    virtual engine::Vec2 tunnel_entry() const = 0;

    // Whether the track `id` has a scene to race on.
    virtual bool track_exists(const std::string& id) const = 0;
    // The unlocked tracks a race can run on, each once.
    virtual std::vector<std::string> raceable_tracks() const = 0;
    // Puts a new cycle of random tracks in a fresh order.
    virtual void shuffle_tracks(std::vector<std::string>& tracks) = 0;

    // The scene and the map the stall last resort searches and moves
    // marbles in (none outside a game scene).
    virtual LapRescue::Course course() = 0;
};

}  // namespace game
