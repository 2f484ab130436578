#pragma once

#include <cstdint>

#include "engine/core/Child.h"
#include "engine/core/Node2D.h"
#include "engine/math/Rect2.h"
#include "engine/math/Vec2.h"
#include "engine/physics/Area.h"
#include "engine/physics/StaticBody.h"
#include "engine/time/Task.h"
#include "game/CourseNodes.h"
#include "game/WaitingPile.h"
#include "game/tracks/Track.h"

namespace engine {
class CollisionShape;
class PhysicsBody;
class StaticBody;
class Random;
}  // namespace engine

namespace game {

class RaceModel;
class SoundEffects;

// The map above the start area (at world (0, -2160); map coordinates are world
// + (0, 2160)): the tunnel where the marbles wait behind the start barrier, its
// counters and push areas, the stuck-marble area, the gravity changer that
// sends leaving marbles up to the track, and the slots of the current Track
// and the results board. start_lap() opens the barrier for every lap; the exit
// counter closes it again once every runner has left. The barrier collides
// only while it is shown.
class MapTemplate : public engine::Node2D {
public:
    // Barrier positions in map px: closed, open (hidden), and where a replay
    // puts it while it re-creates the finalists.
    static constexpr engine::Vec2 kBarrierClosed{391, 1042};
    static constexpr engine::Vec2 kBarrierOpen{391, 1082};
    static constexpr engine::Vec2 kBarrierReplay{366, 1042};
    // Half-widths of A_IncreaseVelX's first shape, px.
    static constexpr float kPushHalfWidthWaiting = 11;
    static constexpr float kPushHalfWidthRacing = 70;
    // Pulse rates, in steps (a pulse every rate + 1 steps).
    static constexpr int kRateWaiting = 100;
    static constexpr int kRateRacing = 10;
    // Half-range of the kick a sleeping marble gets, px/s on each axis.
    static constexpr double kStuckKick = 250;

    // Where the lap's field waits behind the barrier (map px): the lake
    // under the track and the ramp with the pocket at its right end.
    static constexpr engine::Rect2 kTunnelLake{391, 925, 1640 - 391, 1110 - 925};
    static constexpr engine::Rect2 kTunnelRamp{1640, 800, 1960 - 1640, 1110 - 800};
    // The course: every wall of the map, the channels and the track (map px).
    static constexpr engine::Rect2 kCourseBounds{150, -70, 1970 - 150, 1120 + 70};
    // Inside the gravity changer at the foot of the left channel (map px):
    // from here a marble rises up the channel onto the track, as every lap's
    // field does.
    static constexpr engine::Vec2 kTunnelExit{290, 1010};

    MapTemplate() = default;

    // The race the map runs laps of: its referee (and the race state it
    // keeps), the game's generator for the kicks that free a stuck marble,
    // and the players of the start signal. Until then the map runs no race.
    void join_race(RaceModel& model, engine::Random& rng, SoundEffects& sounds);
    // The name a race gives the track it attaches here.
    static constexpr char kTrackName[] = "Track";
    // The attached track, or nullptr (the menus run without one); a race
    // attaches and frees it, so it is found when asked.
    Track* track() const;

    // Whether a world point lies in the tunnel where the field waits.
    bool in_tunnel(engine::Vec2 world) const;
    // Whether a world point lies inside the course's bounds.
    bool within_course(engine::Vec2 world) const;
    // Where a stuck or lost marble goes back onto the course (world px): the
    // current track's "P_Rescue" marker, else the tunnel exit.
    engine::Vec2 rescue_point() const;

    // Speed of the two push areas, px/s.
    static constexpr int inc_vel = 100;
    // Bodies counted by A_MarbleCounter since the last lap start ran.
    int marble_in_tunnel = 0;
    // Bodies counted by A_MarbleOutCounter since the barrier last opened.
    int marble_out_tunnel = 0;
    // Physics steps since the last pulse.
    int delta_time = 0;
    // true: waiting mode of the push areas; false: racing mode.
    bool constant_vel = true;
    // A pulse every a_monitor_rate + 1 steps.
    int a_monitor_rate = kRateWaiting;
    // false until the first lap start of the scene; selects what the
    // stuck-marble area does.
    bool check_stuck_marbles = false;

    // The barrier and the tunnel's teleport point.
    engine::Child<engine::StaticBody> sb_startbarrier{this, course::map_template::SB_StartBarrier};
    engine::Child<engine::Node2D> p_marblestp{this, course::map_template::P_MarblesTP};

    // Has the race model note the lap's starting numbers at once, then after
    // `delay` seconds opens the barrier (the lap starts), switches to racing
    // mode and plays "go". A call while an earlier one still waits is the
    // same start asked again and does nothing.
    engine::Task start_lap(double delay = 1.0);

    // The first shape of A_IncreaseVelX (the one whose half-width switches).
    engine::CollisionShape* push_shape() const;

    void ready() override;
    void physics_process(double dt) override;

private:
    void open_barrier();
    void close_barrier();
    // Keeps the barrier's collision in line with its visibility.
    void sync_barrier();
    void set_push_half_width(float half_width);
    void on_push(engine::PhysicsBody* body, float direction);
    void on_pocket(engine::PhysicsBody* body);
    // Whether the body is a marble booked since the barrier last opened.
    bool finished_this_lap(const engine::PhysicsBody* body) const;
    void on_stuck(engine::PhysicsBody* body);
    void on_counter(engine::PhysicsBody* body);
    void on_out_counter(engine::PhysicsBody* body);

    // A start_lap is waiting out its delay.
    bool lap_start_waiting_ = false;
    // The marbles resting behind the closed barrier, frozen until it opens.
    WaitingPile waiting_pile_;
    RaceModel* model_ = nullptr;
    engine::Random* rng_ = nullptr;
    SoundEffects* sounds_ = nullptr;
    engine::Child<engine::Area> a_fix_marbles_pos_{this, course::map_template::A_FixMarblesPos};
    engine::Child<engine::Area> a_increase_vel_x_{this, course::map_template::A_IncreaseVelX};
    engine::Child<engine::Area> a_increase_vel_x2_{this, course::map_template::A_IncreaseVelX2};
    engine::Child<engine::Area> a_marble_counter_{this, course::map_template::A_MarbleCounter};
    engine::Child<engine::Area> a_marble_out_counter_{this,
                                                      course::map_template::A_MarbleOutCounter};
    engine::Child<engine::Area> a_gravity_changer_{this, course::map_template::A_GravityChanger};
    bool barrier_solid_ = true;
    // Tree step at which the barrier last opened.
    std::uint64_t lap_open_step_ = 0;
    engine::Child<Track> track_slot_{
        this, kTrackName,
        engine::LeftOutBecause{"a race attaches its track here; the menus run without one"}};
};

}  // namespace game
