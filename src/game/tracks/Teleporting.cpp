/*
 * Moves a body by filing a request instead of setting its position. to_point and to_marker resolve
 * a marker to its world position and go through `to`, so the test for a null body and the velocity
 * rule are shared.
 */
#include "game/tracks/Teleporting.h"

#include "engine/core/Node2D.h"
#include "game/CountryMarble.h"

namespace game {

void Teleporting::to(engine::PhysicsBody* body, engine::Vec2 world_pos, bool zero_velocity) {
    if (!body) return;
    if (zero_velocity) body->set_linear_velocity({0, 0});
    // The type is found at run time, so callers may hand in any PhysicsBody.
    if (auto* marble = dynamic_cast<CountryMarble*>(body))
        marble->request_move(world_pos);
    else
        body->request_teleport(world_pos);
}

void Teleporting::to_point(engine::PhysicsBody* body, const engine::Node2D* marker,
                           bool zero_velocity) {
    if (marker) to(body, marker->global_position(), zero_velocity);
}

void Teleporting::to_marker(engine::PhysicsBody* body, const engine::Node* markers,
                            const std::string& name, bool zero_velocity) {
    if (!markers) return;
    if (const auto* marker = markers->find_as<engine::Node2D>(name))
        to(body, marker->global_position(), zero_velocity);
}

}  // namespace game
