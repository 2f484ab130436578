#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Child.h"
#include "engine/core/Children.h"
#include "engine/core/Node2D.h"
#include "engine/physics/Area.h"
#include "engine/time/PathFollower.h"
#include "engine/time/Tween.h"
#include "game/CourseNodes.h"
#include "game/tracks/Track.h"

namespace engine {
class PhysicsBody;
}  // namespace engine

namespace game {

// Track 2, the updraft: marbles rise through a column of weak reversed gravity
// like bubbles while nine gravity-down zones circle in it and pull them back
// down; those that reach the top slide into the finish shaft, stop colliding
// with one another and drop into one of the two end teleports. Both end
// teleports always finish; the arrangements only retint them and switch the
// nine moving zones off (hidden, on no collision layer) once the lap's spots
// are gone, so that the last marbles rise straight to the finish.
class Track_2 : public Track {
public:
    static constexpr int kMovingZones = 9;
    // The moving zones' collision layer and mask while they act.
    static constexpr std::uint32_t kMovingZoneBits = course::track_2::kMovingZoneBits;
    // Reversed gravity of the updraft, and the speed it leaves a marble
    // (a quarter) and its mass (a tenth of a marble's, rounded down).
    static constexpr float kUpdraftGravityScale = -0.17f;
    static constexpr float kUpdraftVelocityFactor = 0.25f;
    static constexpr float kUpdraftMass = 6553;
    // One lap of a moving zone along its path, and one stroke of a sweeper (s).
    static constexpr double kMovingZonePeriod = 4.0;
    static constexpr double kSweeperStroke = 1.0;

    Track_2() = default;

    void arrange(Arrangement arrangement) override;
    // The two end teleports while they monitor: this track has no "Teleports" group.
    std::vector<engine::Area*> finishing_areas() const override;
    void ready() override;

    // The moving gravity-down zone on path n (1 to 9), or nullptr.
    engine::Area* moving_zone(int n) const;
    // Path n's follower (1 to 9), or nullptr.
    engine::PathFollower* moving_zone_follower(int n) const;

private:
    void on_entry(engine::PhysicsBody* body);
    void on_end(engine::PhysicsBody* body);
    void on_updraft(engine::PhysicsBody* body);
    void on_gravity_down(engine::PhysicsBody* body);
    void on_no_self_collision(engine::PhysicsBody* body);
    void on_random_nudge(engine::PhysicsBody* body);
    // Starts the nine moving zones and the Unstuck followers (the splitter) on
    // their paths.
    void start_animations();
    void connect(engine::Area* area, void (Track_2::*handler)(engine::PhysicsBody*));

    engine::Child<engine::Node2D> p_start_{this, course::track_2::P_Start};
    engine::Children<engine::Area> end_tps_{
        this, std::array{course::track_2::A_EndTP, course::track_2::A_EndTP2}};
    engine::Children<engine::PathFollower> followers_{this,
                                                      course::track_2::GravityDownPaths_n_Follower};
    engine::Children<engine::Area> moving_zones_{
        this, course::track_2::GravityDownPaths_n_Follower_A_GravityDown};
    static_assert(course::track_2::GravityDownPaths_n_Follower.size() == kMovingZones);
    engine::Child<engine::Area> a_track_tp_{this, course::track_2::A_TrackTP};
    engine::Child<engine::Area> a_gravity_up_{this, course::track_2::A_GravityUp};
    // Static gravity-down zones besides the nine moving ones: the entry shaft,
    // and the gallery's end with the finish shaft.
    engine::Children<engine::Area> static_gravity_down_zones_{
        this, std::array{course::track_2::A_GravityDownShaft, course::track_2::A_GravityDownExit}};
    engine::Child<engine::Area> a_no_self_collision_{this, course::track_2::A_NoSelfCollision};
    engine::Child<engine::Area> a_rand_vel_{this, course::track_2::A_RandVel};
    engine::Child<engine::Tween> t_gravity_down_{this, course::track_2::T_GravityDown};
    engine::Child<engine::Tween> t_unstuck_{this, course::track_2::T_Unstuck};
    // The splitter's sweeper.
    engine::Child<engine::PathFollower> sweeper_{this, course::track_2::Unstuck_1_Follower};
};

}  // namespace game
