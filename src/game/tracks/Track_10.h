#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vec2.h"
#include "game/tracks/Track.h"

namespace engine {
class Area;
class CollisionShape;
class PhysicsBody;
class StaticBody;
}  // namespace engine

namespace game {

// Track 10: gravity that turns in zones (sideways right and left, up, down),
// velocity areas that launch marbles, and a row of fifteen obstacles with one
// missing at a time, the gap travelling along the row. Every teleport is a
// finish; once the spots are gone teleport "1"'s second shape widens into a
// strip and teleport "2" opens.
//
// A sideways zone replaces gravity by a constant force as strong as gravity
// on a marble of standard mass; the force stays until a down or up zone
// clears it, and the course passes one before every teleport.
class Track_10 : public Track {
public:
    static constexpr int kObstacles = 15;
    // Steps between two moves of the gap (the cycle is 15 times that).
    static constexpr int kGapSteps = 26;
    static constexpr std::uint32_t kObstacleBits = 1;
    // Where teleport "1"'s second shape sits (px from the teleport) and its
    // scale: small while the track is enabled, a wide strip otherwise.
    static constexpr engine::Vec2 kSecondShapeAt{1812, 395};
    static constexpr engine::Vec2 kSecondShapeScale{2, 2};
    static constexpr engine::Vec2 kStripAt{2380, 395};
    static constexpr engine::Vec2 kStripScale{60, 2};
    // Teleport "2"'s mask while it is open.
    static constexpr std::uint32_t kOpenMask = 2;
    // Velocity areas, px/s: a speed drawn from [lo, hi].
    struct SpeedRange {
        float lo, hi;
    };
    static constexpr SpeedRange kLaunch{700, 800};  // A_Vel_Right, A_Vel_Left, A_Vel_Up
    static constexpr SpeedRange kHop{600, 650};     // A_Vel_Up2, added to the upward speed
    // FixStuck2 drops a marble this far, px.
    static constexpr float kDrop = 10;
    // Arriving marbles are spread this far apart down the entry zone, px.
    static constexpr float kEntrySpread = 30;
    static constexpr int kEntrySpots = 5;

    // The obstacle to hide next, 1 to 15, and the steps since the gap last moved.
    int obj_to_hide = 1;
    int delta_time = 0;

    void arrange(Arrangement arrangement) override;

    engine::ChildDeclarations listed_children() const override;
    void ready() override;
    void physics_process(double dt) override;

    const std::vector<engine::Area*>& teleports() const { return teleports_; }
    engine::StaticBody* obstacle(int n) const;

private:
    // A gravity zone: the gravity scale and the force (in units of the
    // world's gravity times the standard marble mass) it gives a marble.
    void on_gravity(engine::PhysicsBody* body, float gravity_scale, float sideways);
    void on_arrival(engine::PhysicsBody* body);
    void set_obstacle(int n, bool present);
    float draw(SpeedRange range) const;
    engine::Vec2 start() const;

    engine::Area* a_gravity_right_ = nullptr;
    engine::CollisionShape* second_shape_ = nullptr;
    engine::Area* teleport2_ = nullptr;
    std::vector<engine::Area*> teleports_;
    int next_spot_ = 0;
};

}  // namespace game
