/*
 * Moves, identifies and resets a marble body. request_move() only stores a point and a flag;
 * integrate_forces() applies them in a physics step and clears the flag, so a second request
 * before that step replaces the first. A non-empty code given to race_as() wins over the scene
 * path, both for code() and for in_race().
 */
#include "game/CountryMarble.h"

#include "engine/physics/CollisionShape.h"
#include "engine/render/Sprite.h"
#include "game/RaceRules.h"
#include "game/tracks/Track.h"

namespace game {

CountryMarble::CountryMarble() {
    set_custom_integrator(true);
}

void CountryMarble::request_move(engine::Vec2 world_pos) {
    teleport_pos = world_pos;
    teleport = true;
}

void CountryMarble::give_standard_values() {
    set_collision_layer(Track::kMarbleBits);
    set_collision_mask(Track::kMarbleBits);
    set_mass(Track::kMarbleMass);
    set_gravity_scale(Track::kMarbleGravityScale);
    set_friction(Track::kMarbleFriction);
    set_applied_force({0, 0});
    set_angular_velocity(0);
}

std::string CountryMarble::code() const {
    return own_code_.empty() ? race_rules::marble_code(scene_path()) : own_code_;
}

void CountryMarble::race_as(std::string code) {
    own_code_ = std::move(code);
    set_processing(find(kMark) != nullptr);
}

std::string CountryMarble::code_of(const engine::Node& marble) {
    if (const auto* m = dynamic_cast<const CountryMarble*>(&marble)) return m->code();
    return race_rules::marble_code(marble.scene_path());
}

bool CountryMarble::races(const engine::Node& marble) {
    if (const auto* m = dynamic_cast<const CountryMarble*>(&marble)) return m->in_race();
    return race_rules::is_marble_scene_path(marble.scene_path());
}

bool CountryMarble::in_race() const {
    return !own_code_.empty() || race_rules::is_marble_scene_path(scene_path());
}

void CountryMarble::process(double /*dt*/) {
    // Undoes the body's own turn: at rotation 0.5 the mark gets -0.5, which sums to 0.
    if (auto* mark = find_as<engine::Node2D>(kMark)) mark->set_rotation(-rotation());
}

std::string CountryMarble::flag_texture() const {
    const auto* rect = find_as<engine::Sprite>("ColShape/S_Rectangle");
    return rect ? rect->texture_path() : std::string();
}

void CountryMarble::send_to_tunnel(engine::Vec2 world_pos) {
    // The teleport keeps velocities, so the marble has to be stopped here.
    set_linear_velocity({0, 0});
    request_move(world_pos);
}

void CountryMarble::integrate_forces(double /*dt*/) {
    if (!teleport) return;
    teleport = false;
    // Moving the node pushes the transform into the body; velocities stay.
    set_global_position(teleport_pos);
    // A sleeping body is not simulated and would hang at the new place.
    if (sleeping()) set_sleeping(false);
}

void CountryMarble::collect(engine::Node& n, std::vector<engine::PhysicsBody*>& out) {
    for (const auto& c : n.children()) {
        if (auto* m = dynamic_cast<CountryMarble*>(c.get())) {
            // A marble queued for deletion is left out, and its children are not searched either.
            if (!m->is_queued_for_deletion()) out.push_back(m);
            continue;
        }
        collect(*c, out);
    }
}

}  // namespace game
