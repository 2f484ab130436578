#pragma once

#include "engine/math/Vec2.h"

namespace engine {
class Camera2D;
}

namespace game {

// Who places the race camera beyond the game's own moves: a close-up (the
// slow motion's ease-in) takes the camera, places it while it holds it and
// gives back the pose it found when it lets go; while the camera is taken,
// whoever else moves it (the follow camera) leaves it alone (see taken()).
class CameraDirector {
public:
    // A camera pose: the centre in world px and the zoom (2 shows half as much).
    struct Pose {
        engine::Vec2 position;
        float zoom = 1;
    };

    // The camera directed; null: nothing is placed.
    void set_camera(engine::Camera2D* camera) { camera_ = camera; }
    engine::Camera2D* camera() const { return camera_; }

    // Takes the camera for `owner` and keeps its current pose to give back;
    // false when another owner has it.
    bool take(const void* owner);
    // Places the camera, for its owner only.
    void place(const void* owner, Pose pose);
    // Gives back the pose found at take() and frees the camera.
    void release(const void* owner);
    bool taken() const { return owner_ != nullptr; }
    bool taken_by(const void* owner) const { return owner_ && owner_ == owner; }
    // The pose the camera had when it was taken (its current one when free).
    Pose found() const;
    Pose current() const;

private:
    engine::Camera2D* camera_ = nullptr;
    const void* owner_ = nullptr;
    Pose found_;
};

}  // namespace game
