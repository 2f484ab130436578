#pragma once

#include <memory>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/NodeHandle.h"

namespace engine {
class SceneTree;
class UiInput;
}  // namespace engine

namespace game {
class BoardDrag;
class App;
}  // namespace game

namespace platform {
class SceneRenderer;
}  // namespace platform

namespace frontend {

// Shows the game scene of a tree: keeps the renderer, the UI input and the
// board drag on the scene's current App (returning to the menu rebuilds the
// whole scene, so they follow it), draws the screen layer `UI` in view space
// over the world and leaves the trigger areas unseen. The window and the
// screenshot tests draw the game through it.
class GameView {
public:
    // `input` and `board` may be null (nothing to feed); with `ui_input`
    // false the pointer reaches no screen, only the board.
    GameView(engine::SceneTree& tree, platform::SceneRenderer& renderer,
             engine::UiInput* input = nullptr, game::BoardDrag* board = nullptr,
             bool ui_input = true);
    ~GameView();
    GameView(const GameView&) = delete;
    GameView& operator=(const GameView&) = delete;

    // Follows the current scene; cheap when it has not changed.
    void sync();
    // sync(), then draws the whole tree (present is the caller's).
    void render();
    game::App* app() const;

private:
    engine::SceneTree& tree_;
    platform::SceneRenderer& renderer_;
    engine::UiInput* input_;
    game::BoardDrag* board_;
    bool ui_input_;
    std::unique_ptr<engine::Node> blank_;  // the input's root when no screen may be reached
    // The linked scene and its screen layer; handles, so that a reloaded
    // scene that took the old one's address is never taken for it.
    engine::NodeHandle<game::App> linked_;
    engine::NodeHandle<engine::Node> linked_ui_;
    bool first_ = true;
};

}  // namespace frontend
