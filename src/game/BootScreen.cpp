/*
 * Builds the boot scene, stretches its two full-screen controls over the visible area and
 * schedules the switch to the game scene. The loader is installed before the boot scene, and
 * ready() then uses that same node.
 */
#include "game/BootScreen.h"

#include <algorithm>

#include "engine/core/SceneTree.h"
#include "engine/resources/PackedScene.h"
#include "engine/resources/Resources.h"
#include "engine/services/DeviceServices.h"
#include "engine/services/Services.h"
#include "game/BackgroundLoad.h"

namespace game {

BootScreen::BootScreen(std::string name) : engine::Control(std::move(name)) {}

bool BootScreen::boot(engine::SceneTree& tree, std::string* why) {
    BackgroundLoad::install(tree);
    auto scene = tree.resources().instantiate(scene_path, why);
    if (!scene) return false;
    tree.set_current_scene(std::move(scene));
    return true;
}

engine::Rect2 BootScreen::visible_area(engine::Vec2 window) {
    const engine::Vec2 view = kViewSize;
    if (window.x <= 0 || window.y <= 0) return {{0, 0}, view};
    // The smaller ratio keeps the whole layout in view. A 1920 x 1200 window gives scale 1 and the
    // rect (0, -60), 1920 x 1200, so 60 px show above and below the layout.
    const float scale = std::min(window.x / view.x, window.y / view.y);
    const engine::Vec2 shown{window.x / scale, window.y / scale};
    return {{(view.x - shown.x) * 0.5f, (view.y - shown.y) * 0.5f}, shown};
}

void BootScreen::fit_to_window() {
    const engine::Vec2 window = tree()->services().device().window_size();
    if (window == kViewSize) return;  // the layout's own size: keep it
    const engine::Rect2 area = visible_area(window);
    for (const char* name : {"Background", "Logo"})
        if (auto* c = find_as<engine::Control>(name)) c->set_rect(area);
}

void BootScreen::ready() {
    fit_to_window();
    engine::SceneTree* t = tree();
    if (!t) return;
    t->scheduler().after(this, delay, [t] {
        // Returns the loader already in the tree, or adds one if boot() was not used.
        BackgroundLoad* loader = BackgroundLoad::install(*t);
        loader->load_scene(loader->scene_name);
    });
}

}  // namespace game
