/*
 * Sends arriving marbles to the entry points in turn and lets the gates at the bottom return or
 * finish them. ready() hands the gate areas to gates_ before arrange() sets their routes.
 * on_entry() and on_teleport() share send_to_next_entry(), and with it the counter tp_alternate.
 */
#include "game/tracks/Track_6.h"

#include "engine/physics/Area.h"
#include "engine/physics/RigidBody.h"
#include "game/tracks/Teleporting.h"

namespace game {

void Track_6::ready() {
    if (engine::Area* entry = a_track_tp_)
        entry->body_entered.connect([this](engine::PhysicsBody* b) { on_entry(b); });
    gates_.take(areas_in(teleport_group_),
                [this](std::size_t i, engine::PhysicsBody* b) { on_teleport(i, b); });
    arrange(Arrangement::Enabled);
}

void Track_6::arrange(Arrangement arrangement) {
    const bool enable = arrangement == Arrangement::Enabled;
    const bool final_lap = arrangement == Arrangement::Final;
    if (enable) {
        arrangement_ = Arrangement::Enabled;
        gates_.finish_only(finish_gate_);
        return;
    }
    arrangement_ = final_lap ? Arrangement::Final : Arrangement::Eliminating;
    gates_.all_finish(final_lap);
}

void Track_6::send_to_next_entry(engine::PhysicsBody* body) {
    Teleporting::to_marker(body, positions_, std::to_string(tp_alternate));
    // Keeps the count within 1 to 8: 1 % 8 + 1 is 2, and 8 % 8 + 1 is 1 again.
    tp_alternate = tp_alternate % kEntryPoints + 1;
}

void Track_6::on_entry(engine::PhysicsBody* body) {
    body->set_friction(0);
    if (auto* rb = dynamic_cast<engine::RigidBody*>(body)) rb->set_gravity_scale(1);
    send_to_next_entry(body);
}

void Track_6::on_teleport(std::size_t i, engine::PhysicsBody* body) {
    switch (gates_.route(i)) {
        case Route::Return:
            send_to_next_entry(body);
            break;
        case Route::Finish:
            // Undoes the zero friction set in on_entry().
            body->set_friction(kMarbleFriction);
            finish(body);
            break;
        case Route::None:
            break;
    }
}

}  // namespace game
