#include "game/ui/CameraToggle.h"

#include "game/GameRoot.h"
#include "game/RaceCamera.h"

namespace game {

CameraToggle::CameraToggle(std::string name) : engine::Button(std::move(name)) {}

RaceCamera* CameraToggle::race_camera() const {
    return game() ? RaceCamera::of(game()->root.world()) : nullptr;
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
    const engine::Node* pause = parent() ? parent()->find("B_Pause") : nullptr;
    const bool show = pause && pause->visible();
    if (visible() != show) set_visible(show);
    const RaceCamera* cam = race_camera();
    const bool following = cam && cam->following();
    if (following == labelled_following_ && !text().empty()) return;
    labelled_following_ = following;
    set_text(tr(following ? "CAM_COURSE" : "CAM_FOLLOW"));
}

void CameraToggle::process(double /*dt*/) {
    refresh();
}

}  // namespace game
