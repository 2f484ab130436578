#pragma once

#include "engine/core/NodeRegistry.h"

namespace game {

// Registers every engine type and every game behaviour that scene files name
// ("CountryMarble", "Mixer", "Track_1", ...). Idempotent.
void register_game_types(engine::NodeRegistry& registry);

}  // namespace game
