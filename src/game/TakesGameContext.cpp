/*
 * Passes one context down a node tree, parents before children; takers keep a pointer to it, not a
 * copy, so the context must outlive their use of it.
 */
#include "game/TakesGameContext.h"

#include "engine/core/Node.h"
#include "engine/locale/Localisation.h"

namespace game {

TakesGameContext::~TakesGameContext() = default;

void TakesGameContext::hand_in(engine::Node& root, const GameContext& game) {
    if (auto* taker = dynamic_cast<TakesGameContext*>(&root)) taker->take_game_context(game);
    for (const auto& child : root.children()) hand_in(*child, game);
}

std::string TakesGameContext::tr(std::string_view key) const {
    return game_ ? game_->localisation.translate(key) : std::string(key);
}

}  // namespace game
