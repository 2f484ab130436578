#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Child.h"
#include "engine/math/Vec2.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Sprite.h"
#include "game/RaceEntrant.h"

namespace game {

// The behaviour of every marble body: the entrant the referee books (its
// finishing positions are kept in RaceEntrant), and a teleport request:
// whoever wants the marble elsewhere sets teleport_pos (world px) and
// teleport, and the marble's own next physics step moves its origin there,
// keeping rotation and velocities.
class CountryMarble : public engine::RigidBody, public RaceEntrant {
public:
    CountryMarble();
    std::string_view type_name() const override { return "RigidBody"; }

    // Appends every marble still in the world under `n` (not below a marble).
    static void collect(engine::Node& n, std::vector<engine::PhysicsBody*>& out);

    // A teleport is pending; teleport_pos is where it goes (world px).
    bool teleport = false;
    engine::Vec2 teleport_pos;
    // Sets teleport_pos and the flag (the request every caller makes).
    void request_move(engine::Vec2 world_pos);
    // The values a marble leaves the tunnel with (the tracks' zones change
    // them on the way), for a marble sent back to a start.
    void give_standard_values();

    // The marble code of this body: its scene file's base name ("FRA"), or
    // the code it was given to race as (a name's marble).
    std::string code() const override;
    // Races as `code` whatever its scene; its mark (when it has one) is then
    // kept upright, so that the initials stay readable as it rolls.
    void race_as(std::string code);
    // The code of a marble node (a body without the behaviour: its scene's
    // base name), and whether it runs in the race.
    static std::string code_of(const engine::Node& marble);
    static bool races(const engine::Node& marble);

    // A body made from a marble scene runs in the race.
    bool in_race() const override;
    bool leaving() const override { return is_queued_for_deletion(); }
    std::string flag_texture() const override;
    void send_to_tunnel(engine::Vec2 world_pos) override;
    void leave_race() override { queue_free(); }

    void integrate_forces(double dt) override;
    void process(double dt) override;

    // The marble's shape and its flag sprite, by path from the marble: the
    // race's highlight and the board reach them on marbles not yet in a tree.
    static constexpr char kShape[] = "ColShape";
    static constexpr char kFlag[] = "ColShape/S_Rectangle";
    // A name's marble: its disc, its image and its initials or emoji.
    static constexpr char kDisc[] = "ColShape/Disc";
    static constexpr char kImage[] = "ColShape/S_Round";
    static constexpr char kMark[] = "ColShape/Mark";

private:
    engine::Child<engine::CollisionShape> col_shape_{this, kShape};
    engine::Child<engine::Sprite> flag_{this, kFlag};
    std::string own_code_;
};

}  // namespace game
