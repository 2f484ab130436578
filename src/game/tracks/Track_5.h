#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Child.h"
#include "engine/core/Children.h"
#include "engine/core/Node.h"
#include "engine/core/Node2D.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/time/Tween.h"
#include "game/CourseNodes.h"
#include "game/tracks/Track.h"

namespace engine {
class PathFollower;
class PhysicsBody;
class RigidBody;
}  // namespace engine

namespace game {

// Track 5, upside down: marbles run down through spinners, movers and
// pulsing jump pads, a flip teleport ("5") turns their gravity round, and
// they fall up through the inverted half to the finish ("6"), which takes
// only inverted marbles. Teleports "1" and "3" send upright marbles back up
// the course, "2" and "4" inverted ones, all keeping their velocity. The jump
// pads switch on and off by collision layer every 11 steps: those on layer 4
// act on every marble, those on layer 8 only on inverted ones (whose mask the
// flip widens to 15). The movers glide back and forth along their paths for
// the track's life.
class Track_5 : public Track {
public:
    // What a teleport does: its own rule (routing or the flip) or the finish.
    enum class Route { None, Own, Finish };

    // Seconds of one mover run from end to end (sine eased).
    static constexpr double path_dur = 1.5;
    // Every spinner's arm: an inertia (mass * px^2) that no marble moves, and its speed (rad/s).
    static constexpr float kStickInertia = 1e10f;
    static constexpr float kSpin = 5;
    // The jump pads switch after this many steps.
    static constexpr int kJumpSwitchSteps = 10;
    // Collision mask of an inverted marble: its usual layers and layer 4 (bit 8), where
    // the second kind of jump pad acts.
    static constexpr std::uint32_t kInvertedMask = 15;
    // A jump: speed across (px/s) and up (px/s, against the marble's gravity).
    static constexpr float kJumpAcross[2] = {100, 400};
    static constexpr float kJumpUp[2] = {200, 600};
    // Horizontal speed given at the entry (px/s).
    static constexpr float kEntrySpeed = 500;

    int delta_time = 0;  // physics steps since the jump pads last switched

    void arrange(Arrangement arrangement) override;

    Route route(std::size_t i) const { return teleports_.at(i).route; }
    engine::Area* teleport(std::size_t i) const { return teleports_.at(i).area; }
    std::size_t teleport_count() const { return teleports_.size(); }
    // The new layer (and mask) of a jump pad on `layer`: 4 and 0, 8 and 16 swap.
    static std::uint32_t switched_layer(std::uint32_t layer);
    void ready() override;
    void physics_process(double dt) override;

private:
    struct Teleport {
        engine::Area* area = nullptr;
        int number = 0;      // from its name, "1" to "6"
        engine::Color tint;  // enabled colour, from its ColShape
        Route route = Route::None;
    };
    struct Spinner {
        engine::RigidBody* stick = nullptr;
        float spin = kSpin;  // clockwise unless the spinner is mirrored
    };
    void on_teleport(std::size_t i, engine::PhysicsBody* body);
    void own_route(const Teleport& tp, engine::RigidBody* marble);
    void finish_route(engine::RigidBody* marble);
    void route_to(engine::RigidBody* marble, std::size_t point);
    void on_jump(engine::PhysicsBody* body);
    void on_entry(engine::PhysicsBody* body);
    void on_no_self_collision(engine::PhysicsBody* body);
    void on_mass_changer(engine::PhysicsBody* body);
    void on_fix_stuck(engine::PhysicsBody* body);
    void start_movers();
    void run_mover(engine::PathFollower* follower, float from, float to);
    void on_mover_run(engine::Tween::Id id);

    engine::Child<engine::Area> gravity_changer_{this, course::track_5::A_GravityChanger};
    engine::Child<engine::Tween> movers_tween_{this, course::track_5::T_Movers};
    std::vector<Spinner> spinners_;
    std::vector<Teleport> teleports_;
    std::vector<engine::Area*> jump_areas_;
    std::map<engine::Tween::Id, engine::PathFollower*> runs_;
    engine::Child<engine::Node> teleport_group_{this, course::track_5::Teleports};
    const engine::Node* teleport_group() const override { return teleport_group_; }
    engine::Child<engine::Node> spinners_group_{this, course::track_5::Spinners};
    engine::Children<engine::CollisionShape> teleport_shapes_{
        this, course::track_5::Teleports_n_ColShape};
    engine::Child<engine::Node> jump_areas_group_{this, course::track_5::JumpAreas};
    engine::Child<engine::Area> a_no_self_collision_{this, course::track_5::A_NoSelfCollision};
    engine::Child<engine::Area> a_mass_changer_{this, course::track_5::A_MassChanger};
    engine::Child<engine::Area> fix_stuck_{this, course::track_5::FixStuck};
    engine::Child<engine::Node> paths_up_{this, course::track_5::PathsUp};
    engine::Child<engine::Node> paths_down_{this, course::track_5::PathsDown};
    // The routing points, "1" to "4".
    engine::Children<engine::Node2D> points_{this, course::track_5::TP_Positions_n};
};

}  // namespace game
