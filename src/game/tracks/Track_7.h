#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Child.h"
#include "engine/core/Node.h"
#include "engine/core/Node2D.h"
#include "engine/math/Vec2.h"
#include "engine/physics/Area.h"
#include "game/CourseNodes.h"
#include "game/tracks/Gates.h"
#include "game/tracks/Track.h"

namespace engine {
class PhysicsBody;
class RigidBody;
}  // namespace engine

namespace game {

// Track 7: a forest of pinned spinners turning in banks of ten, bank by bank
// in alternate directions, over a slow-down zone with a gravity of its own,
// and a row of gates: "1" finishes, every other one sends a marble back to
// the next of the 31 entry points in turn (the entry's own counter). Once a
// lap's spots are gone the spinners slow down and the zone pulls ten times
// harder, so that the last marbles hurry to the gates.
class Track_7 : public Track {
public:
    using Route = Gates::Route;
    static constexpr int kEntryPoints = 31;
    // Red gates send a marble to the next entry point in turn, but after this
    // many rounds in a lap to the one above the finish: the chance of the
    // finish gate alone left the last of twenty marbles in a final lap going
    // round for more than a minute.
    static constexpr int kRoundsFromAnyEntry = 2;
    static constexpr int kBank = 10;  // spinners per bank
    // Spinner speeds (rad/s) and the slow-down zone's pull (px/s^2).
    static constexpr int kFastSpinners = 5;
    static constexpr int kSlowSpinners = 1;
    static constexpr float kGentlePull = 98;
    static constexpr float kStrongPull = 980;
    // Every spinner's arm: mass, and an inertia (mass * px^2) that no marble moves.
    static constexpr float kStickMass = 10;
    static constexpr float kStickInertia = 1e10f;

    // The next entry point, 1 to kEntryPoints; kept for the track's life.
    int tp_alternate = 1;
    // The spinners' speed (rad/s); the two are always equal.
    int spinner_vel = kFastSpinners;
    int spinner_vel2 = kFastSpinners;

    void arrange(Arrangement arrangement) override;

    Route route(std::size_t i) const { return gates_.route(i); }
    engine::Area* teleport(std::size_t i) const { return gates_.area(i); }
    std::size_t teleport_count() const { return gates_.size(); }
    const std::vector<engine::RigidBody*>& sticks() const { return sticks_; }
    // Angular velocity (rad/s, clockwise positive) of the spinner at position
    // i in Spinners, at speed s: + for banks 1, 3, ..., - for banks 2, 4, ...
    static float spin_of(std::size_t i, int s);
    void ready() override;
    void physics_process(double dt) override;

private:
    void on_teleport(std::size_t i, engine::PhysicsBody* body);
    void on_entry(engine::PhysicsBody* body);
    void send_to_next_entry(engine::PhysicsBody* body);
    void set_pace(int spinner_speed, float pull);

    engine::Child<engine::Node2D> positions_{this, course::track_7::Positions};
    engine::Child<engine::Node2D> p_above_finish_{this, course::track_7::P_AboveFinish};
    // Rounds this lap, per marble code.
    std::unordered_map<std::string, int> rounds_;
    engine::Child<engine::Area> slow_down_{this, course::track_7::A_SlowDown};
    engine::Vec2 pull_direction_{0, 1};  // of the slow-down zone, as the scene gives it
    std::vector<engine::RigidBody*> sticks_;
    Gates gates_;
    engine::Child<engine::Area> a_track_tp_{this, course::track_7::A_TrackTP};
    engine::Child<engine::Area> finish_gate_{this, course::track_7::Teleports_1};
    engine::Child<engine::Node> spinners_{this, course::track_7::Spinners};
    engine::Child<engine::Node> teleport_group_{this, course::track_7::Teleports};
    const engine::Node* teleport_group() const override { return teleport_group_; }
};

}  // namespace game
