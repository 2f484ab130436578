#pragma once

#include <cstdint>
#include <memory>

class b2Body;
class b2World;

// The drum of game::DrumDemo written against bare Box2D, with the same
// geometry, materials and solver settings (BareStep.h): the yardstick for
// the engine's overhead.
class BareDrum {
public:
    BareDrum(int marbles, std::uint64_t seed, float drum_radius = 380, float spin = 3.0f);
    ~BareDrum();
    void step(std::int64_t n = 1);
    std::uint64_t hash() const;

private:
    std::unique_ptr<b2World> world_;
    b2Body* drum_ = nullptr;
    float spin_;
};
