/*
 * Passes pointer events to the board's controls after moving a copy from view to world
 * coordinates; without a board, handle() refuses them.
 */
#include "game/BoardDrag.h"

#include "engine/core/Node.h"
#include "engine/render/Camera2D.h"

namespace game {

// Setting the same board again leaves the input's root untouched.
void BoardDrag::set_board(engine::Node* board) {
    if (board != input_.root()) input_.set_root(board);
}

engine::Vec2 BoardDrag::view_to_world(engine::Vec2 view) const {
    const engine::Camera2D* cam = scene_ ? engine::Camera2D::find_current(*scene_) : nullptr;
    return cam ? cam->view_to_world(view) : view;
}

bool BoardDrag::handle(const engine::PointerEvent& ev) {
    if (!input_.root()) return false;
    engine::PointerEvent world = ev;
    world.position = view_to_world(ev.position);
    return input_.dispatch(world);
}

}  // namespace game
