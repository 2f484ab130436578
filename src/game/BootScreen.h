#pragma once

#include "engine/core/Child.h"
#include "engine/math/Rect2.h"
#include "engine/ui/Control.h"

namespace engine {
class SceneTree;
}  // namespace engine

namespace game {

// The scene the app starts with (scenes/boot.scene): a plain background and
// the maker's logo. Half a second after it starts it asks the global loader
// for the game scene.
class BootScreen : public engine::Control {
public:
    static constexpr const char* scene_path = "scenes/boot.scene";
    // How long the boot screen shows before the game scene is loaded, s.
    static constexpr double delay = 0.5;

    explicit BootScreen(std::string name = "BootScreen");
    std::string_view type_name() const override { return "BootScreen"; }

    // Starts the app in `tree`: installs the global loader and makes the boot
    // screen the current scene. False when the boot scene cannot be built,
    // and then `why` (when given) says why.
    static bool boot(engine::SceneTree& tree, std::string* why = nullptr);

    // The part of the layout (1920 x 1080 view px) a window of `window` px
    // shows when the view is scaled to fit it and centred: the view rect
    // itself at the layout's aspect, wider or taller otherwise.
    static engine::Rect2 visible_area(engine::Vec2 window);

    void ready() override;

private:
    void fit_to_window();
    engine::Child<engine::Control> background_{this, "Background"};
    engine::Child<engine::Control> logo_{this, "Logo"};
};

}  // namespace game
