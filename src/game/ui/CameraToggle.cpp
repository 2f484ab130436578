/*
 * Switches the camera mode on a press and, by calling refresh() from process(), keeps the button's
 * visibility and text in step with the pause button and the camera, whoever changed them.
 */
#include "game/ui/CameraToggle.h"
#include "game/ui/UiLayer.h"

#include "game/GameRoot.h"
#include "game/RaceCamera.h"

namespace game {

CameraToggle::CameraToggle(std::string name) : engine::Button(std::move(name)) {}

RaceCamera* CameraToggle::race_camera() const {
    return game() ? game()->root.race_camera() : nullptr;
}

void CameraToggle::ready() {
    engine::Button::ready();
    pressed.connect([this] { toggle(); });
    set_processing(true);
    refresh();
}

void CameraToggle::toggle() {
    if (RaceCamera* cam = race_camera()) cam->set_follow(!cam->following());
    refresh();
}

void CameraToggle::refresh() {
    const auto* layer = dynamic_cast<const UiLayer*>(parent());
    const engine::Node* pause = layer ? layer->pause_button() : nullptr;
    const bool show = pause && pause->visible();
    if (visible() != show) set_visible(show);
    const RaceCamera* cam = race_camera();
    const bool following = cam && cam->following();
    // Skips rewriting an unchanged label; the empty test still lets the first refresh write one,
    // as labelled_following_ starts out false.
    if (following == labelled_following_ && !text().empty()) return;
    labelled_following_ = following;
    set_text(tr(following ? "CAM_COURSE" : "CAM_FOLLOW"));
}

void CameraToggle::process(double /*dt*/) {
    refresh();
}

}  // namespace game
