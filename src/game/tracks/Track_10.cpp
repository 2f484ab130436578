/*
 * Steers marbles by changing their gravity, force or velocity as they enter areas, while a counter
 * in the physics step moves a gap along the row of obstacles. Setup connects one handler per area,
 * collects the teleports, whose handlers all finish a marble, and then applies the enabled
 * arrangement. Arrivals and marbles caught by the first stuck area go back to the same start
 * point, the right-hand gravity zone. Later arrangements alter tints, the second shape and the
 * second teleport, but leave the zones alone.
 */
#include "game/tracks/Track_10.h"

#include <algorithm>

#include "engine/core/SceneTree.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/StaticBody.h"
#include "game/tracks/Teleporting.h"

namespace game {

// Obstacles are numbered from 1, so number 1 is element 0. A number outside the row gives nullptr,
// which set_obstacle skips.
engine::StaticBody* Track_10::obstacle(int n) const {
    return n >= 1 && n <= kObstacles ? obstacles_[static_cast<std::size_t>(n - 1)] : nullptr;
}

void Track_10::ready() {
    auto on = [](engine::Area* a, auto handler) {
        if (a) a->body_entered.connect(handler);
    };
    on(a_gravity_right_, [this](engine::PhysicsBody* b) { on_gravity(b, 0, 1); });
    on(a_gravity_left_, [this](engine::PhysicsBody* b) { on_gravity(b, 0, -1); });
    on(a_gravity_down_, [this](engine::PhysicsBody* b) { on_gravity(b, 1, 0); });
    on(a_gravity_up_, [this](engine::PhysicsBody* b) {
        on_gravity(b, -1, 0);
        // The bottom band's pull brings a marble to the shaft at up to
        // 1,400 px/s, and at that speed one now and then went through the
        // right wall: the shaft takes it at a walking pace.
        const engine::Vec2 v = b->linear_velocity();
        b->set_linear_velocity({std::clamp(v.x, -kShaftEntrySpeed, kShaftEntrySpeed), v.y});
    });
    on(a_vel_right_, [this](engine::PhysicsBody* b) {
        b->set_linear_velocity({draw(kLaunch), b->linear_velocity().y});
    });
    on(a_vel_left_, [this](engine::PhysicsBody* b) {
        b->set_linear_velocity({-draw(kLaunch), b->linear_velocity().y});
    });
    on(a_vel_up_, [this](engine::PhysicsBody* b) {
        b->set_linear_velocity({b->linear_velocity().x, -draw(kLaunch)});
    });
    on(a_vel_up2_, [this](engine::PhysicsBody* b) {
        const engine::Vec2 v = b->linear_velocity();
        // Added to the present speed, unlike the launches above, which replace one component. With
        // y pointing down, a marble falling at 100 and a draw of 620 leaves at -520.
        b->set_linear_velocity({v.x, v.y - draw(kHop)});
    });
    on(fix_stuck_, [this](engine::PhysicsBody* b) { Teleporting::to(b, start()); });
    on(fix_stuck2_, [](engine::PhysicsBody* b) {
        Teleporting::to(b, b->global_position() + engine::Vec2{0, kDrop});
    });
    on(a_track_tp_, [this](engine::PhysicsBody* b) { on_arrival(b); });
    teleports_ = areas_in(teleport_group_);
    for (engine::Area* tp : teleports_)
        tp->body_entered.connect([this](engine::PhysicsBody* b) { finish(b); });
    set_physics_processing(true);
    // Comes after the teleports are collected, because arranging tints the ones in that list.
    arrange(Arrangement::Enabled);
}

void Track_10::physics_process(double /*dt*/) {
    delta_time += 1;
    if (delta_time < kGapSteps) return;
    delta_time = 0;
    set_obstacle(obj_to_hide, false);
    // Brings back the obstacle hidden by the previous move, so one is missing at a time. Step 26
    // hides 1 and shows 15, which was still there; step 52 hides 2 and shows 1. After 15 the
    // number wraps to 1.
    set_obstacle(obj_to_hide == 1 ? kObstacles : obj_to_hide - 1, true);
    obj_to_hide = obj_to_hide % kObstacles + 1;
}

void Track_10::set_obstacle(int n, bool present) {
    engine::StaticBody* body = obstacle(n);
    if (!body) return;
    body->set_visible(present);
    // Hiding alone would leave the body solid, so the layer and mask are cleared with it.
    body->set_collision_layer(present ? kObstacleBits : 0);
    body->set_collision_mask(present ? kObstacleBits : 0);
}

void Track_10::arrange(Arrangement arrangement) {
    const bool enable = arrangement == Arrangement::Enabled;
    const bool final_lap = arrangement == Arrangement::Final;
    arrangement_ = arrangement;
    // The final lap skips this and leaves the tints as they stand.
    if (enable || !final_lap)
        for (engine::Area* tp : teleports_)
            tp->set_modulate(enable ? engine::colors::kLime : engine::colors::kRed);
    if (second_shape_) {
        second_shape_->set_position(enable ? kSecondShapeAt : kStripAt);
        second_shape_->set_scale(enable ? kSecondShapeScale : kStripScale);
    }
    if (teleport2_) {
        teleport2_->set_visible(!enable);
        teleport2_->set_collision_mask(enable ? 0 : kOpenMask);
    }
}

void Track_10::on_gravity(engine::PhysicsBody* body, float gravity_scale, float sideways) {
    auto* rb = dynamic_cast<engine::RigidBody*>(body);
    if (!rb) return;
    // Read now: the world's gravity is a setting of the physics.
    const float g = tree() ? tree()->physics().gravity().length() : 0;
    rb->set_gravity_scale(gravity_scale);
    // Multiplying by the standard mass makes the sideways acceleration equal to g for such a
    // marble. Zones that pass 0 here wipe out an earlier push. Without a tree g is 0, so a
    // sideways zone gives neither weight nor push.
    rb->set_applied_force({sideways * g * kMarbleMass, 0});
}

void Track_10::on_arrival(engine::PhysicsBody* body) {
    // Integer division makes the middle spot 2, so spots 0 to 4 give offsets of -60, -30, 0, 30
    // and 60. Successive arrivals thus land apart instead of on top of each other.
    const float dy = kEntrySpread * static_cast<float>(next_spot_ - kEntrySpots / 2);
    next_spot_ = (next_spot_ + 1) % kEntrySpots;
    Teleporting::to(body, start() + engine::Vec2{0, dy});
}

float Track_10::draw(SpeedRange range) const {
    if (!tree()) return range.lo;
    return static_cast<float>(tree()->random().randf_range(range.lo, range.hi));
}

engine::Vec2 Track_10::start() const {
    // Falls back to the track's own position when the zone is absent.
    return a_gravity_right_ ? a_gravity_right_->global_position() : global_position();
}

}  // namespace game
