/*
 * Builds a physics scene of a spinning drum with inward fins and a heap of marbles, then steps it
 * and measures speed. The constructor lays out the scene from the static geometry helpers, which
 * work relative to the drum's centre. Stepping drives the drum and advances the tree; a timed run
 * wraps that and ends with a hash of the physics state, so two runs can be compared. State carries
 * over between runs.
 */
#include "game/DrumDemo.h"

#include <chrono>
#include <cmath>

#include "engine/core/SceneTree.h"
#include "engine/physics/PhysicsTuning.h"
#include "engine/math/Random.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/KinematicBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace game {

using engine::Vec2;

std::vector<Vec2> DrumDemo::marble_positions(int n, std::uint64_t seed, float drum_radius) {
    engine::Random rng(seed);
    std::vector<Vec2> out;
    const float spacing = 2 * kMarbleRadius + 2;
    // A marble centred at this limit still has one marble radius of free space between its edge
    // and the fin tips.
    const float limit = drum_radius - kFinSize.x - 2 * kMarbleRadius;
    const int cells = static_cast<int>(limit / spacing);
    // Fill from the bottom of the drum up.
    for (int row = cells; row >= -cells && static_cast<int>(out.size()) < n; --row) {
        for (int col = -cells; col <= cells && static_cast<int>(out.size()) < n; ++col) {
            Vec2 p{col * spacing, row * spacing};
            // Grid corners outside the circle are skipped without drawing random numbers, and a
            // full grid ends the loops with fewer than n marbles.
            if (p.length() > limit) continue;
            // Each axis shifts by at most 0.5, so neighbours 2 radii + 2 apart close in by at most
            // 1 and never start overlapping. Braces fix the order of the draws, x before y, which
            // keeps a seed's layout repeatable.
            p += Vec2{static_cast<float>(rng.randf_range(-0.5, 0.5)),
                      static_cast<float>(rng.randf_range(-0.5, 0.5))};
            out.push_back(p);
        }
    }
    return out;
}

std::vector<Vec2> DrumDemo::drum_outline(float drum_radius) {
    constexpr int kSegments = 72;
    std::vector<Vec2> pts;
    // Counter-clockwise on screen: the solid side faces the centre.
    for (int i = 0; i < kSegments; ++i) {
        // Points lie 5 degrees apart, and y points down: i = 18 gives -90 degrees, the top of the
        // drum. The start point is not repeated at the end.
        const float a = -2.0f * engine::kPi * static_cast<float>(i) / kSegments;
        pts.push_back({drum_radius * std::cos(a), drum_radius * std::sin(a)});
    }
    return pts;
}

Vec2 DrumDemo::fin_position(int i, float drum_radius) {
    const float a = fin_rotation(i);
    // Half a fin length in from the rim, so the outer end of the fin meets the drum radius.
    return Vec2{drum_radius - kFinSize.x * 0.5f, 0}.rotated(a);
}

float DrumDemo::fin_rotation(int i) {
    return 2.0f * engine::kPi * static_cast<float>(i) / kFins;
}

DrumDemo::DrumDemo(Options options)
    : options_(options), tree_(std::make_unique<engine::SceneTree>()) {
    auto scene = std::make_unique<engine::Node2D>("Drum");
    engine::Node2D* root = scene.get();
    tree_->physics().set_substeps(engine::physics_tuning::kDrumSubsteps);
    // The tree takes ownership here; root stays valid because only the unique_ptr moves, not the
    // node.
    tree_->set_current_scene(std::move(scene));

    auto drum = std::make_unique<engine::KinematicBody>("RB_MixerCircle");
    drum->set_position(kCentre);
    drum->set_friction(kDrumFriction);
    drum->set_collision_layer(kMarbleBits);
    drum->set_collision_mask(kMarbleBits);
    drum_ = root->add(std::move(drum));
    auto wall = std::make_unique<engine::CollisionShape>("Wall");
    wall->set_shape(engine::Shape2D::polyline(drum_outline(options_.drum_radius), true, true));
    drum_->add_child(std::move(wall));
    for (int i = 0; i < kFins; ++i) {
        auto fin = std::make_unique<engine::CollisionShape>("Fin");
        fin->set_shape(engine::Shape2D::rectangle(kFinSize));
        fin->set_position(fin_position(i, options_.drum_radius));
        fin->set_rotation(fin_rotation(i));
        drum_->add_child(std::move(fin));
    }

    auto container = std::make_unique<engine::Node2D>("Marbles");
    engine::Node2D* marbles = root->add(std::move(container));
    for (const Vec2& p : marble_positions(options_.marbles, options_.seed, options_.drum_radius)) {
        auto m = std::make_unique<engine::RigidBody>("Marble");
        m->set_position(kCentre + p);
        m->set_mass(kMarbleMass);
        m->set_friction(kMarbleFriction);
        m->set_bounce(kMarbleBounce);
        m->set_collision_layer(kMarbleBits);
        m->set_collision_mask(kMarbleBits);
        auto shape = std::make_unique<engine::CollisionShape>("ColShape");
        shape->set_shape(engine::Shape2D::circle(kMarbleRadius));
        m->add_child(std::move(shape));
        marbles_.push_back(marbles->add(std::move(m)));
    }
}

DrumDemo::~DrumDemo() = default;

void DrumDemo::step(std::int64_t n) {
    for (std::int64_t i = 0; i < n; ++i) {
        // Set again before every tree step, so the spin holds for each one.
        drum_->set_angular_velocity(options_.spin);
        tree_->step();
        ++steps_;
    }
}

DrumDemo::Figures DrumDemo::run(double seconds) {
    Figures f;
    f.steps = static_cast<std::int64_t>(std::llround(seconds * engine::SceneTree::kStepsPerSecond));
    const auto t0 = std::chrono::steady_clock::now();
    // Only the stepping is timed; the hash is computed after the second clock reading.
    step(f.steps);
    const auto t1 = std::chrono::steady_clock::now();
    // Derived from the rounded step count, so it can differ slightly from the seconds asked for.
    f.sim_seconds = static_cast<double>(f.steps) * engine::SceneTree::kStepSeconds;
    f.wall_seconds = std::chrono::duration<double>(t1 - t0).count();
    // A zero wall time, as with no steps on a coarse clock, reports a rate of 0 instead of
    // dividing by zero.
    f.steps_per_second = f.wall_seconds > 0 ? static_cast<double>(f.steps) / f.wall_seconds : 0;
    f.hash = hash();
    return f;
}

std::uint64_t DrumDemo::hash() const {
    return tree_->physics().transform_hash();
}

}  // namespace game
