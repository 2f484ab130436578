/*
 * Simulates a confetti burst: burst() fills the particle list from a seeded generator, each
 * physics step moves and ages the pieces, and expired ones are dropped until the list is empty.
 * color_of() derives the fade from age alone.
 */
#include "engine/render/ParticleBurst.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

const std::vector<Color>& ParticleBurst::palette() {
    static const std::vector<Color> colors = {
        Color::rgb8(0xff, 0xd2, 0x3f), Color::rgb8(0xe8, 0x4a, 0x5f), Color::rgb8(0x22, 0xc3, 0xa6),
        Color::rgb8(0x6c, 0x8c, 0xff), Color::rgb8(0xff, 0x9a, 0x1f), Color::rgb8(0xf2, 0xf2, 0xf2),
    };
    return colors;
}

void ParticleBurst::ready() {
    Node2D::ready();
    set_physics_processing(true);
}

void ParticleBurst::burst(int count, float speed, float spread) {
    // A fresh generator per burst makes equal seeds and arguments repeat exactly; reordering the
    // draws below would change how every seed looks.
    Random rng(seed_);
    particles_.clear();
    // A negative count cast straight to size_t would ask for an enormous reserve.
    particles_.reserve(static_cast<std::size_t>(std::max(0, count)));
    const auto colors = static_cast<std::int64_t>(palette().size());
    for (int i = 0; i < count; ++i) {
        Particle p;
        // Straight up is -pi/2 (y points down).
        const double dir = -std::numbers::pi / 2 + rng.randf_range(-spread, spread);
        const double v = speed * rng.randf_range(0.45, 1.0);
        p.vel = {static_cast<float>(std::cos(dir) * v), static_cast<float>(std::sin(dir) * v)};
        p.pos = {static_cast<float>(rng.randf_range(-20, 20)), 0};
        p.angle = static_cast<float>(rng.randf_range(0, 2 * std::numbers::pi));
        p.spin = static_cast<float>(rng.randf_range(-12, 12));
        p.color = static_cast<std::uint8_t>(rng.randi_range(0, colors - 1));
        particles_.push_back(p);
    }
}

void ParticleBurst::advance(float dt) {
    if (particles_.empty()) return;
    // Raising the per-second share to dt keeps the drag independent of step length: two
    // half-second steps keep 0.59 each, about 0.35 together.
    const float keep = std::pow(kAirKeep, dt);
    for (Particle& p : particles_) {
        p.vel.y += kGravity * dt;
        p.vel = p.vel * keep;
        p.pos += p.vel * dt;
        p.angle += p.spin * dt;
        p.age += dt;
    }
    std::erase_if(particles_, [this](const Particle& p) { return p.age >= lifetime_; });
}

void ParticleBurst::physics_process(double dt) {
    advance(static_cast<float>(dt));
}

Color ParticleBurst::color_of(const Particle& p) const {
    Color c = palette()[p.color % palette().size()];
    // With a lifetime of 3 s the fade starts at 2 s, and at 2.5 s alpha is halved.
    const float fade_from = lifetime_ * (2.0f / 3.0f);
    if (p.age > fade_from) c.a *= std::max(0.0f, 1 - (p.age - fade_from) / (lifetime_ - fade_from));
    return c;
}

}  // namespace engine
