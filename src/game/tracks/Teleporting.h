#pragma once

#include <string>

#include "engine/math/Vec2.h"

namespace engine {
class Node;
class Node2D;
class PhysicsBody;
}  // namespace engine

namespace game {

// The one way the course moves a running marble: a teleport request that the
// body applies in its own next physics step (CountryMarble's request, or the
// engine's for any other body), optionally with its velocity zeroed first.
class Teleporting {
public:
    static void to(engine::PhysicsBody* body, engine::Vec2 world_pos, bool zero_velocity = true);
    // To the position marker `name` among the children of `markers` (the
    // course's entry or routing points); nothing when either is missing.
    static void to_marker(engine::PhysicsBody* body, const engine::Node* markers,
                          const std::string& name, bool zero_velocity = true);
    // To the position marker `marker`; nothing when it is missing.
    static void to_point(engine::PhysicsBody* body, const engine::Node2D* marker,
                         bool zero_velocity = true);
};

}  // namespace game
