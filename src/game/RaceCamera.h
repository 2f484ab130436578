#pragma once

#include <optional>

#include "engine/core/Node.h"
#include "engine/math/Rect2.h"
#include "engine/math/Vec2.h"
#include "game/RaceModel.h"

namespace engine {
class Camera2D;
class PhysicsBody;
}  // namespace engine

namespace game {

class App;

// Where the game's camera looks during a race. Two modes: the whole course
// (the map, as the race is laid out to be watched) and following the
// followed marble at twice the magnification, always inside the map; a
// marble waiting in the tunnel, eliminated or finished is not followed and
// the whole course shows instead. Over either mode a temporary focus (a
// spot, a zoom, a duration) can be laid, after which the mode takes over
// again. Every change eases the camera towards its goal frame by frame, so
// the view never jumps. While it has nothing to do (the whole course, the
// camera already there) it leaves the camera alone: the move from the start
// area up to the map is App's.
class RaceCamera : public engine::Node {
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

    explicit RaceCamera(std::string name = "RaceCamera");
    ~RaceCamera() override;
    std::string_view type_name() const override { return "RaceCamera"; }

    // The RaceCamera of App's scene, or nullptr.
    static RaceCamera* of(const App& app);

    // Follows the followed marble (on), or shows the whole course (off).
    void set_follow(bool on);
    bool following() const { return follow_; }

    // Eases in on `spot` (world px) at `zoom` for `seconds`, then gives the
    // view back to the mode. A new focus replaces one still running.
    void focus(engine::Vec2 spot, float zoom, double seconds);
    // Ends a focus early.
    void release_focus() { focus_.reset(); }
    bool focused() const { return focus_.has_value(); }

    // The view the camera is easing towards now.
    View goal() const;
    // The centre nearest `centre` from which a view at `zoom` stays inside
    // the map (the map's centre on an axis the view is wider than).
    static engine::Vec2 clamp_to_map(engine::Vec2 centre, float zoom);
    // The followed marble while it races on the course, else nullptr.
    engine::PhysicsBody* followed_on_course() const;

    void ready() override;
    void process(double dt) override;

private:
    App* app() const;
    engine::Camera2D* camera() const;
    engine::PhysicsBody* find_followed() const;

    struct Focus {
        View view;
        double seconds_left = 0;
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
