#pragma once

#include <array>
#include <vector>

#include "engine/core/Child.h"
#include "engine/core/Children.h"
#include "engine/core/Node.h"
#include "engine/core/Node2D.h"
#include "engine/physics/Area.h"
#include "engine/physics/StaticBody.h"
#include "game/CourseNodes.h"
#include "game/tracks/Gates.h"
#include "game/tracks/Track.h"

namespace engine {
class PhysicsBody;
}  // namespace engine

namespace game {

// Track 1: ten entry points along the top, three sections of pegs and ramps
// whose bounce changes at random every step, and ten teleport bins along the
// bottom. Which bins finish depends on the lap (by their order among the
// children of Teleports); the others send a marble back to the entry point of
// the same name.
class Track_1 : public Track {
public:
    // Bounce range of each section, in the order SB_Track, SB_Track2, SB_Track3.
    struct BounceRange {
        float lo, hi;
    };
    static constexpr std::array<BounceRange, 3> kBounce{{{0, 1}, {0, 1.5f}, {0.5f, 3}}};
    // Chance per step that a section draws a new bounce.
    static constexpr double kBounceChance = 0.25;

    using Route = Gates::Route;

    Track_1() = default;

    // The next entry point, 1 to 10.
    int tp_alternate = 1;

    void arrange(Arrangement arrangement) override;

    // Route of the teleport at position i among the children of Teleports.
    Route route(std::size_t i) const { return gates_.route(i); }
    engine::Area* teleport(std::size_t i) const { return gates_.area(i); }
    std::size_t teleport_count() const { return gates_.size(); }
    // Whether the teleport at position i is good in lap `lap` (enabled arrangement).
    static bool is_good(std::size_t i, int lap);
    void ready() override;
    void physics_process(double dt) override;

private:
    void on_teleport(std::size_t i, engine::PhysicsBody* body);
    void on_entry(engine::PhysicsBody* body);

    engine::Children<engine::StaticBody> sections_{
        this, std::array{course::track_1::SB_Track, course::track_1::SB_Track2,
                         course::track_1::SB_Track3}};
    engine::Child<engine::Node2D> tp_tunnels_pos_{this, course::track_1::TP_Tunnels_Pos};
    engine::Child<engine::Area> a_track_tp_{this, course::track_1::A_TrackTP};
    Gates gates_;
    engine::Child<engine::Node> teleport_group_{this, course::track_1::Teleports};
    const engine::Node* teleport_group() const override { return teleport_group_; }
};

}  // namespace game
