/*
 * Builds a Box2D world directly: a kinematic drum of one closed chain plus fin polygons, filled
 * with dynamic circles. Shapes and positions come from DrumDemo and pass through to_b2 before
 * Box2D sees them. The constructor places everything, step() turns the drum and advances the
 * world, and hash() folds the resulting poses into one number.
 */
#include "BareDrum.h"

#include <bit>
#include <vector>

#include <box2d/box2d.h>

#include "BareStep.h"
#include "engine/physics/PhysicsUnits.h"
#include "game/DrumDemo.h"

using engine::physics_units::to_b2;
using game::DrumDemo;

BareDrum::BareDrum(int marbles, std::uint64_t seed, float drum_radius, float spin)
    : world_(std::make_unique<b2World>(to_b2(engine::Vec2{0, 980}))), spin_(spin) {
    b2BodyDef dd;
    dd.type = b2_kinematicBody;
    dd.position = to_b2(DrumDemo::kCentre);
    drum_ = world_->CreateBody(&dd);
    b2FixtureDef fd;
    fd.friction = DrumDemo::kDrumFriction;
    fd.filter.categoryBits = DrumDemo::kMarbleBits;
    fd.filter.maskBits = DrumDemo::kMarbleBits;
    {
        std::vector<b2Vec2> pts;
        for (auto p : DrumDemo::drum_outline(drum_radius)) pts.push_back(to_b2(p));
        b2ChainShape chain;
        // CreateLoop copies the points and CreateFixture clones the shape, so both locals may go
        // at the end of this block.
        chain.CreateLoop(pts.data(), static_cast<int32>(pts.size()));
        fd.shape = &chain;
        drum_->CreateFixture(&fd);
    }
    for (int i = 0; i < DrumDemo::kFins; ++i) {
        b2PolygonShape fin;
        const engine::Vec2 h = DrumDemo::kFinSize * 0.5f;
        const engine::Vec2 c = DrumDemo::fin_position(i, drum_radius);
        const float a = DrumDemo::fin_rotation(i);
        b2Vec2 v[4];
        const engine::Vec2 corners[4] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
        // Rotates about the fin's own centre before shifting, which leaves the vertices in the
        // drum's local frame.
        for (int k = 0; k < 4; ++k) v[k] = to_b2(corners[k].rotated(a) + c);
        fin.Set(v, 4);
        fd.shape = &fin;
        drum_->CreateFixture(&fd);
    }

    b2CircleShape circle;
    circle.m_radius = to_b2(DrumDemo::kMarbleRadius);
    b2FixtureDef md;
    md.shape = &circle;
    md.friction = DrumDemo::kMarbleFriction;
    md.restitution = DrumDemo::kMarbleBounce;
    const float area = b2_pi * circle.m_radius * circle.m_radius;
    // Box2D computes mass as density times area, so this gives each marble kMarbleMass whatever
    // its radius.
    md.density = DrumDemo::kMarbleMass / area;
    md.filter.categoryBits = DrumDemo::kMarbleBits;
    md.filter.maskBits = DrumDemo::kMarbleBits;
    for (const auto& p : DrumDemo::marble_positions(marbles, seed, drum_radius)) {
        b2BodyDef bd;
        bd.type = b2_dynamicBody;
        bd.position = to_b2(DrumDemo::kCentre + p);
        world_->CreateBody(&bd)->CreateFixture(&md);
    }
}

// Defined here because the unique_ptr's deleter needs b2World complete; the world frees drum_ with
// it.
BareDrum::~BareDrum() = default;

void BareDrum::step(std::int64_t n) {
    for (std::int64_t i = 0; i < n; ++i) {
        drum_->SetAngularVelocity(spin_);
        bare_step(*world_, engine::physics_tuning::kDefaultBulletSpeed,
                  engine::physics_tuning::kDrumSubsteps);
    }
}

std::uint64_t BareDrum::hash() const {
    std::uint64_t h = 1469598103934665603ull;
    // Box2D lists the newest body first, and the mix depends on order, so equal hashes need the
    // same creation order as well as bit-identical poses; velocities are not covered.
    for (const b2Body* b = world_->GetBodyList(); b; b = b->GetNext()) {
        for (float v : {b->GetPosition().x, b->GetPosition().y, b->GetAngle()}) {
            h ^= std::bit_cast<std::uint32_t>(v);
            h *= 1099511628211ull;
        }
    }
    return h;
}
