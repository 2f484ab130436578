#pragma once

#include <vector>

#include "engine/core/Child.h"
#include "engine/core/Node.h"
#include "engine/core/Node2D.h"
#include "engine/physics/Area.h"
#include "game/CourseNodes.h"
#include "game/tracks/Gates.h"
#include "game/tracks/Track.h"

namespace engine {
class PhysicsBody;
}  // namespace engine

namespace game {

// Track 6: eight entry points along the top and a row of gates at the
// bottom; the gate named "1" finishes, every other one sends a marble back to
// the next entry point in turn. Arrivals and returns share one counter, so
// returning marbles take their turn among the points with the arriving ones.
class Track_6 : public Track {
public:
    using Route = Gates::Route;
    static constexpr int kEntryPoints = 8;

    // The next entry point, 1 to kEntryPoints; kept for the track's life.
    int tp_alternate = 1;

    void arrange(Arrangement arrangement) override;

    Route route(std::size_t i) const { return gates_.route(i); }
    engine::Area* teleport(std::size_t i) const { return gates_.area(i); }
    std::size_t teleport_count() const { return gates_.size(); }
    void ready() override;

private:
    void on_teleport(std::size_t i, engine::PhysicsBody* body);
    void on_entry(engine::PhysicsBody* body);
    // Sends the body with zero velocity to the next entry point and advances the count.
    void send_to_next_entry(engine::PhysicsBody* body);

    engine::Child<engine::Node2D> positions_{this, course::track_6::Positions};
    Gates gates_;
    engine::Child<engine::Area> a_track_tp_{this, course::track_6::A_TrackTP};
    engine::Child<engine::Area> finish_gate_{this, course::track_6::Teleports_1};
    engine::Child<engine::Node> teleport_group_{this, course::track_6::Teleports};
    const engine::Node* teleport_group() const override { return teleport_group_; }
};

}  // namespace game
