#include "game/Mixer.h"

#include "engine/core/SceneTree.h"
#include "engine/math/Random.h"
#include "engine/physics/Area.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsTuning.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/GameRoot.h"
#include "game/tracks/Teleporting.h"

namespace game {

void Mixer::ready() {
    if (a_increase_vel_y_)
        a_increase_vel_y_->body_entered.connect([](engine::PhysicsBody* body) {
            auto v = body->linear_velocity();
            body->set_linear_velocity({v.x, v.y + kThrowDown});
        });
    if (a_increase_vel_x_)
        a_increase_vel_x_->body_entered.connect([this](engine::PhysicsBody* body) {
            body->set_linear_velocity({kChuteSpeed, body->linear_velocity().y});
            marbles_left -= 1;
            if (marbles_left < 5 && !move_cam) {
                if (game()) game()->root.move_cam_to_track();
                move_cam = true;
            }
        });
    if (a_increase_vel_x2_)
        a_increase_vel_x2_->body_entered.connect([](engine::PhysicsBody* body) {
            body->set_linear_velocity({kChuteSpeed, body->linear_velocity().y});
        });
    if (a_marbles_tp_)
        a_marbles_tp_->body_entered.connect([this](engine::PhysicsBody* body) {
            engine::Node2D* p = game() ? game()->root.p_marbles_tp() : nullptr;
            if (p) Teleporting::to(body, p->global_position());
        });
    if (a_fix_marbles_pos_)
        a_fix_marbles_pos_->body_entered.connect(
            [this](engine::PhysicsBody* body) { reseed(body); });
    if (tree()) tree()->physics().set_substeps(engine::physics_tuning::kDrumSubsteps);
    set_physics_processing(true);
}

void Mixer::use_race_physics() {
    if (race_physics_ || !tree()) return;
    race_physics_ = true;
    auto& physics = tree()->physics();
    physics.set_substeps(engine::physics_tuning::kSubsteps);
    // With the drum gone nothing on the course moves but marbles: sweep the
    // ones closing fast on each other, so that none skips past another.
    physics.set_bullet_speed(engine::physics_tuning::kBulletSpeed);
}

void Mixer::reseed(engine::PhysicsBody* body) {
    Teleporting::to(body, global_position());
}

void Mixer::physics_process(double /*dt*/) {
    if (move_cam) {
        use_race_physics();  // a continued race sets move_cam without a release
        return;
    }
    if (drum_ && drum_->is_visible_in_tree()) {
        drum_->set_angular_velocity(kDrumSpin);
        engine::Node2D* marbles = game() ? game()->root.marbles() : nullptr;
        if (marbles && marbles->child_count() > 0) {
            const auto n = static_cast<std::int64_t>(marbles->child_count());
            const auto i = static_cast<std::size_t>(game()->rng.randi_range(0, n - 1));
            if (auto* body = dynamic_cast<engine::PhysicsBody*>(marbles->child(i))) reseed(body);
        }
    }
    delta_time += 1;
    if (delta_time > kPulseSteps) {
        delta_time = 0;
        if (a_increase_vel_y_) a_increase_vel_y_->set_monitoring(!a_increase_vel_y_->monitoring());
    }
}

void Mixer::release_marbles() {
    if (drum_) drum_->queue_free();
    drum_ = nullptr;
    // The field pours down the chute in the drum's short substeps; bullets
    // for pairs closing faster than the race's limit per substep. The race's
    // settings follow once it has left (move_cam, use_race_physics).
    if (!race_physics_ && tree()) {
        namespace tuning = engine::physics_tuning;
        auto& physics = tree()->physics();
        physics.set_substeps(tuning::kDrumSubsteps);
        physics.set_bullet_speed(tuning::kBulletSpeed * tuning::kDrumSubsteps);
    }
    if (a_increase_vel_y_) {
        a_increase_vel_y_->set_collision_layer(2);
        a_increase_vel_y_->set_collision_mask(2);
    }
}

}  // namespace game
