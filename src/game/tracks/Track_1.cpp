/*
 * Sends marbles from the bottom gates to the finish or back to an entry marker, and keeps
 * redrawing the sections' bounce. Setup registers the handlers, then sets the gate routes for the
 * current lap. A marble entering a gate is then handled by that gate's position and route, while
 * arrivals from the track's own entry area take the markers in turn through one counter, which
 * enabling the track resets.
 */
#include "game/tracks/Track_1.h"

#include "engine/core/SceneTree.h"
#include "engine/physics/Area.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/StaticBody.h"
#include "game/tracks/Teleporting.h"

namespace game {

bool Track_1::is_good(std::size_t i, int lap) {
    // A negative lap leaves a negative remainder, so adding 3 brings it back into 0 to 2: lap -1
    // becomes 2. Lap 4 becomes 1, which picks positions 0, 3, 6 and 9 of ten.
    switch (((lap % 3) + 3) % 3) {
        case 1:
            return i % 3 == 0;
        case 2:
            return i % 2 == 0;
        default:
            return i % 2 == 1;
    }
}

void Track_1::ready() {
    if (a_track_tp_)
        a_track_tp_->body_entered.connect([this](engine::PhysicsBody* b) { on_entry(b); });
    gates_.take(areas_in(teleport_group_),
                [this](std::size_t i, engine::PhysicsBody* b) { on_teleport(i, b); });
    set_physics_processing(true);
    // Must follow the take above, since arranging loops over the gates already held.
    arrange(Arrangement::Enabled);
}

void Track_1::physics_process(double /*dt*/) {
    if (!tree()) return;
    engine::Random& rng = tree()->random();
    for (std::size_t s = 0; s < sections_.size(); ++s) {
        // Each section draws for itself, and one that misses keeps its last bounce.
        if (rng.randf() >= kBounceChance) continue;
        const double bounce = rng.randf_range(kBounce[s].lo, kBounce[s].hi);
        if (sections_[s]) sections_[s]->set_bounce(static_cast<float>(bounce));
    }
}

void Track_1::arrange(Arrangement arrangement) {
    const bool enable = arrangement == Arrangement::Enabled;
    const bool final_lap = arrangement == Arrangement::Final;
    if (enable) {
        arrangement_ = Arrangement::Enabled;
        gates_.clear_routes();
        const int lap = current_lap();
        for (std::size_t i = 0; i < gates_.size(); ++i)
            gates_.set(i, is_good(i, lap) ? Route::Finish : Route::Return);
        tp_alternate = 1;
        return;
    }
    arrangement_ = final_lap ? Arrangement::Final : Arrangement::Eliminating;
    gates_.all_finish(final_lap);
}

void Track_1::on_entry(engine::PhysicsBody* body) {
    if (auto* rb = dynamic_cast<engine::RigidBody*>(body)) rb->set_gravity_scale(1);
    Teleporting::to_marker(body, tp_tunnels_pos_, std::to_string(tp_alternate));
    tp_alternate += 1;
    if (tp_alternate > 10) tp_alternate = 1;
}

void Track_1::on_teleport(std::size_t i, engine::PhysicsBody* body) {
    if (i >= gates_.size()) return;
    if (gates_.route(i) == Route::Return) {
        Teleporting::to_marker(body, tp_tunnels_pos_, gates_.area(i)->name());
        return;
    }
    if (gates_.route(i) == Route::Finish) finish(body);
}

}  // namespace game
