/*
 * Runs a course on which marbles ride elevators and are thrown about by areas. ready() sets the
 * tween going, connects the areas to their handlers and ends with arrange(). From then on the
 * physics step keeps the spinners turning and switches the pulsing areas, while the handlers
 * change a marble's speed, mass, layer or place. A jump area's route is looked up when a marble
 * enters, so arrange() can turn jumps into finishes without connecting anything again.
 */
#include "game/tracks/Track_8.h"

#include "engine/core/SceneTree.h"
#include "engine/physics/Area.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/StaticBody.h"
#include "engine/time/PathFollower.h"
#include "engine/time/Tween.h"
#include "game/CountryMarble.h"
#include "game/tracks/Teleporting.h"

namespace game {

namespace {

// The first path follower below `path`, if any.
engine::PathFollower* follower_of(const engine::Node* path) {
    for (const auto& child : path->children())
        if (auto* f = dynamic_cast<engine::PathFollower*>(child.get())) return f;
    return nullptr;
}

}  // namespace

// n counts from 1. With twelve paths, 1 runs from 0.25 to 1.25 and 2 from 0.75 to 1.75, half a
// length apart; 7 runs from 1.25 down to 0.25, the same stretch as 1 in reverse.
Track_8::Run Track_8::elevator_run(int n) {
    const bool odd = n % 2 == 1;
    if (n <= kPaths / 2) return odd ? Run{0.25f, 1.25f} : Run{0.75f, 1.75f};
    return odd ? Run{1.25f, 0.25f} : Run{1.75f, 0.75f};
}

void Track_8::ready() {
    spinners_.clear();
    if (engine::Node* spinners = spinners_group_)
        for (const auto& spinner : spinners->children()) {
            for (const char* part : {"Stick1", "RB_Elevator1", "RB_Elevator2"})
                if (auto* body = spinner->find_as<engine::RigidBody>(part))
                    body->set_inertia(kSpinnerInertia);
            if (auto* stick = spinner->find_as<engine::RigidBody>("Stick1"))
                spinners_.push_back({stick, spinner->name().find("Right") != std::string::npos});
        }

    if (engine::Tween* tween = t_elevators_) {
        for (int n = 1; n <= kPaths; ++n)
            if (const engine::Node* path = path_elevators_[static_cast<std::size_t>(n - 1)])
                if (engine::PathFollower* f = follower_of(path)) {
                    const Run run = elevator_run(n);
                    tween->interpolate_unit_offset(f, run.from, run.to, kElevatorSeconds);
                }
        tween->start();
    }

    pulsed_.clear();
    jump_areas_.clear();
    for (engine::Area* a : areas_in(jump_areas_group_)) {
        // The handler keeps the index, not a pointer to the entry, because push_back may move the
        // entries as the vector grows.
        const std::size_t i = jump_areas_.size();
        jump_areas_.push_back({a, Route::None});
        a->body_entered.connect([this, i](engine::PhysicsBody* b) { on_jump_area(i, b); });
        pulsed_.push_back(a);
    }
    for (engine::Area* a : areas_in(go_right_areas_)) {
        // The range is fixed here for the area; the speed itself is drawn anew at each entry, and
        // the vertical speed is kept.
        const SpeedRange speed = a == go_right_floor_ ? kGoRightFloor : kGoRight;
        a->body_entered.connect([this, speed](engine::PhysicsBody* b) {
            b->set_linear_velocity({draw(speed), b->linear_velocity().y});
        });
        pulsed_.push_back(a);
    }
    for (engine::Area* a : areas_in(go_left_areas_)) {
        a->body_entered.connect([this](engine::PhysicsBody* b) {
            b->set_linear_velocity({-draw(kGoLeft), b->linear_velocity().y});
        });
        pulsed_.push_back(a);
    }

    if (engine::Area* entry = a_track_tp_)
        entry->body_entered.connect([this](engine::PhysicsBody* b) {
            if (a_gravity_changer_) Teleporting::to(b, a_gravity_changer_->global_position());
        });
    if (a_gravity_changer_)
        a_gravity_changer_->body_entered.connect([](engine::PhysicsBody* b) {
            if (auto* rb = dynamic_cast<engine::RigidBody*>(b)) rb->set_gravity_scale(1);
            b->set_linear_velocity({kEntrySpeed, b->linear_velocity().y});
        });
    if (engine::Area* a = a_mass_changer_)
        a->body_entered.connect([](engine::PhysicsBody* b) {
            // a_self_collision_ gives back the layer but not the mass, which finish_route()
            // restores.
            if (auto* rb = dynamic_cast<engine::RigidBody*>(b)) rb->set_mass(kRidingMass);
            b->set_collision_layer(0);
        });
    if (engine::Area* a = a_self_collision_)
        a->body_entered.connect(
            [](engine::PhysicsBody* b) { b->set_collision_layer(kMarbleBits); });
    if (engine::Area* a = fix_stuck_)
        a->body_entered.connect([this](engine::PhysicsBody* b) {
            if (a_gravity_changer_) Teleporting::to(b, a_gravity_changer_->global_position());
        });
    teleports_ = areas_in(teleport_group_);
    for (engine::Area* tp : teleports_)
        tp->body_entered.connect([this](engine::PhysicsBody* b) { finish_route(b); });

    set_physics_processing(true);
    // Last, because it sets routes and tints by walking jump_areas_ and teleports_: with empty
    // lists the jump areas would stay at Route::None.
    arrange(Arrangement::Enabled);
}

void Track_8::physics_process(double /*dt*/) {
    // Set at every step, so a change that a collision makes to the spin does not last.
    for (const Spinner& s : spinners_)
        s.stick->set_angular_velocity(s.clockwise ? kSpinnerSpeed : -kSpinnerSpeed);
    delta_time += 1;
    // With kPulseSteps at 5, the counts 1 to 5 pass; the 6th step resets to 0 and pulses.
    if (delta_time > kPulseSteps) {
        delta_time = 0;
        pulse();
    }
}

void Track_8::pulse() {
    for (engine::Area* a : pulsed_) {
        // Each area flips from its own state, so two that start opposite stay opposite. A layer
        // other than kPulseBits counts as off.
        const std::uint32_t bits = a->collision_layer() == kPulseBits ? 0 : kPulseBits;
        a->set_collision_layer(bits);
        a->set_collision_mask(bits);
    }
}

Track_8::Route Track_8::route(std::string_view jump_area) const {
    for (const JumpArea& j : jump_areas_)
        if (j.area && j.area->name() == jump_area) return j.route;
    return Route::None;
}

void Track_8::arrange(Arrangement arrangement) {
    const bool enable = arrangement == Arrangement::Enabled;
    const bool final_lap = arrangement == Arrangement::Final;
    if (enable) {
        arrangement_ = Arrangement::Enabled;
        floor_jumps_.clear();
        for (JumpArea& j : jump_areas_) {
            const bool jumps =
                j.area == jump_right_ || j.area == jump_left_ || j.area == jump_high_;
            j.route = jumps ? Route::Jump : Route::None;
        }
        for (engine::Area* tp : teleports_) tp->set_modulate(engine::colors::kLime);
        if (sb_jump_) sb_jump_->set_modulate(engine::colors::kCyan);
        return;
    }
    arrangement_ = final_lap ? Arrangement::Final : Arrangement::Eliminating;
    // Final leaves the teleports' tint as it was; the ramp alone turns lime.
    if (!final_lap)
        for (engine::Area* tp : teleports_) tp->set_modulate(engine::colors::kRed);
    if (sb_jump_) sb_jump_->set_modulate(final_lap ? engine::colors::kLime : engine::colors::kRed);
    for (JumpArea& j : jump_areas_) j.route = Route::Finish;
}

void Track_8::on_jump_area(std::size_t i, engine::PhysicsBody* body) {
    if (i >= jump_areas_.size()) return;
    switch (jump_areas_[i].route) {
        case Route::Jump:
            jump(jump_areas_[i].area, body);
            break;
        case Route::Finish:
            finish_route(body);
            break;
        case Route::None:
            break;
    }
}

void Track_8::jump(const engine::Area* area, engine::PhysicsBody* body) {
    const engine::Vec2 v = body->linear_velocity();
    const bool floor_jump = area == jump_left_ || area == jump_high_;
    // The two floor areas share one count per marble, raised before the test: with a limit of 2,
    // the 1st and 2nd entries jump and the 3rd gets 350 to 500 px/s to the right. An entry to
    // jump_right_ is not counted, as && stops at floor_jump.
    if (floor_jump && ++floor_jumps_[CountryMarble::code_of(*body)] > kFloorJumpsPerLap) {
        body->set_linear_velocity({draw(kGoRightFloor), v.y});
        return;
    }
    // Up is negative y, hence the minus signs; the high jump keeps v.x.
    if (area == jump_right_)
        body->set_linear_velocity({draw(kJumpAcross), -draw(kJumpUp)});
    else if (area == jump_left_)
        body->set_linear_velocity({-draw(kJumpBack), -draw(kJumpUp)});
    else if (area == jump_high_)
        body->set_linear_velocity({v.x, -kJumpHigh});
}

void Track_8::finish_route(engine::PhysicsBody* body) {
    // A marble can arrive with the riding mass and layer 0 still set, so its normal values go back
    // before finish() takes it.
    if (auto* rb = dynamic_cast<engine::RigidBody*>(body)) rb->set_mass(kMarbleMass);
    body->set_collision_layer(kMarbleBits);
    body->set_friction(kMarbleFriction);
    finish(body);
}

float Track_8::draw(SpeedRange range) const {
    // Without a tree there is no random source, so the draw gives the low end, such as 200 for
    // kGoRight.
    if (!tree()) return range.lo;
    return static_cast<float>(tree()->random().randf_range(range.lo, range.hi));
}

}  // namespace game
