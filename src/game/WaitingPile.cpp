/*
 * Samples the waiting field at intervals and freezes marbles that stay at rest. Each look builds a
 * fresh table of counts from the previous one, keyed by body serial rather than by pointer, and
 * release resets counts and timer together with the thaw.
 */
#include "game/WaitingPile.h"

#include <cmath>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "game/CountryMarble.h"

namespace game {

void WaitingPile::step(engine::PhysicsWorld& world,
                       const std::function<bool(engine::Vec2)>& in_tunnel) {
    if (++steps_ < kCheckEvery) return;
    steps_ = 0;
    std::unordered_map<std::uint64_t, int> looks;
    for (engine::RigidBody* body : world.rigid_bodies()) {
        if (body->frozen() || body->teleport_pending() || body->has_constant_force()) continue;
        const auto* marble = dynamic_cast<const CountryMarble*>(body);
        if (!marble || !marble->in_race() || marble->is_queued_for_deletion()) continue;
        const engine::Vec2 v = body->linear_velocity();
        if (v.x * v.x + v.y * v.y >= kRestingSpeed * kRestingSpeed ||
            std::abs(body->angular_velocity()) >= kRestingSpin ||
            !in_tunnel(body->global_position()))
            continue;
        const auto seen = resting_looks_.find(body->serial());
        // With looks at steps 6, 12, 18 and 24, a marble resting throughout freezes at step 24.
        const int n = (seen == resting_looks_.end() ? 0 : seen->second) + 1;
        if (n >= kRestingLooks)
            body->freeze();
        else
            looks.emplace(body->serial(), n);
    }
    // Replacing the whole table drops every marble skipped above, so one moving look restarts its
    // count at 1.
    resting_looks_ = std::move(looks);
}

void WaitingPile::release(engine::PhysicsWorld& world) {
    world.thaw_all();
    resting_looks_.clear();
    steps_ = 0;
}

}  // namespace game
