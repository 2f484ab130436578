/*
 * Lends the camera to one owner at a time, keyed by a pointer that is only compared. take() stores
 * the pose, place() moves the camera and release() restores it.
 */
#include "game/CameraDirector.h"

#include "engine/render/Camera2D.h"

namespace game {

CameraDirector::Pose CameraDirector::current() const {
    if (!camera_) return {};
    return {camera_->position(), camera_->zoom()};
}

CameraDirector::Pose CameraDirector::found() const {
    return taken() ? found_ : current();
}

bool CameraDirector::take(const void* owner) {
    if (!owner || (owner_ && owner_ != owner)) return false;
    // A repeated take() keeps the first stored pose, so release() does not restore a placed one.
    if (owner_ == owner) return true;
    owner_ = owner;
    found_ = current();
    return true;
}

void CameraDirector::place(const void* owner, Pose pose) {
    if (!camera_ || !taken_by(owner)) return;
    camera_->set_position(pose.position);
    camera_->set_zoom(pose.zoom);
}

void CameraDirector::release(const void* owner) {
    if (!taken_by(owner)) return;
    if (camera_) {
        camera_->set_position(found_.position);
        camera_->set_zoom(found_.zoom);
    }
    owner_ = nullptr;
}

}  // namespace game
