/*
 * Sends marbles through banks of turning sticks to a row of gates, which return or finish them.
 * arrange() sets the gate routes together with the pace, meaning the stick speed and the pull of
 * slow_down_, and physics_process() applies that speed at every step. rounds_ counts each marble's
 * returns by its code, and on_teleport() uses the count to choose where the marble goes next.
 */
#include "game/tracks/Track_7.h"

#include <cstdlib>

#include "engine/physics/Area.h"
#include "engine/physics/RigidBody.h"
#include "game/CountryMarble.h"
#include "game/tracks/Teleporting.h"

namespace game {

float Track_7::spin_of(std::size_t i, int s) {
    // Integer division gives the bank from 0, so the first kBank sticks get 0 and turn by s, the
    // next kBank get 1 and turn by -s.
    const bool odd_bank = (i / kBank) % 2 == 0;  // banks counted from 1
    return static_cast<float>(odd_bank ? s : -s);
}

void Track_7::ready() {
    // The direction is read once, before set_pace() overwrites the area's gravity. A zero vector
    // has no direction, so pull_direction_ then keeps its initial value.
    if (slow_down_ && slow_down_->gravity().length() > 0)
        pull_direction_ = slow_down_->gravity().normalized();
    if (engine::Area* entry = a_track_tp_)
        entry->body_entered.connect([this](engine::PhysicsBody* b) { on_entry(b); });
    sticks_.clear();
    if (const engine::Node* spinners = spinners_)
        for (const auto& spinner : spinners->children())
            if (auto* stick = spinner->find_as<engine::RigidBody>("Stick1")) {
                stick->set_inertia(kStickInertia);
                stick->set_mass(kStickMass);
                stick->set_collision_layer(0);
                sticks_.push_back(stick);
            }
    gates_.take(areas_in(teleport_group_),
                [this](std::size_t i, engine::PhysicsBody* b) { on_teleport(i, b); });
    set_physics_processing(true);
    arrange(Arrangement::Enabled);
}

void Track_7::physics_process(double /*dt*/) {
    // The sign of spinner_vel is dropped, so the bank alone decides which way a stick turns.
    const int s = std::abs(spinner_vel);
    for (std::size_t i = 0; i < sticks_.size(); ++i)
        sticks_[i]->set_angular_velocity(spin_of(i, s));
}

void Track_7::set_pace(int spinner_speed, float pull) {
    spinner_vel = spinner_vel2 = spinner_speed;
    if (slow_down_) slow_down_->set_gravity(pull_direction_ * pull);
}

void Track_7::arrange(Arrangement arrangement) {
    const bool enable = arrangement == Arrangement::Enabled;
    const bool final_lap = arrangement == Arrangement::Final;
    if (enable) {
        arrangement_ = Arrangement::Enabled;
        // Return counts start afresh whenever the track is enabled.
        rounds_.clear();
        gates_.finish_only(finish_gate_);
        set_pace(kFastSpinners, kGentlePull);
        return;
    }
    set_pace(kSlowSpinners, kStrongPull);
    arrangement_ = final_lap ? Arrangement::Final : Arrangement::Eliminating;
    gates_.all_finish(final_lap);
}

void Track_7::send_to_next_entry(engine::PhysicsBody* body) {
    Teleporting::to_marker(body, positions_, std::to_string(tp_alternate));
    tp_alternate = tp_alternate % kEntryPoints + 1;
}

void Track_7::on_entry(engine::PhysicsBody* body) {
    if (auto* rb = dynamic_cast<engine::RigidBody*>(body)) {
        rb->set_mass(1);
        rb->set_gravity_scale(1);
    }
    send_to_next_entry(body);
}

void Track_7::on_teleport(std::size_t i, engine::PhysicsBody* body) {
    switch (gates_.route(i)) {
        // A code not yet in rounds_ starts at 0, so the first return counts as 1. Up to
        // kRoundsFromAnyEntry returns use the shared entry points; later ones go to
        // p_above_finish_, or still to the entry points if that node is absent.
        case Route::Return:
            // A red gate sends the marble round again, as a viewer expects of it.
            if (++rounds_[CountryMarble::code_of(*body)] > kRoundsFromAnyEntry && p_above_finish_)
                Teleporting::to(body, p_above_finish_->global_position());
            else
                send_to_next_entry(body);
            break;
        case Route::Finish:
            if (auto* rb = dynamic_cast<engine::RigidBody*>(body)) rb->set_mass(kMarbleMass);
            body->set_friction(kMarbleFriction);
            finish(body);
            break;
        case Route::None:
            break;
    }
}

}  // namespace game
