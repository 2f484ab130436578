#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>

#include "engine/math/Vec2.h"

namespace engine {
class PhysicsWorld;
}

namespace game {

// The marbles that wait behind the closed barrier, out of the solver: a
// marble of the race that has rested in the tunnel for a few checks is frozen
// (engine::PhysicsBody::freeze), so a pile of hundreds costs next to nothing
// while the lap runs. A frozen marble still stops what lands on it and is
// still found by the tunnel's push areas, whose push thaws it as before; the
// barrier's opening thaws them all (release), so the field leaves as it rests.
class WaitingPile {
public:
    // Steps between two looks at the field.
    static constexpr int kCheckEvery = 6;
    // Looks in a row a marble must be found resting to freeze (about 0.3 s).
    static constexpr int kRestingLooks = 4;
    // Resting: slower than this (px/s) and turning slower than kRestingSpin
    // (rad/s); a marble that slow moves less than a pixel in 0.3 s.
    static constexpr float kRestingSpeed = 3;
    static constexpr float kRestingSpin = 0.3f;

    // One physics step while the field waits: every kCheckEvery steps, looks
    // at the race's marbles for which `in_tunnel(world position)` holds.
    void step(engine::PhysicsWorld& world, const std::function<bool(engine::Vec2)>& in_tunnel);
    // Thaws every frozen marble and forgets the looks (the barrier opens).
    void release(engine::PhysicsWorld& world);

private:
    int steps_ = 0;
    // Looks in a row each resting marble was found resting, by body serial.
    std::unordered_map<std::uint64_t, int> resting_looks_;
};

}  // namespace game
