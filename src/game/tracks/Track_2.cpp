#include "game/tracks/Track_2.h"

#include "engine/core/SceneTree.h"
#include "engine/physics/Area.h"
#include "engine/physics/RigidBody.h"
#include "engine/time/PathFollower.h"
#include "engine/time/Tween.h"
#include "game/tracks/Teleporting.h"

namespace game {

namespace {

std::string moving_zone_path(int n) {
    return "GravityDownPaths/" + std::to_string(n) + "/Follower";
}

}  // namespace

engine::ChildDeclarations Track_2::listed_children() const {
    engine::ChildDeclarations nodes = {
        child<engine::Node2D>("P_Start"),   child<engine::Area>("A_TrackTP"),
        child<engine::Area>("A_EndTP"),     child<engine::Area>("A_EndTP2"),
        child<engine::Area>("A_GravityUp"), child<engine::Area>("A_NoSelfCollision"),
        child<engine::Area>("A_RandVel"),   child<engine::Tween>("T_GravityDown"),
        child<engine::Tween>("T_Unstuck"),  child<engine::PathFollower>("Unstuck/1/Follower")};
    for (const char* zone : kStaticGravityDownZones) nodes.push_back(child<engine::Area>(zone));
    for (int n = 1; n <= kMovingZones; ++n)
        nodes.push_back(child<engine::Area>(moving_zone_path(n) + "/A_GravityDown"));
    return nodes;
}

engine::PathFollower* Track_2::moving_zone_follower(int n) const {
    return n >= 1 && n <= kMovingZones ? followers_[static_cast<std::size_t>(n - 1)] : nullptr;
}

std::vector<engine::Area*> Track_2::finishing_areas() const {
    std::vector<engine::Area*> areas;
    for (engine::Area* tp : end_tps_)
        if (tp && tp->monitoring()) areas.push_back(tp);
    return areas;
}

engine::Area* Track_2::moving_zone(int n) const {
    return n >= 1 && n <= kMovingZones ? moving_zones_[static_cast<std::size_t>(n - 1)] : nullptr;
}

void Track_2::connect(const char* area, void (Track_2::*handler)(engine::PhysicsBody*)) {
    if (auto* a = find_as<engine::Area>(area))
        a->body_entered.connect([this, handler](engine::PhysicsBody* b) { (this->*handler)(b); });
}

void Track_2::ready() {
    p_start_ = find_as<engine::Node2D>("P_Start");
    end_tps_ = {find_as<engine::Area>("A_EndTP"), find_as<engine::Area>("A_EndTP2")};
    for (int n = 1; n <= kMovingZones; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        followers_[i] = find_as<engine::PathFollower>(moving_zone_path(n));
        moving_zones_[i] = find_as<engine::Area>(moving_zone_path(n) + "/A_GravityDown");
        if (moving_zones_[i])
            moving_zones_[i]->body_entered.connect(
                [this](engine::PhysicsBody* b) { on_gravity_down(b); });
    }
    connect("A_TrackTP", &Track_2::on_entry);
    connect("A_EndTP", &Track_2::on_end);
    connect("A_EndTP2", &Track_2::on_end);
    connect("A_GravityUp", &Track_2::on_updraft);
    for (const char* zone : kStaticGravityDownZones) connect(zone, &Track_2::on_gravity_down);
    connect("A_NoSelfCollision", &Track_2::on_no_self_collision);
    connect("A_RandVel", &Track_2::on_random_nudge);
    start_animations();
    // The scene is drawn in its enabled arrangement; this makes it so whatever
    // the file says.
    arrange(Arrangement::Enabled);
}

void Track_2::start_animations() {
    // Odd paths run forwards, even ones backwards, so that neighbours turn
    // against each other. Whether they go round again is the tween's setting.
    if (auto* tween = find_as<engine::Tween>("T_GravityDown")) {
        for (int n = 1; n <= kMovingZones; ++n) {
            engine::PathFollower* follower = moving_zone_follower(n);
            if (!follower) continue;
            const bool forwards = n % 2 == 1;
            tween->interpolate_unit_offset(follower, forwards ? 0.f : 1.f, forwards ? 1.f : 0.f,
                                           kMovingZonePeriod);
        }
        tween->start();
    }
    auto* tween = find_as<engine::Tween>("T_Unstuck");
    const engine::Node* unstuck = find("Unstuck");
    if (!tween || !unstuck) return;
    for (const auto& path : unstuck->children())
        for (const auto& child : path->children())
            if (auto* follower = dynamic_cast<engine::PathFollower*>(child.get()))
                tween->interpolate_unit_offset(follower, 1, 0, kSweeperStroke);
    tween->start();
}

void Track_2::arrange(Arrangement arrangement) {
    const bool enable = arrangement == Arrangement::Enabled;
    const bool final_lap = arrangement == Arrangement::Final;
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
        rb->set_friction(0);
        rb->set_gravity_scale(1);
    }
    if (p_start_) Teleporting::to(body, p_start_->global_position());
}

void Track_2::on_end(engine::PhysicsBody* body) {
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
    rb->set_linear_velocity(rb->linear_velocity() * kUpdraftVelocityFactor);
    rb->set_mass(kUpdraftMass);
}

void Track_2::on_gravity_down(engine::PhysicsBody* body) {
    auto* rb = dynamic_cast<engine::RigidBody*>(body);
    if (!rb) return;
    rb->set_gravity_scale(kMarbleGravityScale);
    rb->set_mass(kMarbleMass);
}

void Track_2::on_no_self_collision(engine::PhysicsBody* body) {
    body->set_collision_layer(0);
    body->set_friction(0);
}

void Track_2::on_random_nudge(engine::PhysicsBody* body) {
    if (!tree()) return;
    engine::Random& rng = tree()->random();
    const bool leftwards = rng.randf() < 0.5;
    const auto u = static_cast<float>(rng.randf());
    const engine::Vec2 v = body->linear_velocity();
    body->set_linear_velocity({leftwards ? -u : u, v.y});
}

}  // namespace game
