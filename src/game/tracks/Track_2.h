#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/tracks/Track.h"

namespace engine {
class Area;
class Node2D;
class PathFollower;
class PhysicsBody;
class Tween;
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
    static constexpr std::uint32_t kMovingZoneBits = 2;
    // Reversed gravity of the updraft, and the speed it leaves a marble
    // (a quarter) and its mass (a tenth of a marble's, rounded down).
    static constexpr float kUpdraftGravityScale = -0.17f;
    static constexpr float kUpdraftVelocityFactor = 0.25f;
    static constexpr float kUpdraftMass = 6553;
    // One lap of a moving zone along its path, and one stroke of a sweeper (s).
    static constexpr double kMovingZonePeriod = 4.0;
    static constexpr double kSweeperStroke = 1.0;

    // Static gravity-down zones besides the nine moving ones: the entry shaft,
    // and the gallery's end with the finish shaft.
    static constexpr std::array<const char*, 2> kStaticGravityDownZones{"A_GravityDownShaft",
                                                                        "A_GravityDownExit"};

    Track_2() = default;

    void arrange(Arrangement arrangement) override;
    // The two end teleports while they monitor: this track has no "Teleports" group.
    std::vector<engine::Area*> finishing_areas() const override;

    engine::ChildDeclarations listed_children() const override;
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
    void connect(const char* area, void (Track_2::*handler)(engine::PhysicsBody*));

    engine::Node2D* p_start_ = nullptr;
    std::array<engine::Area*, 2> end_tps_{};
    std::array<engine::PathFollower*, kMovingZones> followers_{};
    std::array<engine::Area*, kMovingZones> moving_zones_{};
};

}  // namespace game
