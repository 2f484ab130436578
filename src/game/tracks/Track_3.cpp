/*
 * Keeps the ramp motors turning, lets marbles in through a queue and sorts them at numbered
 * teleports. An arrival waits in the queue, which the physics step advances; let_in then makes the
 * marble light and drops it at point "1" or "8" by turns. At a teleport the route decides: an own
 * route picks a point from the marble's position or direction, and a finishing one restores mass
 * and friction first. Arranging the track rewrites those routes and the tints.
 */
#include "game/tracks/Track_3.h"

#include <cstdlib>

#include "engine/core/SceneTree.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/RigidBody.h"
#include "game/tracks/Teleporting.h"

namespace game {

std::string Track_3::own_target(int n, float x, float vx) {
    if (n == 1) return x < kSideSplitX ? "1" : "8";
    // Rightward travel keeps the number and leftward travel mirrors it: teleport 3 sends to "3" or
    // to "6". A marble with no sideways speed counts as leftward.
    if (n >= 2 && n <= 4) return std::to_string(vx > 0 ? n : 9 - n);
    return {};
}

void Track_3::ready() {
    ramps_.clear();
    add_ramps(left_bank_, kLeftMotorSpeed);
    add_ramps(right_bank_, -kLeftMotorSpeed);
    if (engine::Area* entry = a_track_tp_)
        entry->body_entered.connect([this](engine::PhysicsBody* b) { on_entry(b); });
    for (int n = 1; n <= kTeleports; ++n) {
        Teleport& tp = teleports_[index(n)];
        tp = {};
        tp.area = teleport_areas_[index(n)];
        // A missing teleport keeps an empty record, so later code has to check the area before
        // using it.
        if (!tp.area) continue;
        tp.col_shape = teleport_shapes_[index(n)];
        tp.area->body_entered.connect([this, n](engine::PhysicsBody* b) { on_teleport(n, b); });
    }
    set_physics_processing(true);
    // Built in the enabled arrangement; the entry starts on point "1".
    set_own_routes();
}

void Track_3::add_ramps(const Bank& bank, float speed) {
    for (std::size_t r = 0; r < bank.motors.size(); ++r) {
        engine::RigidBody* motor = bank.motors[r];
        // Skips the whole ramp, sticks included, so the list holds no null motor and the physics
        // step can use each one unchecked.
        if (!motor) continue;
        motor->set_inertia(kMotorInertia);
        for (engine::RigidBody* body : {motor, bank.sticks1[r], bank.sticks2[r]})
            if (body) body->set_mass(kRampPartMass);
        ramps_.push_back({motor, speed});
    }
}

void Track_3::physics_process(double /*dt*/) {
    // Set afresh each step, so whatever a collision took from the spin is made good.
    for (const Ramp& ramp : ramps_) ramp.motor->set_angular_velocity(ramp.speed);
    entry_.step();
}

void Track_3::let_in(engine::PhysicsBody& body) {
    if (auto* rb = dynamic_cast<engine::RigidBody*>(&body)) {
        rb->set_mass(kCourseMarbleMass);
        rb->set_friction(0);
        rb->set_gravity_scale(1);
    }
    send_to(&body, tp_alternate ? "1" : "8");
    body.set_linear_velocity({0, kEntryDropSpeed});
    tp_alternate = !tp_alternate;
}

void Track_3::set_own_routes() {
    arrangement_ = Arrangement::Enabled;
    for (Teleport& tp : teleports_) tp.route = Route::None;
    for (Teleport& tp : teleports_) {
        tp.route = Route::Own;
        if (tp.area && tp.col_shape) tp.area->set_modulate(tp.col_shape->modulate());
    }
}

void Track_3::arrange(Arrangement arrangement) {
    const bool enable = arrangement == Arrangement::Enabled;
    const bool final_lap = arrangement == Arrangement::Final;
    if (enable) {
        set_own_routes();
        // Setup calls set_own_routes directly and so avoids this draw, which would make the first
        // entry point random.
        if (tree() && tree()->random().randf() < kSwapEntryChance) tp_alternate = !tp_alternate;
        return;
    }
    arrangement_ = final_lap ? Arrangement::Final : Arrangement::Eliminating;
    for (Teleport& tp : teleports_)
        if (tp.route == Route::Own) tp.route = Route::Finish;
    // The final lap tints only teleport "1"; the others keep the colour they had.
    if (final_lap) {
        if (engine::Area* first = teleports_[index(1)].area)
            first->set_modulate(engine::colors::kLime);
        return;
    }
    for (Teleport& tp : teleports_)
        if (tp.area && tp.col_shape) tp.area->set_modulate(tp.col_shape->self_modulate());
}

void Track_3::send_to(engine::PhysicsBody* body, const std::string& point) const {
    // An empty or non-numeric name reads as 0 and fails the range check, so the marble stays where
    // it is.
    const int n = std::atoi(point.c_str());
    if (n >= 1 && static_cast<std::size_t>(n) <= points_.size())
        Teleporting::to_point(body, points_[static_cast<std::size_t>(n - 1)]);
}

void Track_3::on_entry(engine::PhysicsBody* body) {
    entry_.arrive(body);
}

void Track_3::on_teleport(int n, engine::PhysicsBody* body) {
    const Teleport& tp = teleports_[index(n)];
    // The last teleport finishes even on its own route, so own_target isn't asked for a point
    // there.
    const bool finishes = tp.route == Route::Finish || (tp.route == Route::Own && n == kTeleports);
    if (finishes) {
        if (auto* rb = dynamic_cast<engine::RigidBody*>(body)) {
            rb->set_mass(kMarbleMass);
            rb->set_friction(kMarbleFriction);
        }
        finish(body);
        return;
    }
    if (tp.route != Route::Own) return;
    send_to(body, own_target(n, body->global_position().x, body->linear_velocity().x));
}

}  // namespace game
