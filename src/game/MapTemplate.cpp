#include "game/MapTemplate.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>

#include "engine/core/SceneTree.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/StaticBody.h"
#include "game/CountryMarble.h"
#include "game/RaceModel.h"
#include "game/RaceState.h"
#include "game/SoundEffects.h"
#include "game/tracks/Teleporting.h"
#include "game/tracks/Track.h"

namespace game {

namespace {

void pulse(engine::Area* area) {
    if (area) area->set_monitoring(!area->monitoring());
}

}  // namespace

void MapTemplate::join_race(RaceModel& model, engine::Random& rng, SoundEffects& sounds) {
    model_ = &model;
    rng_ = &rng;
    sounds_ = &sounds;
}

bool MapTemplate::in_tunnel(engine::Vec2 world) const {
    const engine::Vec2 map = world - global_position();
    return kTunnelLake.contains(map) || kTunnelRamp.contains(map);
}

bool MapTemplate::within_course(engine::Vec2 world) const {
    return kCourseBounds.contains(world - global_position());
}

Track* MapTemplate::track() const {
    return find_as<Track>(track_slot_.path());
}

engine::Vec2 MapTemplate::rescue_point() const {
    const Track* attached = track();
    if (const auto* marker = attached ? attached->find_as<engine::Node2D>("P_Rescue") : nullptr)
        return marker->global_position();
    return global_position() + kTunnelExit;
}

engine::CollisionShape* MapTemplate::push_shape() const {
    if (!a_increase_vel_x_ || a_increase_vel_x_->child_count() == 0) return nullptr;
    return dynamic_cast<engine::CollisionShape*>(a_increase_vel_x_->child(0));
}

void MapTemplate::ready() {
    if (a_increase_vel_x_)
        a_increase_vel_x_->body_entered.connect([this](engine::PhysicsBody* b) { on_push(b, -1); });
    if (a_increase_vel_x2_)
        a_increase_vel_x2_->body_entered.connect([this](engine::PhysicsBody* b) { on_pocket(b); });
    if (a_fix_marbles_pos_)
        a_fix_marbles_pos_->body_entered.connect([this](engine::PhysicsBody* b) { on_stuck(b); });
    if (a_marble_counter_)
        a_marble_counter_->body_entered.connect([this](engine::PhysicsBody* b) { on_counter(b); });
    if (a_marble_out_counter_)
        a_marble_out_counter_->body_entered.connect(
            [this](engine::PhysicsBody* b) { on_out_counter(b); });
    if (a_gravity_changer_)
        a_gravity_changer_->body_entered.connect([](engine::PhysicsBody* b) {
            // A marble the stuck-marble area is sending to the tunnel in the
            // same step (one pressed through the closed barrier onto the exit
            // floor) keeps its pull down: it would rise from the tunnel's
            // teleport point out of the world.
            if (auto* m = dynamic_cast<CountryMarble*>(b); m && m->teleport) return;
            if (auto* rb = dynamic_cast<engine::RigidBody*>(b)) rb->set_gravity_scale(-1);
        });
    barrier_solid_ = true;
    sync_barrier();
    set_physics_processing(true);
}

void MapTemplate::physics_process(double /*dt*/) {
    sync_barrier();
    if (constant_vel && barrier_solid_ && tree())
        waiting_pile_.step(tree()->physics(),
                           [this](engine::Vec2 world) { return in_tunnel(world); });
    delta_time += 1;
    if (delta_time > a_monitor_rate) {
        delta_time = 0;
        pulse(a_increase_vel_x_);
        pulse(a_increase_vel_x2_);
        pulse(a_fix_marbles_pos_);
    }
}

void MapTemplate::sync_barrier() {
    if (!sb_startbarrier) return;
    const bool solid = sb_startbarrier->visible();
    if (solid == barrier_solid_) return;
    barrier_solid_ = solid;
    if (!solid) {
        // Whatever rests against the barrier would otherwise sleep on in mid-air.
        if (b2Body* b = sb_startbarrier->b2body())
            for (b2ContactEdge* e = b->GetContactList(); e; e = e->next) e->other->SetAwake(true);
    }
    for (const auto& child : sb_startbarrier->children())
        if (auto* shape = dynamic_cast<engine::CollisionShape*>(child.get()))
            shape->set_disabled(!solid);
}

void MapTemplate::set_push_half_width(float half_width) {
    if (engine::CollisionShape* shape = push_shape())
        shape->set_extents({half_width, shape->extents().y});
}

void MapTemplate::open_barrier() {
    if (tree()) {
        lap_open_step_ = tree()->steps();
        // The field leaves as it rests: nothing stays frozen in a lap.
        waiting_pile_.release(tree()->physics());
    }
    if (sb_startbarrier) {
        sb_startbarrier->set_visible(false);
        sb_startbarrier->set_position(kBarrierOpen);
    }
    sync_barrier();
}

void MapTemplate::close_barrier() {
    if (sb_startbarrier) {
        sb_startbarrier->set_visible(true);
        sb_startbarrier->set_position(kBarrierClosed);
    }
    sync_barrier();
}

engine::Task MapTemplate::start_lap(double delay) {
    // The tunnel's counter asks for lap 1 again for every marble that falls
    // through it in the delay; a second start would count the outflow from
    // zero half-way through it, and the barrier would stay open into lap 2.
    if (lap_start_waiting_) co_return;
    lap_start_waiting_ = true;
    if (model_) model_->note_lap_start();
    co_await engine::wait(this, delay);
    lap_start_waiting_ = false;
    open_barrier();
    // Every start that gets here is a lap's or a replay's, also one that finds
    // the barrier open because a lost marble never passed the exit counter:
    // it is timed, booked in the history and waited for by the last resort.
    if (model_) model_->lap_opened();
    check_stuck_marbles = true;
    constant_vel = false;
    a_monitor_rate = kRateRacing;
    marble_in_tunnel = 0;
    // Only this lap's outflow closes the barrier: a marble that a track sent
    // up the exit channel after it closed must not close it early now.
    marble_out_tunnel = 0;
    set_push_half_width(kPushHalfWidthRacing);
    if (sounds_) sounds_->play("go");
}

void MapTemplate::on_push(engine::PhysicsBody* body, float direction) {
    engine::Vec2 v = body->linear_velocity();
    const auto speed = static_cast<float>(inc_vel);
    if (constant_vel) {
        // Turn back only what moves the other way (or rests), one time in two.
        if (v.x * direction > 0) return;
        if (tree() && tree()->random().randf() >= 0.5) return;
        body->set_linear_velocity({direction * speed, v.y});
        body->set_angular_velocity(body->angular_velocity() + direction);
    } else {
        body->set_linear_velocity({v.x + direction * speed, v.y});
    }
}

bool MapTemplate::finished_this_lap(const engine::PhysicsBody* body) const {
    const auto* marble = dynamic_cast<const CountryMarble*>(body);
    return marble && marble->booked_since(lap_open_step_);
}

void MapTemplate::on_pocket(engine::PhysicsBody* body) {
    // While a lap runs the pocket holds the lap's qualifiers coming back. A
    // big field backs up the ramp into the pocket, so a marble of the lap's
    // own field can rest there when the barrier opens: that one is sent down
    // the ramp to leave with the others, or the exit counter never reaches the
    // field and the barrier stays open to the qualifiers.
    if (!constant_vel && !finished_this_lap(body)) {
        on_push(body, -1);
        return;
    }
    on_push(body, 1);
}

void MapTemplate::on_stuck(engine::PhysicsBody* body) {
    if (!dynamic_cast<CountryMarble*>(body)) return;
    if (check_stuck_marbles) {
        if (!body->sleeping()) return;
        if (!rng_) return;
        const double x = rng_->randf_range(-kStuckKick, kStuckKick);
        const double y = rng_->randf_range(-kStuckKick, kStuckKick);
        body->set_linear_velocity({static_cast<float>(x), static_cast<float>(y)});
    } else if (p_marblestp) {
        // A marble pressed through the closed barrier has had the gravity
        // changer's upward pull: it must fall into the tunnel, not rise from it.
        static_cast<CountryMarble*>(body)->give_standard_values();
        Teleporting::to(body, p_marblestp->global_position());
    }
}

void MapTemplate::on_counter(engine::PhysicsBody* /*body*/) {
    marble_in_tunnel += 1;
    if (!model_ || !sb_startbarrier) return;
    const RaceState& race = model_->state();
    // Only the scene's very first lap is started from here. Qualifiers that come
    // back during lap 1 and marbles re-created for a replay of lap 1 also fall
    // through the counter; once a lap has started, the between-laps screen
    // starts every further lap itself.
    if (marble_in_tunnel >= race.num_countries && race.spots_left > 0 &&
        sb_startbarrier->visible() && race.current_lap == 1 && !check_stuck_marbles)
        start_lap(5.0);
}

void MapTemplate::on_out_counter(engine::PhysicsBody* body) {
    // While the barrier is still open to a big field, a quick lap's first
    // qualifiers roll down the ramp with the outflow and would race the lap
    // again: they go back to the tunnel, uncounted.
    if (finished_this_lap(body)) {
        auto* marble = static_cast<CountryMarble*>(body);
        marble->give_standard_values();
        if (p_marblestp) Teleporting::to(marble, p_marblestp->global_position());
        return;
    }
    marble_out_tunnel += 1;
    if (!model_ || !sb_startbarrier) return;
    if (marble_out_tunnel >= model_->state().countries_left && !sb_startbarrier->visible()) {
        marble_out_tunnel = 0;
        close_barrier();
        constant_vel = true;
        a_monitor_rate = kRateWaiting;
        set_push_half_width(kPushHalfWidthWaiting);
    }
}

}  // namespace game
