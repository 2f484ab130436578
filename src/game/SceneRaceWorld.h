#pragma once

#include "game/RaceWorld.h"

namespace game {

class App;

// The race world of a game scene: its tree's step and world clock, the
// map's tunnel point, the packaged tracks and the unlocked ones, and the
// scene and map the stall last resort works in.
class SceneRaceWorld : public RaceWorld {
public:
    explicit SceneRaceWorld(App& app) : app_(app) {}

    std::uint64_t step() const override;
    double seconds() const override;
    engine::Vec2 tunnel_entry() const override;
    bool track_exists(const std::string& id) const override;
    std::vector<std::string> raceable_tracks() const override;
    // From the game's generator, so that a fixed seed still fixes the whole race.
    void shuffle_tracks(std::vector<std::string>& tracks) override;
    LapRescue::Course course() override;

private:
    App& app_;
};

}  // namespace game
