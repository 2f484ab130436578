#pragma once

#include "engine/ui/PointerEvent.h"
#include "engine/ui/UiInput.h"

namespace engine {
class Node;
}

namespace game {

// The world handler of the game's UI input: pointer events no screen took
// are turned from view into world coordinates through the current camera
// and fed to the controls of a world object (the results board), so the
// player can drag its list. Holds no node: set_board() and set_scene() are
// called again whenever the game scene is rebuilt.
class BoardDrag {
public:
    // The board's control tree (or any world object made of controls).
    void set_board(engine::Node* board);
    // Where the current camera is looked up.
    void set_scene(engine::Node* scene) { scene_ = scene; }
    engine::Node* board() const { return input_.root(); }

    // One event in view coordinates; returns whether the board took it.
    bool handle(const engine::PointerEvent& ev);
    // A view point in world coordinates (the point itself without a camera).
    engine::Vec2 view_to_world(engine::Vec2 view) const;

private:
    engine::UiInput input_;
    engine::Node* scene_ = nullptr;
};

}  // namespace game
