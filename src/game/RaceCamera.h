#pragma once

#include <optional>

#include "engine/core/Node.h"
#include "engine/math/Rect2.h"
#include "engine/math/Vec2.h"
#include "game/RaceModel.h"
#include "game/TakesGameContext.h"

namespace engine {
class Camera2D;
class PhysicsBody;
}  // namespace engine

namespace game {

// Where the game's camera looks during a race, and the one node that places
// it there. Two modes: the whole course (the map, as the race is laid out to
// be watched) and following the followed marble at twice the magnification,
// always inside the map; a marble waiting in the tunnel, eliminated or
// finished is not followed and the whole course shows instead. Over either
// mode a focus can be laid (a spot and a zoom: slow motion's close-up): the
// camera eases in on it, holds it until release_focus(), then eases back to
// what the mode shows by then. While a focus has the camera the mode leaves
// it alone, so the two never pull against each other.
// The mode eases step by step in simulated time, so that at 8x the followed
// marble stays in view; a focus eases frame by frame in real time (frame()),
// so that a close-up in slow motion, where most frames run no step, moves
// smoothly. The view never jumps. With nothing to do (the whole course, the
// camera already there) it leaves the camera alone: the move from the start
// area up to the map is App's. The camera is drawing only: nothing here
// touches the race.
class RaceCamera : public engine::Node, public TakesGameContext {
public:
    // What the camera shows: its centre (world px) and zoom.
    struct View {
        engine::Vec2 centre;
        float zoom = 1;
        bool operator==(const View&) const = default;
    };

    // The map in world px, and the view of the whole course.
    static constexpr engine::Rect2 kMap{{0, -2160}, {1920, 1080}};
    static constexpr View kWholeCourse{{960, -1620}, 1};
    // Magnification while following.
    static constexpr float kFollowZoom = 2;
    // How fast the camera closes on its goal: the share of the remaining way
    // covered per second is 1 - e^(-rate), whatever the frame rate.
    static constexpr float kEaseRate = 5;
    // World y above which a marble has left the tunnel (the out counter at
    // the tunnel's exit, map y 715), px.
    static constexpr float kLeftTunnelY = -2160 + 715;
    // How long a focus takes to ease in, and back out to the mode, s of real
    // time.
    static constexpr double kFocusEaseSeconds = 0.5;

    explicit RaceCamera(std::string name = "RaceCamera");
    ~RaceCamera() override;
    std::string_view type_name() const override { return "RaceCamera"; }

    // Follows the followed marble (on), or shows the whole course (off).
    void set_follow(bool on);
    bool following() const { return follow_; }

    // Eases in on `spot` (world px) at `zoom` (at least 1), kept inside the
    // map, and holds it there until release_focus(). A new focus eases on
    // from wherever the camera is.
    void focus(engine::Vec2 spot, float zoom);
    // Eases back from the focus to what the mode shows now (the followed
    // marble where it is by then, or the whole course); the mode has the
    // camera again once it is there.
    void release_focus();
    // A focus has the camera: easing in, held, or easing back out.
    bool focused() const { return focus_.has_value(); }

    // The view the camera is easing towards now: the focus while one is
    // held, else the mode's view.
    View goal() const;
    // What the mode shows now: the followed marble on the course, or the
    // whole course.
    View mode_view() const;
    // The centre nearest `centre` from which a view at `zoom` stays inside
    // the map (the map's centre on an axis the view is wider than).
    static engine::Vec2 clamp_to_map(engine::Vec2 centre, float zoom);
    // The followed marble while it races on the course, else nullptr.
    engine::PhysicsBody* followed_on_course() const;

    // One display frame after `real_seconds` of real time: moves the camera
    // through a focus. Held while the game is paused.
    void frame(double real_seconds);

    void ready() override;
    void process(double dt) override;

private:
    engine::Camera2D* camera() const;
    // The camera, to be placed now: the move up to the map, which would pull
    // against any placing, stops.
    engine::Camera2D* take_camera();
    engine::PhysicsBody* find_followed() const;
    View current() const;

    // A focus runs in two legs, each eased from where the camera was when
    // it began: in to `to`, the focus; then (released) back out, `to`
    // chasing the mode's view as the mode itself would, so that a mode that
    // changes on the way (the followed marble finished, F pressed) is
    // reached without a jump.
    struct Focus {
        View to;
        View from;
        double seconds = 0;  // real s into the leg
        bool releasing = false;
    };
    bool follow_ = false;
    std::optional<Focus> focus_;
    // The camera is ours until it is back on the whole course.
    bool engaged_ = false;
    // The running lap: the barrier opened and the lap has not ended.
    bool lap_running_ = false;
    // In the running lap the followed marble rose out of the tunnel, or
    // finished.
    bool followed_left_tunnel_ = false;
    bool followed_finished_ = false;
    RaceModel::Connections model_links_;
};

}  // namespace game
