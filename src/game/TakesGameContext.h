#pragma once

#include <string>
#include <string_view>

#include "game/GameContext.h"

namespace engine {
class Node;
}  // namespace engine

namespace game {

// A node of the game scene that is handed the scene's state instead of
// looking it up. App hands its context to every such node below it as the
// scene enters its tree, before any node of it is ready; a node made later
// is handed it by whoever makes it (a test that builds a node alone hands
// its own). Without one the node shows nothing of a game and changes none.
class TakesGameContext {
public:
    virtual ~TakesGameContext();

    void take_game_context(const GameContext& game) { game_ = &game; }
    // Hands `game` to every node of `root`'s subtree, root included, that takes it.
    static void hand_in(engine::Node& root, const GameContext& game);
    // The context handed in, or nullptr.
    const GameContext* game() const { return game_; }

protected:
    // The text of message `key` in the game's language (the key itself
    // without a context, or when no table has it).
    std::string tr(std::string_view key) const;

private:
    const GameContext* game_ = nullptr;
};

}  // namespace game
