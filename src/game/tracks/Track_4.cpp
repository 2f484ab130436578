/*
 * Keeps three arms turning and passes marbles down from one to the next by teleport. Signals
 * connected in ready() drive it: an arrival waits in entry_, each physics step advances that
 * queue, and let_in() prepares the marble and drops it in. From then on on_teleport() acts by the
 * route stored for each teleport. arrange() rewrites those routes, so ready() fills teleports_
 * before it sets them.
 */
#include "game/tracks/Track_4.h"

#include "engine/core/SceneTree.h"
#include "engine/physics/Area.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Label2D.h"
#include "engine/time/Timer.h"
#include "game/CountryMarble.h"
#include "game/tracks/Teleporting.h"

namespace game {

void Track_4::ready() {
    if (engine::Area* entry = a_track_tp_)
        entry->body_entered.connect([this](engine::PhysicsBody* b) { on_entry(b); });
    for (std::size_t k = 0; k < kSpinners; ++k) {
        if (arms_[k]) arms_[k]->set_inertia(kArmInertia);
        if (engine::Area* stuck = fix_stuck_[k])
            stuck->body_entered.connect([this, k](engine::PhysicsBody* b) { on_stuck(k, b); });

        Teleport& tp = teleports_[k];
        tp.area = teleport_areas_[k];
        tp.label = labels_[k];
        tp.timer = timers_[k];
        if (tp.area)
            tp.area->body_entered.connect([this, k](engine::PhysicsBody* b) { on_teleport(k, b); });
        if (tp.timer && tp.label)
            tp.timer->timeout.connect([label = tp.label] { label->set_text(""); });
    }
    set_physics_processing(true);
    // Built enabled, with the alternation flags as they start.
    take_own_routes();
}

void Track_4::physics_process(double /*dt*/) {
    for (engine::RigidBody* arm : arms_)
        if (arm) arm->set_angular_velocity(kArmSpeed);
    entry_.step();
}

void Track_4::set_tint(Teleport& tp, bool lime) {
    if (tp.area) tp.area->set_modulate(lime ? engine::colors::kLime : engine::colors::kRed);
}

void Track_4::take_own_routes() {
    for (std::size_t k = 0; k < teleports_.size(); ++k) {
        // With three teleports, k = 0 and 1 give k + 1 = 1 and 2, below 3, so they route; k = 2
        // gives 3 and finishes.
        teleports_[k].route = k + 1 < teleports_.size() ? Route::Routing : Route::Finish;
        set_tint(teleports_[k], true);
    }
}

void Track_4::arrange(Arrangement arrangement) {
    const bool enable = arrangement == Arrangement::Enabled;
    const bool final_lap = arrangement == Arrangement::Final;
    if (enable) {
        arrangement_ = Arrangement::Enabled;
        take_own_routes();
        if (tree()) {
            engine::Random& rng = tree()->random();
            // Each flag flips with a chance of one half, so the first point of every pair is
            // random whatever the last round left behind. Without a tree the flags stay as they
            // are.
            for (bool* flag : {&tp_alternate_1, &tp_alternate_2, &tp_alternate_3})
                if (rng.randf() < 0.5) *flag = !*flag;
        }
        return;
    }
    arrangement_ = final_lap ? Arrangement::Final : Arrangement::Eliminating;
    for (Teleport& tp : teleports_) {
        if (tp.route == Route::Routing) tp.route = Route::Finish;
        set_tint(tp, final_lap);
    }
}

void Track_4::send_to(engine::PhysicsBody* body, bool& alternate, int first, int second) {
    // With the flag true, let_in()'s pair 1, 2 gives point 1, which is points_[0]; the flag is
    // then false, so the next marble gets point 2, points_[1].
    const int point = alternate ? first : second;
    alternate = !alternate;
    Teleporting::to_point(body, points_[static_cast<std::size_t>(point - 1)]);
}

void Track_4::on_entry(engine::PhysicsBody* body) {
    entry_.arrive(body);
}

void Track_4::let_in(engine::PhysicsBody& body) {
    if (auto* rb = dynamic_cast<engine::RigidBody*>(&body)) {
        rb->set_mass(kCourseMass);
        rb->set_gravity_scale(1);
    }
    body.set_friction(kCourseFriction);
    send_to(&body, tp_alternate_1, 1, 2);
    // This has to follow send_to(), which leaves the body at zero velocity and would wipe out the
    // drop speed.
    body.set_linear_velocity({0, kEntryDropSpeed});
}

void Track_4::show_code(std::size_t i, const engine::PhysicsBody* body) {
    Teleport& tp = teleports_[i];
    if (tp.label) tp.label->set_text(CountryMarble::code_of(*body));
    if (tp.timer) tp.timer->start();
}

void Track_4::on_teleport(std::size_t i, engine::PhysicsBody* body) {
    switch (teleports_[i].route) {
        case Route::None:
            return;
        case Route::Routing:
            show_code(i, body);
            // take_own_routes() gives Routing to indices 0 and 1 alone, so the else branch is
            // teleport "2".
            if (i == 0)
                send_to(body, tp_alternate_2, 3, 4);
            else
                send_to(body, tp_alternate_3, 5, 6);
            return;
        case Route::Finish:
            // Whichever teleport finishes, the finish line's label shows it.
            show_code(teleports_.size() - 1, body);
            // Undoes the mass and friction from let_in() before finish() gets the body.
            if (auto* rb = dynamic_cast<engine::RigidBody*>(body)) rb->set_mass(kMarbleMass);
            body->set_friction(kMarbleFriction);
            finish(body);
            return;
    }
}

void Track_4::on_stuck(std::size_t spinner, engine::PhysicsBody* body) {
    if (!arms_[spinner]) return;
    // y grows downwards, so the positive offset puts the marble below the pivot.
    Teleporting::to(body, arms_[spinner]->global_position() + engine::Vec2{0, kUnstuckDrop});
}

}  // namespace game
