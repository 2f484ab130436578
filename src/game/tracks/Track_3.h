#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Child.h"
#include "engine/core/Children.h"
#include "engine/core/Node.h"
#include "engine/core/Node2D.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/RigidBody.h"
#include "game/CourseNodes.h"
#include "game/tracks/EntryQueue.h"
#include "game/tracks/Track.h"

namespace engine {
class PhysicsBody;
}  // namespace engine

namespace game {

// Track 3: a left and a right bank of paddle ramps (a motor pinned to the
// world with two sticks hung from it) turning towards the middle and knocking
// the light marbles about, and teleports that sort them: "1" by the side of
// the course a marble is on, "2" to "4" by the direction it travels, "5"
// finishes. Each teleport keeps its two tints in its ColShape child: the
// shape's modulate while the track is enabled, its self_modulate once the
// lap's spots are gone.
class Track_3 : public Track {
public:
    // Set on attachment: the motors all but ignore what hits them.
    static constexpr float kMotorInertia = 10000000;  // mass * px^2
    static constexpr float kRampPartMass = 10;
    // The left bank turns clockwise on screen, the right bank the other way.
    static constexpr float kLeftMotorSpeed = 3.265f;  // rad/s
    // Marbles run the course this light, so the ramps fling them.
    static constexpr float kCourseMarbleMass = 1;
    // Arrivals are let in one a step (see EntryQueue), dropped in at this
    // speed (px/s, down): fast enough to be clear of the point by the next.
    static constexpr int kEntryStepsApart = 1;
    static constexpr float kEntryDropSpeed = 600;
    // Teleport "1" sends a marble left of this world x to point "1", else to "8".
    static constexpr float kSideSplitX = 1110;  // px
    // Chance that enabling the track swaps the side of the next entry.
    static constexpr double kSwapEntryChance = 0.5;
    static constexpr int kTeleports = 5;

    // What a teleport does to a body entering it: its own route (routing for
    // "1" to "4", the finish for "5") or, once disabled, the finish.
    enum class Route { None, Own, Finish };

    // The next marble through the entry goes to point "1" (true) or "8".
    bool tp_alternate = true;

    void arrange(Arrangement arrangement) override;

    // Teleport n, 1 to 5, and its route.
    engine::Area* teleport(int n) const { return teleports_.at(index(n)).area; }
    Route route(int n) const { return teleports_.at(index(n)).route; }
    // Where teleport n's own route sends a body with world x `x` and
    // horizontal velocity `vx`: the name of a point of TP_Positions ("5"
    // finishes, and gives "").
    static std::string own_target(int n, float x, float vx);

    void ready() override;
    void physics_process(double dt) override;

private:
    struct Teleport {
        engine::Area* area = nullptr;
        engine::CollisionShape* col_shape = nullptr;
        Route route = Route::None;
    };
    struct Ramp {
        engine::RigidBody* motor = nullptr;
        float speed = 0;  // rad/s
    };
    static std::size_t index(int n) { return static_cast<std::size_t>(n - 1); }
    // A bank of paddle ramps: each ramp's motor and its two sticks.
    struct Bank {
        template <class Motors, class Sticks>
        Bank(engine::Node* track, const Motors& motor_paths, const Sticks& stick1_paths,
             const Sticks& stick2_paths)
            : motors(track, motor_paths),
              sticks1(track, stick1_paths),
              sticks2(track, stick2_paths) {}
        engine::Children<engine::RigidBody> motors;
        engine::Children<engine::RigidBody> sticks1;
        engine::Children<engine::RigidBody> sticks2;
    };
    void add_ramps(const Bank& bank, float speed);
    // The enabled arrangement: every teleport on its own route, in its first tint.
    void set_own_routes();
    void on_entry(engine::PhysicsBody* body);
    void on_teleport(int n, engine::PhysicsBody* body);
    void send_to(engine::PhysicsBody* body, const std::string& point) const;
    void let_in(engine::PhysicsBody& body);

    std::vector<Ramp> ramps_;
    std::array<Teleport, kTeleports> teleports_{};
    engine::Child<engine::Node> teleport_group_{this, course::track_3::Teleports};
    const engine::Node* teleport_group() const override { return teleport_group_; }
    Bank left_bank_{this, course::track_3::Ramps_Left_Ramp_n_Motor,
                    course::track_3::Ramps_Left_Ramp_n_Stick1,
                    course::track_3::Ramps_Left_Ramp_n_Stick2};
    Bank right_bank_{this, course::track_3::Ramps_Right_Ramp_n_Motor,
                     course::track_3::Ramps_Right_Ramp_n_Stick1,
                     course::track_3::Ramps_Right_Ramp_n_Stick2};
    engine::Child<engine::Area> a_track_tp_{this, course::track_3::A_TrackTP};
    engine::Children<engine::Area> teleport_areas_{this, course::track_3::Teleports_n};
    engine::Children<engine::CollisionShape> teleport_shapes_{
        this, course::track_3::Teleports_n_ColShape};
    static_assert(course::track_3::Teleports_n.size() == kTeleports);
    // The arrival points "1" to "8".
    engine::Children<engine::Node2D> points_{this, course::track_3::TP_Positions_n};
    EntryQueue entry_{kEntryStepsApart, [this](engine::PhysicsBody& b) { let_in(b); }};
};

}  // namespace game
