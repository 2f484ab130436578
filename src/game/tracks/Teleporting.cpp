#include "game/tracks/Teleporting.h"

#include "game/CountryMarble.h"

namespace game {

void Teleporting::to(engine::PhysicsBody* body, engine::Vec2 world_pos, bool zero_velocity) {
    if (!body) return;
    if (zero_velocity) body->set_linear_velocity({0, 0});
    if (auto* marble = dynamic_cast<CountryMarble*>(body))
        marble->request_move(world_pos);
    else
        body->request_teleport(world_pos);
}

}  // namespace game
