/*
 * Runs a course of turning rings around a hub. ready() connects the areas, starts the ring
 * animation and calls arrange(). An arriving marble is moved to the hub by on_arrival(), where
 * on_entry() sets its gravity and sideways speed; one that touches fix_stuck_ goes back there, and
 * one that reaches a teleport finishes. The arrangement changes tints and opens or closes two
 * rings, while the turning is left alone.
 */
#include "game/tracks/Track_9.h"

#include "engine/physics/Area.h"
#include "engine/physics/KinematicBody.h"
#include "engine/physics/RigidBody.h"
#include "engine/time/Tween.h"
#include "game/tracks/Teleporting.h"

namespace game {

const Track_9::Turn& Track_9::turn_of(std::string_view ring) {
    for (const Turn& t : kTurns)
        if (t.ring == ring) return t;
    return kOtherTurn;
}

engine::KinematicBody* Track_9::ring(std::string_view name) const {
    for (engine::KinematicBody* r : rings_)
        if (r && r->name() == name) return r;
    return nullptr;
}

void Track_9::ready() {
    if (engine::Area* entry = a_track_tp_)
        entry->body_entered.connect([this](engine::PhysicsBody* b) { on_arrival(b); });
    if (a_gravity_changer_)
        a_gravity_changer_->body_entered.connect([this](engine::PhysicsBody* b) { on_entry(b); });
    if (engine::Area* stuck = fix_stuck_)
        stuck->body_entered.connect([this](engine::PhysicsBody* b) { back_to_hub(b); });
    teleports_ = areas_in(teleport_group_);
    for (engine::Area* tp : teleports_)
        tp->body_entered.connect([this](engine::PhysicsBody* b) { finish(b); });

    // Every ring turns once per run of its animation; whether the runs repeat
    // is the tween's setting in the scene.
    if (t_rot_anim_) {
        if (engine::Node* rings = rot_anim_)
            for (const auto& child : rings->children())
                if (auto* r = dynamic_cast<engine::Node2D*>(child.get())) {
                    // Ring "1" goes from 360 to 0 degrees in 6.5 s, about 55 degrees a second;
                    // ring "5" takes 16.5 s, about 22.
                    const Turn& t = turn_of(r->name());
                    t_rot_anim_->interpolate_rotation_degrees(r, t.from, t.to, t.seconds);
                }
        t_rot_anim_->start();
    }
    arrange(Arrangement::Enabled);
}

void Track_9::arrange(Arrangement arrangement) {
    const bool enable = arrangement == Arrangement::Enabled;
    const bool final_lap = arrangement == Arrangement::Final;
    arrangement_ = arrangement;
    // False only for Final, which leaves the teleports' tint as it was.
    if (enable || !final_lap)
        for (engine::Area* tp : teleports_)
            tp->set_modulate(enable ? engine::colors::kLime : engine::colors::kRed);
    set_opened(!enable);
}

void Track_9::set_opened(bool opened) {
    for (std::string_view name : kOpeningRings) {
        engine::KinematicBody* r = ring(name);
        if (!r) continue;
        engine::Color tint = r->modulate();
        // Only the opacity changes, so the ring keeps its own colour.
        tint.a = opened ? kOpenedOpacity : 1.0f;
        r->set_modulate(tint);
        r->set_collision_mask(opened ? 0 : kSolidMask);
    }
}

void Track_9::on_arrival(engine::PhysicsBody* body) {
    if (!a_gravity_changer_) return;
    // Spots 0 to 4 give offsets of -24, -12, 0, 12 and 24 px, so that marbles arriving in a row do
    // not land on one point; then the count wraps to 0.
    const float dx = kEntrySpread * static_cast<float>(next_spot_ - kEntrySpots / 2);
    next_spot_ = (next_spot_ + 1) % kEntrySpots;
    Teleporting::to(body, a_gravity_changer_->global_position() + engine::Vec2{dx, 0});
}

void Track_9::on_entry(engine::PhysicsBody* body) {
    if (auto* rb = dynamic_cast<engine::RigidBody*>(body)) rb->set_gravity_scale(1);
    body->set_linear_velocity({kEntrySpeed, body->linear_velocity().y});
}

void Track_9::back_to_hub(engine::PhysicsBody* body) {
    // Goes to the centre and uses up no spot.
    if (a_gravity_changer_) Teleporting::to(body, a_gravity_changer_->global_position());
}

}  // namespace game
