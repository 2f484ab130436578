#pragma once

#include "engine/core/Child.h"
#include "engine/core/Node2D.h"
#include "engine/physics/Area.h"
#include "engine/physics/PhysicsBody.h"
#include "game/CourseNodes.h"
#include "game/TakesGameContext.h"
class PhysicsBody;
class Area;

namespace game {

// The start area's drum and chute. While the player is in the menus it spins
// the drum and drops one random marble back into its centre every step; on
// release the drum goes and the marbles pour down the chute, whose areas give
// them speed, count them (the camera glides up once fewer than five are left
// to pass) and send them to the tunnel of the map. Its own position is the
// point marbles are reseeded at.
class Mixer : public engine::Node2D, public TakesGameContext {
public:
    // Spin of the drum, rad/s (clockwise on screen).
    static constexpr float kDrumSpin = 3.0f;
    // Added to the vertical velocity by A_IncreaseVelY, px/s (downward).
    static constexpr float kThrowDown = 700.0f;
    // Horizontal velocity set by the chute's two areas, px/s.
    static constexpr float kChuteSpeed = 500.0f;
    // A_IncreaseVelY is pulsed when delta_time exceeds this (every 6th step).
    static constexpr int kPulseSteps = 5;

    Mixer() = default;

    // True once the camera glide to the track has begun; the mixer then does
    // no more per-step work.
    bool move_cam = false;
    // Marbles still expected to pass the chute's counting area.
    int marbles_left = 0;
    // Physics steps since A_IncreaseVelY was last pulsed.
    int delta_time = 0;

    // The drum while it exists (cleared by release_marbles).
    engine::PhysicsBody* rb_mixercircle() const { return drum_; }

    // Lets the marbles out: the drum is removed at the end of the frame and
    // stops spinning and reseeding at once; A_IncreaseVelY moves to layer and mask 2.
    // The physics runs in shorter substeps until the field has left the chute.
    void release_marbles();

    void ready() override;
    void physics_process(double dt) override;

private:
    void reseed(engine::PhysicsBody* body);
    // The physics settings of the race, once the field has left the chute.
    void use_race_physics();
    bool race_physics_ = false;

    engine::Child<engine::PhysicsBody> drum_{this, course::mixer::RB_MixerCircle};
    engine::Child<engine::Area> a_increase_vel_y_{this, course::mixer::A_IncreaseVelY};
    engine::Child<engine::Area> a_increase_vel_x_{this, course::mixer::A_IncreaseVelX};
    engine::Child<engine::Area> a_increase_vel_x2_{this, course::mixer::A_IncreaseVelX2};
    engine::Child<engine::Area> a_marbles_tp_{this, course::mixer::A_MarblesTP};
    engine::Child<engine::Area> a_fix_marbles_pos_{this, course::mixer::A_FixMarblesPos};
};

}  // namespace game
