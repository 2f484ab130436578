#pragma once

#include <memory>
#include <string>

#include "engine/core/Node.h"

namespace engine {
class SceneTree;
class Timer;
}  // namespace engine

namespace game {

// The global loader: lives for the whole app under the tree's root, outside
// the current scene (SceneTree::add_global). Loads the game scene for the boot
// screen, so that reloads rebuild the same scene, and handles the device's
// back button (a second press while T_Quit runs quits) and quit request.
class BackgroundLoad : public engine::Node {
public:
    // How long a first press of the device back button waits for the second, s.
    static constexpr double quit_window = 2.0;

    explicit BackgroundLoad(std::string name = "BackgroundLoad");
    std::string_view type_name() const override { return "BackgroundLoad"; }

    // The game scene, a packaged scene path.
    std::string scene_name = "scenes/game.scene";

    // Adds the loader to the tree as a global node (once; a second call
    // returns the one already there).
    static BackgroundLoad* install(engine::SceneTree& tree);
    // The loader of a tree, or nullptr.
    static BackgroundLoad* of(engine::SceneTree& tree);

    // Loads a packaged scene and makes it current at the end of this step;
    // reloading the current scene builds it again from the same file. False
    // when the scene cannot be built (the current scene then stays).
    bool load_scene(const std::string& name);

    // The device's back button.
    void back_request();
    // The system asks the app to end.
    void quit_request();

    engine::Timer* t_quit() const { return t_quit_; }

private:
    engine::Timer* t_quit_ = nullptr;
};

}  // namespace game
