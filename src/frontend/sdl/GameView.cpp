/*
 * Ties the renderer, the UI input and the board drag to whichever App is the tree's current scene.
 * The constructor makes the first link, and render() calls sync() before it draws, so a changed
 * scene is picked up in the same frame. The destructor takes the input's root, its handler and the
 * screen layers back.
 */
#include "frontend/sdl/GameView.h"

#include "engine/core/SceneTree.h"
#include "engine/ui/Control.h"
#include "engine/ui/UiInput.h"
#include "game/App.h"
#include "game/BoardDrag.h"
#include "game/Leaderboard.h"
#include "platform/sdl/SceneRenderer.h"

namespace frontend {

GameView::GameView(engine::SceneTree& tree, platform::SceneRenderer& renderer,
                   engine::UiInput* input, game::BoardDrag* board, bool ui_input)
    : tree_(tree),
      renderer_(renderer),
      input_(input),
      board_(board),
      ui_input_(ui_input),
      blank_(std::make_unique<engine::Node>("NoScreens")) {
    renderer_.world().set_show_plain_areas(false);
    if (input_ && board_)
        input_->set_world_handler([this](const engine::PointerEvent& ev) { board_->handle(ev); });
    sync();
}

GameView::~GameView() {
    if (input_) {
        input_->set_root(nullptr);
        input_->set_world_handler({});
    }
    renderer_.set_screen_layers({});
}

void GameView::sync() {
    auto* app = dynamic_cast<game::App*>(tree_.current_scene());
    engine::Node* ui = app ? app->ui() : nullptr;
    // first_ forces one full pass: without an App both pointers are null and would match the still
    // empty handles, leaving the input without blank_ as its root.
    if (app == linked_.get() && ui == linked_ui_.get() && !first_) return;
    first_ = false;
    linked_ = app;
    linked_ui_ = ui;
    if (input_) input_->set_root(ui && ui_input_ ? ui : blank_.get());
    if (board_) {
        board_->set_scene(app);
        board_->set_board(app ? app->leaderboard() : nullptr);
    }
    renderer_.set_screen_layers(ui ? std::vector<const engine::Node*>{ui}
                                   : std::vector<const engine::Node*>{});
}

game::App* GameView::app() const {
    return linked_.get();
}

void GameView::render() {
    sync();
    renderer_.render(tree_.root());
}

}  // namespace frontend
