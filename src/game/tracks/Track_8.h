#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Child.h"
#include "engine/core/Children.h"
#include "engine/core/Node.h"
#include "engine/physics/Area.h"
#include "engine/physics/StaticBody.h"
#include "engine/time/Tween.h"
#include "game/CourseNodes.h"
#include "game/tracks/Track.h"

namespace engine {
class PathFollower;
class PhysicsBody;
class RigidBody;
}  // namespace engine

namespace game {

// Track 8: twelve elevators on closed paths, neighbours half a turn apart,
// hand marbles up a staircase past spinners; jump, go-left and go-right areas
// pulse every 6 steps. Every teleport is a finish; once the spots are gone
// the jump areas finish too, and the jump ramp's tint shows the arrangement.
class Track_8 : public Track {
public:
    // Moment of inertia of the spinners' bodies (mass * px^2): so large that
    // no marble slows them.
    static constexpr float kSpinnerInertia = 1e10f;
    // rad/s; spinners whose name contains "Right" turn clockwise.
    static constexpr float kSpinnerSpeed = 3;
    // The pulsing areas switch when delta_time passes this (every 6th step).
    static constexpr int kPulseSteps = 5;
    static constexpr std::uint32_t kPulseBits = course::track_8::kPulseBits;
    // One run of an elevator: a whole turn of its path, from and to as
    // fractions of the path's length, in seconds.
    struct Run {
        float from, to;
    };
    static constexpr double kElevatorSeconds = 2.0;
    // The run of path number n (1 to 12): odd and even paths half a turn
    // apart, the second six the other way round.
    static Run elevator_run(int n);
    // Speeds drawn by the areas, px/s.
    struct SpeedRange {
        float lo, hi;
    };
    static constexpr SpeedRange kJumpAcross{100, 400};  // A_Jump_Right
    // A_Jump_Left throws back a short way, onto the pads that send marbles
    // on to the finish: a far throw made the last marbles of a lap loop for
    // half a minute.
    static constexpr SpeedRange kJumpBack{50, 200};
    static constexpr SpeedRange kJumpUp{300, 600};
    static constexpr float kJumpHigh = 1400;
    static constexpr SpeedRange kGoRight{200, 400};
    // A_GoRight2, on the floor before the last pads: fast enough that a
    // marble bounced off the ledge above the high jump clears the back-jump
    // and reaches the lower finish, instead of looping for a minute.
    static constexpr SpeedRange kGoRightFloor{350, 500};
    static constexpr SpeedRange kGoLeft{100, 400};
    // The floor's high jump and back-jump fire a marble this many times a
    // lap; after that they send it on at the floor's go-right speed. Alone
    // in a final lap, a marble could bounce between the two for a minute.
    static constexpr int kFloorJumpsPerLap = 2;
    static constexpr float kEntrySpeed = 500;
    // Mass of a marble riding the elevators (it passes through the others).
    static constexpr float kRidingMass = 1;

    // What a jump area does to a marble entering it.
    enum class Route { None, Jump, Finish };

    // Steps since the pulsing areas last switched.
    int delta_time = 0;

    void arrange(Arrangement arrangement) override;
    void ready() override;
    void physics_process(double dt) override;

    Route route(std::string_view jump_area) const;
    const std::vector<engine::Area*>& teleports() const { return teleports_; }

private:
    struct JumpArea {
        engine::Area* area = nullptr;
        Route route = Route::None;
    };
    struct Spinner {
        engine::RigidBody* stick = nullptr;
        bool clockwise = false;
    };
    void on_jump_area(std::size_t i, engine::PhysicsBody* body);
    void jump(const engine::Area* area, engine::PhysicsBody* body);
    void finish_route(engine::PhysicsBody* body);
    void pulse();
    float draw(SpeedRange range) const;

    engine::Child<engine::Area> a_gravity_changer_{this, course::track_8::A_GravityChanger};
    engine::Child<engine::StaticBody> sb_jump_{this, course::track_8::SB_Jump};
    std::vector<Spinner> spinners_;
    std::vector<JumpArea> jump_areas_;
    std::vector<engine::Area*> pulsed_;
    std::vector<engine::Area*> teleports_;
    // Floor jumps this lap, per marble code.
    std::unordered_map<std::string, int> floor_jumps_;
    engine::Child<engine::Node> teleport_group_{this, course::track_8::Teleports};
    const engine::Node* teleport_group() const override { return teleport_group_; }
    engine::Child<engine::Node> spinners_group_{this, course::track_8::Spinners};
    engine::Child<engine::Node> jump_areas_group_{this, course::track_8::JumpAreas};
    engine::Child<engine::Area> jump_right_{this, course::track_8::JumpAreas_A_Jump_Right};
    engine::Child<engine::Area> jump_left_{this, course::track_8::JumpAreas_A_Jump_Left};
    engine::Child<engine::Area> jump_high_{this, course::track_8::JumpAreas_A_Jump_High};
    engine::Child<engine::Node> go_right_areas_{this, course::track_8::GoRightAreas};
    engine::Child<engine::Area> go_right_floor_{this, course::track_8::GoRightAreas_A_GoRight2};
    engine::Child<engine::Node> go_left_areas_{this, course::track_8::GoLeftAreas};
    engine::Child<engine::Area> a_mass_changer_{this, course::track_8::A_MassChanger};
    engine::Child<engine::Area> a_self_collision_{this, course::track_8::A_SelfCollision};
    engine::Child<engine::Area> fix_stuck_{this, course::track_8::FixStuck};
    engine::Child<engine::Tween> t_elevators_{this, course::track_8::T_Elevators};
    engine::Child<engine::Area> a_track_tp_{this, course::track_8::A_TrackTP};
    static constexpr int kPaths = static_cast<int>(course::track_8::PathElevators_n.size());
    engine::Children<engine::Node> path_elevators_{this, course::track_8::PathElevators_n};
};

}  // namespace game
