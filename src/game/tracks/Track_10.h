#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Child.h"
#include "engine/core/Children.h"
#include "engine/core/Node.h"
#include "engine/math/Vec2.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/StaticBody.h"
#include "game/CourseNodes.h"
#include "game/tracks/Track.h"

namespace engine {
class PhysicsBody;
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
    static constexpr std::uint32_t kObstacleBits = course::track_10::kObstacleBits;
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
    // The sideways speed a marble keeps as it turns up the right shaft, px/s.
    static constexpr float kShaftEntrySpeed = 400;
    // FixStuck2 drops a marble this far, px.
    static constexpr float kDrop = 10;
    // Arriving marbles are spread this far apart down the entry zone, px.
    static constexpr float kEntrySpread = 30;
    static constexpr int kEntrySpots = 5;

    // The obstacle to hide next, 1 to 15, and the steps since the gap last moved.
    int obj_to_hide = 1;
    int delta_time = 0;

    void arrange(Arrangement arrangement) override;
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

    engine::Child<engine::Area> a_gravity_right_{this, course::track_10::A_Gravity_Right};
    engine::Child<engine::CollisionShape> second_shape_{this, course::track_10::Teleports_1_Shape2};
    engine::Child<engine::Area> teleport2_{this, course::track_10::Teleports_2};
    std::vector<engine::Area*> teleports_;
    int next_spot_ = 0;
    engine::Child<engine::Node> teleport_group_{this, course::track_10::Teleports};
    const engine::Node* teleport_group() const override { return teleport_group_; }
    engine::Child<engine::Area> a_gravity_left_{this, course::track_10::A_Gravity_Left};
    engine::Child<engine::Area> a_gravity_down_{this, course::track_10::A_Gravity_Down};
    engine::Child<engine::Area> a_gravity_up_{this, course::track_10::A_Gravity_Up};
    engine::Child<engine::Area> a_vel_right_{this, course::track_10::A_Vel_Right};
    engine::Child<engine::Area> a_vel_left_{this, course::track_10::A_Vel_Left};
    engine::Child<engine::Area> a_vel_up_{this, course::track_10::A_Vel_Up};
    engine::Child<engine::Area> a_vel_up2_{this, course::track_10::A_Vel_Up2};
    engine::Child<engine::Area> fix_stuck_{this, course::track_10::FixStuck};
    engine::Child<engine::Area> fix_stuck2_{this, course::track_10::FixStuck2};
    engine::Child<engine::Area> a_track_tp_{this, course::track_10::A_TrackTP};
    engine::Children<engine::StaticBody> obstacles_{this, course::track_10::Intermittent_n};
    static_assert(course::track_10::Intermittent_n.size() == kObstacles);
};

}  // namespace game
