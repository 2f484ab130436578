/*
 * Keeps one loader node among the root's children, which swaps scenes and ends the app through the
 * device service. A timer child made in the constructor holds the state of the two-press quit.
 */
#include "game/BackgroundLoad.h"

#include "engine/core/SceneTree.h"
#include "engine/resources/PackedScene.h"
#include "engine/resources/Resources.h"
#include "engine/services/DeviceServices.h"
#include "engine/services/Services.h"
#include "engine/time/Timer.h"

namespace game {

BackgroundLoad::BackgroundLoad(std::string name) : engine::Node(std::move(name)) {
    // The quit window also runs while the game is paused.
    set_pause_mode(engine::PauseMode::Always);
    auto timer = std::make_unique<engine::Timer>("T_Quit");
    timer->set_one_shot(true);
    timer->set_wait_time(quit_window);
    t_quit_ = add(std::move(timer));
}

BackgroundLoad* BackgroundLoad::install(engine::SceneTree& tree) {
    if (BackgroundLoad* existing = of(tree)) return existing;
    return static_cast<BackgroundLoad*>(tree.add_global(std::make_unique<BackgroundLoad>()));
}

BackgroundLoad* BackgroundLoad::of(engine::SceneTree& tree) {
    for (const auto& c : tree.root().children())
        if (auto* loader = dynamic_cast<BackgroundLoad*>(c.get())) return loader;
    return nullptr;
}

bool BackgroundLoad::load_scene(const std::string& name) {
    engine::SceneTree* t = tree();
    if (!t) return false;
    engine::Resources& res = t->resources();
    std::string why;
    auto scene = res.instantiate(name, &why);
    if (!scene) {
        t->services().print("the scene " + name + " cannot be built: " + why);
        return false;
    }
    // Set only after a successful build, so a failed load leaves the earlier factory in place. The
    // name is copied because the lambda outlives this call.
    t->set_scene_factory([&res, name] { return res.instantiate(name); });
    t->change_scene(std::move(scene));
    return true;
}

void BackgroundLoad::back_request() {
    // The one-shot timer stops itself after 2 s. Presses at 0 s and 1.5 s quit, while presses at 0
    // s and 3 s only open the window twice.
    if (t_quit_->is_stopped()) {
        t_quit_->start();
        return;
    }
    t_quit_->stop();
    tree()->services().device().quit();
}

void BackgroundLoad::quit_request() {
    tree()->services().device().quit();
}

}  // namespace game
