/*
 * Changes a marble's gravity, mass, friction and collision layer as it passes from the entry
 * through the updraft to an end teleport. Each area handler sets only the properties its stretch
 * needs, so a marble carries earlier changes along until another handler overwrites them; the end
 * handler restores the standard values before finishing it. Setup connects the handlers, starts
 * the two tweens that move the zones and the sweeper, and then applies the enabled arrangement.
 * Arranging later touches only the tints and the moving zones, not the tweens.
 */
#include "game/tracks/Track_2.h"

#include "engine/core/SceneTree.h"
#include "engine/physics/Area.h"
#include "engine/physics/RigidBody.h"
#include "engine/time/PathFollower.h"
#include "engine/time/Tween.h"
#include "game/tracks/Teleporting.h"

namespace game {

engine::PathFollower* Track_2::moving_zone_follower(int n) const {
    return n >= 1 && n <= kMovingZones ? followers_[static_cast<std::size_t>(n - 1)] : nullptr;
}

std::vector<engine::Area*> Track_2::finishing_areas() const {
    std::vector<engine::Area*> areas;
    // An end teleport that has stopped monitoring can't notice a marble, so it is left out and the
    // list may be empty.
    for (engine::Area* tp : end_tps_)
        if (tp && tp->monitoring()) areas.push_back(tp);
    return areas;
}

engine::Area* Track_2::moving_zone(int n) const {
    return n >= 1 && n <= kMovingZones ? moving_zones_[static_cast<std::size_t>(n - 1)] : nullptr;
}

// Lets setup name a member function for an area. An absent area is skipped, so callers need no
// check of their own.
void Track_2::connect(engine::Area* a, void (Track_2::*handler)(engine::PhysicsBody*)) {
    if (a)
        a->body_entered.connect([this, handler](engine::PhysicsBody* b) { (this->*handler)(b); });
}

void Track_2::ready() {
    for (std::size_t i = 0; i < moving_zones_.size(); ++i) {
        if (moving_zones_[i])
            moving_zones_[i]->body_entered.connect(
                [this](engine::PhysicsBody* b) { on_gravity_down(b); });
    }
    connect(a_track_tp_, &Track_2::on_entry);
    connect(end_tps_[0], &Track_2::on_end);
    connect(end_tps_[1], &Track_2::on_end);
    connect(a_gravity_up_, &Track_2::on_updraft);
    for (engine::Area* zone : static_gravity_down_zones_) connect(zone, &Track_2::on_gravity_down);
    connect(a_no_self_collision_, &Track_2::on_no_self_collision);
    connect(a_rand_vel_, &Track_2::on_random_nudge);
    start_animations();
    // The scene is drawn in its enabled arrangement; this makes it so whatever
    // the file says.
    arrange(Arrangement::Enabled);
}

void Track_2::start_animations() {
    // Odd paths run forwards, even ones backwards, so that neighbours turn
    // against each other. Whether they go round again is the tween's setting.
    if (engine::Tween* tween = t_gravity_down_) {
        for (int n = 1; n <= kMovingZones; ++n) {
            engine::PathFollower* follower = moving_zone_follower(n);
            if (!follower) continue;
            const bool forwards = n % 2 == 1;
            tween->interpolate_unit_offset(follower, forwards ? 0.f : 1.f, forwards ? 1.f : 0.f,
                                           kMovingZonePeriod);
        }
        tween->start();
    }
    engine::Tween* tween = t_unstuck_;
    // The moving zones have been started by now, so a missing tween or sweeper stops only the
    // splitter.
    if (!tween || !sweeper_) return;
    tween->interpolate_unit_offset(sweeper_, 1, 0, kSweeperStroke);
    tween->start();
}

void Track_2::arrange(Arrangement arrangement) {
    const bool enable = arrangement == Arrangement::Enabled;
    const bool final_lap = arrangement == Arrangement::Final;
    // On the final lap the tints stay as they are, though the moving zones below are still
    // switched off.
    if (enable || !final_lap)
        for (engine::Area* tp : end_tps_)
            if (tp) tp->set_modulate(enable ? engine::colors::kLime : engine::colors::kRed);
    const std::uint32_t bits = enable ? kMovingZoneBits : 0;
    for (engine::Area* zone : moving_zones_) {
        if (!zone) continue;
        zone->set_visible(enable);
        zone->set_collision_layer(bits);
        zone->set_collision_mask(bits);
    }
}

void Track_2::on_entry(engine::PhysicsBody* body) {
    if (auto* rb = dynamic_cast<engine::RigidBody*>(body)) {
        // Friction stays at 0 until the end teleport, as the gravity handlers on the way don't
        // touch it.
        rb->set_friction(0);
        rb->set_gravity_scale(1);
    }
    if (p_start_) Teleporting::to(body, p_start_->global_position());
}

void Track_2::on_end(engine::PhysicsBody* body) {
    // Undoes what the course did: friction from the entry, gravity scale and mass from the
    // updraft, and the layer cleared on the way to the teleports. This comes before finish, so the
    // marble is handed over in its standard state.
    if (auto* rb = dynamic_cast<engine::RigidBody*>(body)) {
        rb->set_friction(kMarbleFriction);
        rb->set_gravity_scale(kMarbleGravityScale);
        rb->set_mass(kMarbleMass);
        rb->set_collision_layer(kMarbleBits);
    }
    // Track 2 has no flag for its arrangement: the eliminating call repeats on
    // every later finish of the lap, and changes nothing more.
    finish(body, /*every_time=*/true);
}

void Track_2::on_updraft(engine::PhysicsBody* body) {
    auto* rb = dynamic_cast<engine::RigidBody*>(body);
    if (!rb) return;
    rb->set_gravity_scale(kUpdraftGravityScale);
    // Both components shrink alike, so the direction is kept. The factor applies at each entry: a
    // marble rising at 400 goes on at 100, and if it falls out and enters again at 100, at 25.
    rb->set_linear_velocity(rb->linear_velocity() * kUpdraftVelocityFactor);
    rb->set_mass(kUpdraftMass);
}

void Track_2::on_gravity_down(engine::PhysicsBody* body) {
    auto* rb = dynamic_cast<engine::RigidBody*>(body);
    if (!rb) return;
    // Reverses the updraft's gravity and mass, but not its cut in speed, which the marble has to
    // regain by falling.
    rb->set_gravity_scale(kMarbleGravityScale);
    rb->set_mass(kMarbleMass);
}

void Track_2::on_no_self_collision(engine::PhysicsBody* body) {
    // Only the layer is cleared; the mask stays, so the marble can still look for bodies on other
    // layers. The end teleport puts the layer back.
    body->set_collision_layer(0);
    body->set_friction(0);
}

void Track_2::on_random_nudge(engine::PhysicsBody* body) {
    if (!tree()) return;
    engine::Random& rng = tree()->random();
    // The first draw picks the side and the second the size. The result replaces the sideways
    // speed instead of adding to it: draws of 0.3 and 0.6 give -0.6, whatever the marble had
    // before, with the vertical speed kept.
    const bool leftwards = rng.randf() < 0.5;
    const auto u = static_cast<float>(rng.randf());
    const engine::Vec2 v = body->linear_velocity();
    body->set_linear_velocity({leftwards ? -u : u, v.y});
}

}  // namespace game
