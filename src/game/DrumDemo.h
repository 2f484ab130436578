#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Vec2.h"
#include "game/CourseNodes.h"

namespace engine {
class KinematicBody;
class RigidBody;
class SceneTree;
}  // namespace engine

namespace game {

// A spinning drum full of marbles, built through the engine and run headless:
// the load of the start area's mixer, used to measure the physics layer and
// to check that a seed reproduces a run.
class DrumDemo {
public:
    struct Options {
        int marbles = 256;
        std::uint64_t seed = 1;
        float drum_radius = 380;  // px
        float spin = 3.0f;        // rad/s, clockwise on screen
    };
    struct Figures {
        std::int64_t steps = 0;
        double sim_seconds = 0;
        double wall_seconds = 0;
        double steps_per_second = 0;
        std::uint64_t hash = 0;
    };

    // The drum's centre in the world (px) and the marbles' standard values.
    static constexpr engine::Vec2 kCentre{960, 540};
    static constexpr float kMarbleRadius = 9;  // px
    static constexpr float kMarbleMass = 65535;
    static constexpr float kMarbleFriction = 1;
    static constexpr float kMarbleBounce = 0.3f;
    static constexpr std::uint32_t kMarbleBits = course::kMarbleBits;  // as on the course
    static constexpr float kDrumFriction = 0.6f;
    static constexpr int kFins = 4;
    static constexpr engine::Vec2 kFinSize{70, 14};  // px, along the radius x across

    explicit DrumDemo(Options options);
    ~DrumDemo();
    DrumDemo(const DrumDemo&) = delete;
    DrumDemo& operator=(const DrumDemo&) = delete;

    // Advances n fixed steps of 1/60 s (the drum's speed is set every step).
    void step(std::int64_t n = 1);
    // Runs for `seconds` of simulated time and reports what it took.
    Figures run(double seconds);
    std::uint64_t hash() const;
    engine::SceneTree& tree() { return *tree_; }
    const std::vector<engine::RigidBody*>& marbles() const { return marbles_; }

    // Start positions of n marbles relative to the drum's centre (px): a
    // grid 20 px apart, jittered by the seed.
    static std::vector<engine::Vec2> marble_positions(int n, std::uint64_t seed, float drum_radius);
    // The drum's wall as a closed loop relative to its centre, wound so that
    // the inside is the solid side of a one-sided chain.
    static std::vector<engine::Vec2> drum_outline(float drum_radius);
    // Centre (px, relative to the drum) and rotation (rad) of fin i.
    static engine::Vec2 fin_position(int i, float drum_radius);
    static float fin_rotation(int i);

private:
    Options options_;
    std::unique_ptr<engine::SceneTree> tree_;
    engine::KinematicBody* drum_ = nullptr;
    std::vector<engine::RigidBody*> marbles_;
    std::int64_t steps_ = 0;
};

}  // namespace game
