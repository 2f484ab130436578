/*
 * Moves the game's camera from two callbacks that take turns. While a focus is set, frame() places
 * the camera and process() leaves it alone; without one, frame() returns at once and process()
 * eases towards the mode's view. Events of the race model keep the flags that decide whether the
 * followed marble counts as on the course, and mode_view() turns those flags into a target for
 * both callbacks.
 */
#include "game/RaceCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneTree.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/Camera2D.h"
#include "game/CountryMarble.h"
#include "game/GameRoot.h"
#include "game/GameSettings.h"
#include "game/WatchClock.h"

namespace game {
namespace {

// 0 at the start of a leg, 1 at its end, with no speed at either end.
float smooth(double t) {
    // The clamp holds the result at 1 once a leg has run its time. A quarter of the way in, the
    // curve gives 0.0625 * 2.5, about 0.16.
    const double x = std::clamp(t, 0.0, 1.0);
    return static_cast<float>(x * x * (3 - 2 * x));
}

RaceCamera::View blend(const RaceCamera::View& a, const RaceCamera::View& b, float t) {
    return {a.centre + (b.centre - a.centre) * t, a.zoom + (b.zoom - a.zoom) * t};
}

}  // namespace

RaceCamera::RaceCamera(std::string name) : engine::Node(std::move(name)) {}
RaceCamera::~RaceCamera() = default;

engine::Camera2D* RaceCamera::camera() const {
    return game() ? game()->root.cam() : nullptr;
}

engine::Camera2D* RaceCamera::take_camera() {
    engine::Camera2D* cam = camera();
    if (!cam) return nullptr;
    // A glide still running would move the camera again after it has been placed here.
    game()->root.stop_cam_glide();
    return cam;
}

RaceCamera::View RaceCamera::current() const {
    const engine::Camera2D* cam = camera();
    return cam ? View{cam->global_position(), cam->zoom()} : kWholeCourse;
}

void RaceCamera::ready() {
    engine::Node::ready();
    if (game()) {
        RaceModel& model = game()->race_model;
        // Both latches are cleared for each lap, since the followed marble starts it in the tunnel
        // again.
        model_links_.add(model, model.lap_started, [this](int) {
            lap_running_ = true;
            followed_left_tunnel_ = false;
            followed_finished_ = false;
        });
        model_links_.add(model, model.finish_booked, [this](const RaceModel::Finish& f) {
            if (f.followed) followed_finished_ = true;
        });
        model_links_.add(model, model.lap_ended,
                         [this](const RaceModel::LapEnd&) { lap_running_ = false; });
    }
    set_processing(true);
}

void RaceCamera::set_follow(bool on) {
    follow_ = on;
    // Switching off leaves this flag alone, so process() can still ease back to the whole course
    // and clear it there.
    if (on) engaged_ = true;
}

void RaceCamera::focus(engine::Vec2 spot, float zoom) {
    // The zoom is raised to 1 first because the clamping of the spot depends on it.
    const float z = std::max(zoom, 1.0f);
    focus_ = Focus{{clamp_to_map(spot, z), z}, current()};
}

void RaceCamera::release_focus() {
    // A second release during the way out would otherwise restart the leg from zero seconds.
    if (!focus_ || focus_->releasing) return;
    focus_ = Focus{mode_view(), current(), 0, true};
}

engine::Vec2 RaceCamera::clamp_to_map(engine::Vec2 centre, float zoom) {
    // Half the visible extent in world px, which shrinks as the zoom grows. Keeping the centre
    // this far from each map edge keeps the edges of the view inside.
    const engine::Vec2 half = engine::Camera2D::kViewSize / (2 * std::max(zoom, 1e-3f));
    const engine::Vec2 lo = kMap.position + half;
    const engine::Vec2 hi = kMap.end() - half;
    const auto axis = [](float v, float a, float b) {
        // When the view is wider than the map the bounds cross, and std::clamp needs a lower bound
        // no greater than the upper one, so the midpoint is taken instead.
        return a > b ? (a + b) / 2 : std::clamp(v, a, b);
    };
    return {axis(centre.x, lo.x, hi.x), axis(centre.y, lo.y, hi.y)};
}

engine::PhysicsBody* RaceCamera::find_followed() const {
    if (!game()) return nullptr;
    const GameRoot& root = game()->root;
    const auto& code = game()->settings.sel_country_iso;
    if (!code || code->empty()) return nullptr;
    // Marbles of a new race live under Marbles; those of a continued race
    // were placed on the tunnel's teleport point.
    for (const engine::Node* holder : {static_cast<const engine::Node*>(root.marbles()),
                                       static_cast<const engine::Node*>(root.p_marbles_tp())}) {
        if (!holder) continue;
        for (const auto& child : holder->children()) {
            auto* marble = dynamic_cast<CountryMarble*>(child.get());
            // A marble queued for deletion can still be among the children, so it is passed over
            // and the search goes on, into the second holder if need be.
            if (marble && !marble->is_queued_for_deletion() && marble->code() == *code)
                return marble;
        }
    }
    return nullptr;
}

engine::PhysicsBody* RaceCamera::followed_on_course() const {
    // The flags are tested first, so the children are searched only when the marble may be on the
    // course.
    if (!lap_running_ || followed_finished_ || !followed_left_tunnel_) return nullptr;
    return find_followed();
}

RaceCamera::View RaceCamera::goal() const {
    return focus_ && !focus_->releasing ? focus_->to : mode_view();
}

RaceCamera::View RaceCamera::mode_view() const {
    if (follow_)
        if (const engine::PhysicsBody* marble = followed_on_course())
            return {clamp_to_map(marble->global_position(), kFollowZoom), kFollowZoom};
    return kWholeCourse;
}

// The latch is updated before the early return, so it can also be set while a focus has the
// camera. The limit is y -1445: a marble seen at -1500 sets it, and dropping back to -1400 does
// not undo it before the next lap.
void RaceCamera::process(double dt) {
    // The latch that tells a marble on the course from one in the tunnel.
    if (follow_ && lap_running_ && !followed_left_tunnel_ && !followed_finished_)
        if (const engine::PhysicsBody* marble = find_followed();
            marble && marble->global_position().y < kLeftTunnelY)
            followed_left_tunnel_ = true;
    // A focus has the camera; the mode takes over where it hands back.
    if (!engaged_ || focus_) return;
    // Taken only after the check above, because taking it stops the glide, which must go on while
    // this node has nothing to do.
    engine::Camera2D* cam = take_camera();
    if (!cam) return;

    const View to = mode_view();
    // Easing towards a view inside the map from one inside it stays inside:
    // each frame is a blend of two such views.
    const float k = 1 - std::exp(-kEaseRate * static_cast<float>(std::max(dt, 0.0)));
    // A step of 0.1 s covers 1 - e^(-0.5), about 39% of the remaining way.
    const engine::Vec2 centre = cam->global_position();
    engine::Vec2 next = centre + (to.centre - centre) * k;
    float zoom = cam->zoom() + (to.zoom - cam->zoom()) * k;
    // The easing only ever covers a share of the way, so close to the goal it snaps and lets go.
    // While following it stays engaged, since the marble keeps moving.
    if (!follow_ && (next - to.centre).length() < 0.5f && std::fabs(zoom - to.zoom) < 1e-3f) {
        next = to.centre;
        zoom = to.zoom;
        engaged_ = false;
    }
    cam->set_global_position(next);
    cam->set_zoom(zoom);
}

void RaceCamera::frame(double real_seconds) {
    if (!focus_) return;
    if (const engine::SceneTree* t = tree(); !game() || (t && t->paused())) return;
    engine::Camera2D* cam = take_camera();
    if (!cam) return;
    const double seconds = std::max(real_seconds, 0.0);
    focus_->seconds += seconds;
    if (focus_->releasing) {
        // The target of the way out is itself eased towards the mode's view, at the watch clock's
        // rate, so it keeps up with a marble moving in simulated time.
        const View mode = mode_view();
        const float k =
            1 - std::exp(-kEaseRate * static_cast<float>(seconds * game()->watch_clock.rate()));
        focus_->to = blend(focus_->to, mode, k);
    }
    // The start of the leg stays fixed while its end may move. After 0.25 s of the 0.5 s the curve
    // gives 0.5, halfway between the two.
    const View at = blend(focus_->from, focus_->to, smooth(focus_->seconds / kFocusEaseSeconds));
    cam->set_global_position(at.centre);
    cam->set_zoom(at.zoom);
    if (focus_->releasing && focus_->seconds >= kFocusEaseSeconds) {
        // Clearing the focus lets process() move the camera again. The target may still trail the
        // mode's view here, and that rest is eased there.
        focus_.reset();
        engaged_ = true;  // the mode eases on from here (and lets go on the whole course)
    }
}

}  // namespace game
