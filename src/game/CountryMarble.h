#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Child.h"
#include "engine/math/Vec2.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Sprite.h"

namespace game {

// The behaviour of every marble body. Besides the fields the referee reads
// (its finishing positions), it carries a teleport request: whoever wants the
// marble elsewhere sets teleport_pos (world px) and teleport, and the marble's
// own next physics step moves its origin there, keeping rotation and velocities.
class CountryMarble : public engine::RigidBody {
public:
    CountryMarble();
    std::string_view type_name() const override { return "RigidBody"; }

    // Appends every marble still in the world under `n` (not below a marble).
    static void collect(engine::Node& n, std::vector<engine::PhysicsBody*>& out);

    // Finishing position in the lap it last finished (1 = first).
    int result = 0;
    // Position at its previous finish; 1000 until it has finished a lap.
    int last_result = 1000;
    // A teleport is pending; teleport_pos is where it goes (world px).
    bool teleport = false;
    engine::Vec2 teleport_pos;
    // booked_step of a marble that has never finished.
    static constexpr std::uint64_t kNeverBooked = ~std::uint64_t{0};
    // Tree step of its last booking, so that one finish is booked once even
    // when two teleport areas report the marble in the same step.
    std::uint64_t booked_step = kNeverBooked;

    // Sets teleport_pos and the flag (the request every caller makes).
    void request_move(engine::Vec2 world_pos);

    // The marble code of this body: its scene file's base name ("FRA").
    std::string code() const;

    void integrate_forces(double dt) override;

    // The marble's shape and its flag sprite, by path from the marble: the
    // race's highlight and the board reach them on marbles not yet in a tree.
    static constexpr char kShape[] = "ColShape";
    static constexpr char kFlag[] = "ColShape/S_Rectangle";

private:
    engine::Child<engine::CollisionShape> col_shape_{this, kShape};
    engine::Child<engine::Sprite> flag_{this, kFlag};
};

}  // namespace game
