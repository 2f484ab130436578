#include "game/GameTypes.h"

namespace game {

void register_game_types(engine::NodeRegistry& registry) {
    engine::register_engine_types(registry);
}

}  // namespace game
