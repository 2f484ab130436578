#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Child.h"
#include "engine/core/Children.h"
#include "engine/core/Node.h"
#include "engine/core/Node2D.h"
#include "engine/physics/Area.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Label2D.h"
#include "engine/time/Timer.h"
#include "game/CourseNodes.h"
#include "game/tracks/EntryQueue.h"
#include "game/tracks/Track.h"

namespace engine {
class PhysicsBody;
}  // namespace engine

namespace game {

// Track 4: three spinning arms, each above a teleport. The entry drops marbles
// in turn at two points above the first arm; teleport "1" below it sends them
// in turn to two points above the second arm, teleport "2" to two above the
// third, and teleport "3" below the third finishes. Each teleport shows the
// code of the last marble through it on its label until its timer runs out.
//
// Each arm (a spinner's Stick1) is a dynamic body pinned to the world at its
// centre, given a huge moment of inertia and its speed again every step. A
// dynamic arm rather than a kinematic one: the collision solver then works
// with the arm's own inertia, so a marble hitting it barely slows it within
// the step (and the speed set next step restores it), while a kinematic arm
// would ignore the inertia altogether.
class Track_4 : public Track {
public:
    static constexpr int kSpinners = 3;
    // Each arm's moment of inertia (mass * px^2) and speed (rad/s, clockwise).
    static constexpr float kArmInertia = 10000000000.0f;
    static constexpr float kArmSpeed = 4.5f;
    // How far below its arm's pivot a stuck marble is put back (px).
    static constexpr float kUnstuckDrop = 135;
    // Marbles run the course light, and frictionless; the finish restores them.
    static constexpr float kCourseMass = 1;
    static constexpr float kCourseFriction = 0;
    // Arrivals are let in one a step (see EntryQueue), dropped in at this
    // speed (px/s, down): fast enough to be clear of the point by the next.
    static constexpr int kEntryStepsApart = 1;
    static constexpr float kEntryDropSpeed = 600;

    // What a teleport does to a body entering it: its own route ("1" and "2"
    // route to the next arm, "3" finishes), or the finish.
    enum class Route { None, Routing, Finish };

    // Which of its two points the entry, teleport "1" and teleport "2" use next
    // (true: the first of the pair).
    bool tp_alternate_1 = true;
    bool tp_alternate_2 = true;
    bool tp_alternate_3 = true;

    void arrange(Arrangement arrangement) override;

    // Teleport i + 1 (i = 0, 1, 2).
    Route route(std::size_t i) const { return teleports_.at(i).route; }
    engine::Area* teleport(std::size_t i) const { return teleports_.at(i).area; }
    void ready() override;
    void physics_process(double dt) override;

private:
    struct Teleport {
        engine::Area* area = nullptr;
        engine::Label2D* label = nullptr;
        engine::Timer* timer = nullptr;
        Route route = Route::None;
    };

    void on_entry(engine::PhysicsBody* body);
    void let_in(engine::PhysicsBody& body);
    void on_teleport(std::size_t i, engine::PhysicsBody* body);
    void on_stuck(std::size_t spinner, engine::PhysicsBody* body);
    // Shows the body's code on teleport i's label and restarts its timer.
    void show_code(std::size_t i, const engine::PhysicsBody* body);
    // Teleports the body with zero velocity to point first or second of
    // TP_Positions, whichever `alternate` names, and flips it.
    void send_to(engine::PhysicsBody* body, bool& alternate, int first, int second);
    // Every teleport on its own route, lime.
    void take_own_routes();
    static void set_tint(Teleport& tp, bool lime);

    engine::Children<engine::RigidBody> arms_{this, course::track_4::Spinners_Spinner_n_Stick1};
    engine::Children<engine::Area> fix_stuck_{this, course::track_4::FixStuck_n};
    engine::Children<engine::Area> teleport_areas_{this, course::track_4::Teleports_n};
    engine::Children<engine::Label2D> labels_{this, course::track_4::L_ISO_n};
    engine::Children<engine::Timer> timers_{this, course::track_4::Timer_n};
    // A pair of arrival points above each arm.
    engine::Children<engine::Node2D> points_{this, course::track_4::TP_Positions_n};
    static_assert(course::track_4::Spinners_Spinner_n_Stick1.size() == kSpinners);
    static_assert(course::track_4::TP_Positions_n.size() == 2 * kSpinners);
    // Teleport k + 1 lies below arm k + 1.
    std::array<Teleport, kSpinners> teleports_{};
    engine::Child<engine::Area> a_track_tp_{this, course::track_4::A_TrackTP};
    engine::Child<engine::Node> teleport_group_{this, course::track_4::Teleports};
    const engine::Node* teleport_group() const override { return teleport_group_; }
    EntryQueue entry_{kEntryStepsApart, [this](engine::PhysicsBody& b) { let_in(b); }};
};

}  // namespace game
