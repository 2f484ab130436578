#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Node2D.h"
#include "engine/math/Color.h"
#include "engine/math/Random.h"

namespace engine {

// A one-off burst of small tumbling quads (confetti) thrown up from the
// node's position and falling back under their own gravity. The emitter
// draws from its own generator seeded with `seed`, never from the tree's or
// the game's random sources, so a burst looks the same every time and
// leaves any seeded race as it was. Particles have no bodies: they move on
// the physics step (simulated time) and the world renderer draws them.
class ParticleBurst : public Node2D {
public:
    struct Particle {
        Vec2 pos;                // from the node, px
        Vec2 vel;                // px/s
        float angle = 0;         // rad
        float spin = 0;          // rad/s
        float age = 0;           // s
        std::uint8_t color = 0;  // index into palette()
    };

    // Gravity on the particles, px/s² (lighter than the world's, so that
    // confetti floats down).
    static constexpr float kGravity = 420;
    // Share of velocity kept per second against the air.
    static constexpr float kAirKeep = 0.35f;
    // Side of one piece, px.
    static constexpr Vec2 kPieceSize{14, 8};

    explicit ParticleBurst(std::string name = "ParticleBurst") : Node2D(std::move(name)) {}
    std::string_view type_name() const override { return "ParticleBurst"; }
    DrawnAs drawn_as() const override { return DrawnAs::Particles; }

    // The emitter's seed: the same seed gives the same burst.
    void set_seed(std::uint64_t seed) { seed_ = seed; }
    // Seconds a particle lives; it fades over the last third.
    void set_lifetime(float seconds) { lifetime_ = seconds > 0 ? seconds : 1; }
    float lifetime() const { return lifetime_; }
    // Throws `count` pieces at `speed` px/s, within `spread` rad either side
    // of straight up. Replaces a burst still in the air.
    void burst(int count, float speed = 900, float spread = 1.0f);
    // Ends the burst at once.
    void clear() { particles_.clear(); }
    // Moves the burst on by `dt` s (the physics step does it).
    void advance(float dt);

    const std::vector<Particle>& particles() const { return particles_; }
    bool active() const { return !particles_.empty(); }
    // The pieces' colours.
    static const std::vector<Color>& palette();
    // A particle's colour with its fade applied.
    Color color_of(const Particle& p) const;

    void ready() override;
    void physics_process(double dt) override;

private:
    std::vector<Particle> particles_;
    std::uint64_t seed_ = 1;
    float lifetime_ = 3;
};

}  // namespace engine
