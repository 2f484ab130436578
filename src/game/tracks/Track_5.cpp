/*
 * Carries marbles down an upright half and up an inverted one, with the gravity scale of each
 * marble as the record of which half it is in. ready() collects spinners, teleports and jump pads,
 * connects the area signals, and only then calls arrange(), which needs teleports_ filled. After
 * that physics_process() keeps the arms turning and pulses the pads, while on_teleport() picks a
 * marble's treatment from the teleport's route. The movers run apart from this: each finished
 * tween run starts the opposite one through runs_.
 */
#include "game/tracks/Track_5.h"

#include <string>

#include "engine/core/SceneTree.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/RigidBody.h"
#include "engine/time/PathFollower.h"
#include "game/tracks/Teleporting.h"

namespace game {

namespace {

constexpr int kFlip = 5;    // the teleport that turns a marble's gravity round
constexpr int kFinish = 6;  // the one finish of the enabled track

// Exact comparison works because on_entry() stores exactly 1 and the flip exactly -1. A marble
// with any other scale is neither upright nor inverted, so teleports "1" to "4" let it pass.
bool upright(const engine::RigidBody* marble) {
    return marble->gravity_scale() == 1;
}
bool inverted(const engine::RigidBody* marble) {
    return marble->gravity_scale() == -1;
}
// A jump pad shows whether it acts now: bright on layers 4 and 8, faint when inert.
engine::Color pad_tint(std::uint32_t layer) {
    const bool active =
        layer == course::track_5::kFirstPadBits || layer == course::track_5::kSecondPadBits;
    return active ? engine::colors::kWhite : engine::Color{1, 1, 1, 0.3f};
}

}  // namespace

// The layer is the only record of a pad's kind, so the two inert values must differ: 0 leads back
// to the first kind and 16 to the second. 16 also lies outside the inverted mask, since 15 & 16 is
// 0. A pad on any other layer keeps it and never pulses.
std::uint32_t Track_5::switched_layer(std::uint32_t layer) {
    switch (layer) {
        case course::track_5::kFirstPadBits:
            return 0;
        case 0:
            return course::track_5::kFirstPadBits;
        case course::track_5::kSecondPadBits:
            return 16;
        case 16:
            return course::track_5::kSecondPadBits;
        default:
            return layer;
    }
}

void Track_5::ready() {
    spinners_.clear();
    if (const engine::Node* spinners = spinners_group_)
        for (const auto& child : spinners->children()) {
            auto* spinner = dynamic_cast<engine::Node2D*>(child.get());
            auto* stick = child->find_as<engine::RigidBody>("Stick1");
            if (!spinner || !stick) continue;
            stick->set_inertia(kStickInertia);
            // Any scale other than exactly (1, 1) counts as mirrored, and turns the arm at -5
            // instead of 5.
            const bool mirrored = spinner->scale() != engine::Vec2{1, 1};
            spinners_.push_back({stick, mirrored ? -kSpin : kSpin});
        }

    teleports_.clear();
    for (engine::Area* area : areas_in(teleport_group_)) {
        // Taken before the push_back, this is the index the new entry will get. The handler
        // captures the index and not a pointer to the entry, because the vector may move its
        // entries as it grows.
        const std::size_t i = teleports_.size();
        // A name that doesn't start with a number gives 0. That fails the range check below, so
        // the teleport gets a white tint, and own_route() does nothing for it.
        const int number = std::atoi(area->name().c_str());
        const engine::CollisionShape* shape =
            number >= 1 && static_cast<std::size_t>(number) <= teleport_shapes_.size()
                ? teleport_shapes_[static_cast<std::size_t>(number - 1)]
                : nullptr;
        teleports_.push_back(
            {area, number, shape ? shape->self_modulate() : engine::colors::kWhite, Route::None});
        area->body_entered.connect([this, i](engine::PhysicsBody* b) { on_teleport(i, b); });
    }
    jump_areas_ = areas_in(jump_areas_group_);
    for (engine::Area* pad : jump_areas_)
        pad->body_entered.connect([this](engine::PhysicsBody* b) { on_jump(b); });

    const auto connect = [this](engine::Area* a, void (Track_5::*handler)(engine::PhysicsBody*)) {
        if (a)
            a->body_entered.connect(
                [this, handler](engine::PhysicsBody* b) { (this->*handler)(b); });
    };
    connect(gravity_changer_, &Track_5::on_entry);
    connect(a_no_self_collision_, &Track_5::on_no_self_collision);
    connect(a_mass_changer_, &Track_5::on_mass_changer);
    connect(fix_stuck_, &Track_5::on_fix_stuck);

    set_physics_processing(true);
    arrange(Arrangement::Enabled);
    start_movers();
}

void Track_5::start_movers() {
    if (!movers_tween_) return;
    movers_tween_->animation_completed.connect([this](engine::Tween::Id id) { on_mover_run(id); });
    const auto each_follower = [this](const engine::Node* paths, float from, float to) {
        if (paths)
            for (const auto& path : paths->children())
                for (const auto& child : path->children())
                    if (auto* follower = dynamic_cast<engine::PathFollower*>(child.get())) {
                        run_mover(follower, from, to);
                        break;  // one follower per path
                    }
    };
    each_follower(paths_up_, 0, 1);
    each_follower(paths_down_, 1, 0);
    movers_tween_->start();
}

// Starts a single run and files it under its id, which is how on_mover_run() finds the follower
// again. The caller must start the tween afterwards.
void Track_5::run_mover(engine::PathFollower* follower, float from, float to) {
    const engine::Tween::Id id = movers_tween_->interpolate_unit_offset(
        follower, from, to, path_dur, engine::Easing::SineInOut);
    movers_tween_->set_repeat(id, engine::Repeat::Once);
    runs_[id] = follower;
}

void Track_5::on_mover_run(engine::Tween::Id id) {
    const auto it = runs_.find(id);
    if (it == runs_.end()) return;
    engine::PathFollower* follower = it->second;
    // The finished run goes before run_mover() files the next one. Erasing afterwards could remove
    // the new entry if the tween handed out the same id again.
    runs_.erase(it);
    // The end just reached decides the direction: an offset of 1 leads to a run from 1 to 0, an
    // offset of 0 to one from 0 to 1. Testing against the middle tolerates an end that isn't hit
    // exactly.
    if (follower->unit_offset() >= 0.5f)
        run_mover(follower, 1, 0);
    else
        run_mover(follower, 0, 1);
    movers_tween_->start();
}

void Track_5::physics_process(double /*dt*/) {
    for (const Spinner& s : spinners_) s.stick->set_angular_velocity(s.spin);
    delta_time += 1;
    // Counts 1 to 10 return here; the 11th step gets through, resets the count and switches the
    // pads.
    if (delta_time <= kJumpSwitchSteps) return;
    delta_time = 0;
    for (engine::Area* pad : jump_areas_) {
        const std::uint32_t layer = switched_layer(pad->collision_layer());
        pad->set_collision_layer(layer);
        pad->set_collision_mask(layer);
        pad->set_modulate(pad_tint(layer));
    }
}

void Track_5::arrange(Arrangement arrangement) {
    const bool enable = arrangement == Arrangement::Enabled;
    const bool final_lap = arrangement == Arrangement::Final;
    if (enable) {
        arrangement_ = Arrangement::Enabled;
        for (Teleport& tp : teleports_) {
            tp.route = tp.number == kFinish ? Route::Finish : Route::Own;
            tp.area->set_modulate(tp.tint);
        }
        return;
    }
    arrangement_ = final_lap ? Arrangement::Final : Arrangement::Eliminating;
    for (Teleport& tp : teleports_) {
        // Teleports that already finish keep their route, so going from Eliminating to Final
        // changes only the tint. The way back to Own is the Enabled branch above.
        if (tp.route == Route::Own) tp.route = Route::Finish;
        tp.area->set_modulate(final_lap ? engine::colors::kLime : engine::colors::kRed);
    }
}

void Track_5::on_teleport(std::size_t i, engine::PhysicsBody* body) {
    auto* marble = dynamic_cast<engine::RigidBody*>(body);
    if (!marble) return;
    const Teleport& tp = teleports_.at(i);
    // own_route() changes no routes, so at most one of these two tests holds for a marble.
    if (tp.route == Route::Own) own_route(tp, marble);
    if (tp.route == Route::Finish) finish_route(marble);
}

void Track_5::route_to(engine::RigidBody* marble, std::size_t point) {
    // Points are numbered from 1, so point 1 is points_[0]. Passing 0 would wrap round to a huge
    // index.
    Teleporting::to_point(marble, points_[point - 1], false);  // on at the speed it came
}

void Track_5::own_route(const Teleport& tp, engine::RigidBody* marble) {
    switch (tp.number) {
        case 1:
            if (upright(marble)) route_to(marble, 1);
            break;
        case 2:
            if (inverted(marble)) route_to(marble, 4);
            break;
        case 3:
            if (upright(marble)) route_to(marble, 2);
            break;
        case 4:
            if (inverted(marble)) route_to(marble, 3);
            break;
        case kFlip:
            // The scale is set and not negated, so a marble that enters twice stays inverted.
            marble->set_gravity_scale(-1);
            marble->set_collision_mask(kInvertedMask);
            // The finish stays lime from the first flip until arrange() tints it again.
            for (const Teleport& other : teleports_)
                if (other.number == kFinish) other.area->set_modulate(engine::colors::kLime);
            break;
        default:
            break;
    }
}

void Track_5::finish_route(engine::RigidBody* marble) {
    if (!inverted(marble)) return;  // only an inverted marble finishes
    // From here on the marble loses what the course gave it: layer 0 and no friction from
    // on_no_self_collision(), mask 15 from the flip, mass 1 from on_mass_changer(). The inversion
    // test must come first, as the gravity scale it reads is overwritten below.
    marble->set_collision_layer(kMarbleBits);
    marble->set_collision_mask(kMarbleBits);
    marble->set_mass(kMarbleMass);
    marble->set_gravity_scale(kMarbleGravityScale);
    marble->set_friction(kMarbleFriction);
    finish(marble);
}

void Track_5::on_jump(engine::PhysicsBody* body) {
    auto* marble = dynamic_cast<engine::RigidBody*>(body);
    if (!marble || !tree()) return;
    engine::Random& rng = tree()->random();
    // The jump replaces the marble's velocity and doesn't add to it. If 250 and 400 are drawn, an
    // upright marble leaves at (250, -400) and an inverted one at (-250, 400), y growing
    // downwards.
    const auto across = static_cast<float>(rng.randf_range(kJumpAcross[0], kJumpAcross[1]));
    const auto up = static_cast<float>(rng.randf_range(kJumpUp[0], kJumpUp[1]));
    // Up and to the right for an upright marble; mirrored for an inverted one.
    if (upright(marble))
        marble->set_linear_velocity({across, -up});
    else
        marble->set_linear_velocity({-across, up});
}

void Track_5::on_entry(engine::PhysicsBody* body) {
    auto* marble = dynamic_cast<engine::RigidBody*>(body);
    if (!marble) return;
    // A marble the stuck-marble areas sent round again may still be light
    // from the inverted column: among the heavy field of the left column the
    // pile would press it into the walls.
    marble->set_mass(kMarbleMass);
    marble->set_collision_layer(kMarbleBits);
    marble->set_collision_mask(kMarbleBits);
    marble->set_friction(kMarbleFriction);
    marble->set_gravity_scale(1);
    // Only the horizontal part is replaced; the marble keeps the speed at which it was falling.
    marble->set_linear_velocity({kEntrySpeed, marble->linear_velocity().y});
}

void Track_5::on_no_self_collision(engine::PhysicsBody* body) {
    // Only the layer is cleared and the mask stays. on_entry() and finish_route() give the layer
    // back.
    body->set_collision_layer(0);
    body->set_friction(0);
}

void Track_5::on_mass_changer(engine::PhysicsBody* body) {
    if (auto* marble = dynamic_cast<engine::RigidBody*>(body)) marble->set_mass(1);
}

void Track_5::on_fix_stuck(engine::PhysicsBody* body) {
    // At the entry area on_entry() can make the marble upright again and restore its mass, layers
    // and friction, whichever half it was stuck in.
    if (gravity_changer_) Teleporting::to(body, gravity_changer_->global_position());
}

}  // namespace game
