#include "game/RaceCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneTree.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/Camera2D.h"
#include "engine/time/Tween.h"
#include "game/App.h"
#include "game/CountryMarble.h"

namespace game {

RaceCamera::RaceCamera(std::string name) : engine::Node(std::move(name)) {}
RaceCamera::~RaceCamera() = default;

RaceCamera* RaceCamera::of(const App& app) {
    return app.find_as<RaceCamera>("RaceCamera");
}

App* RaceCamera::app() const {
    return App::of(this);
}

engine::Camera2D* RaceCamera::camera() const {
    App* a = app();
    return a ? a->cam() : nullptr;
}

void RaceCamera::ready() {
    engine::Node::ready();
    if (App* a = app()) {
        RaceModel& model = a->race_model();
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
    if (on) engaged_ = true;
}

void RaceCamera::focus(engine::Vec2 spot, float zoom, double seconds) {
    if (seconds <= 0) return;
    focus_ = Focus{{clamp_to_map(spot, std::max(zoom, 1.0f)), std::max(zoom, 1.0f)}, seconds};
    engaged_ = true;
}

engine::Vec2 RaceCamera::clamp_to_map(engine::Vec2 centre, float zoom) {
    const engine::Vec2 half = engine::Camera2D::kViewSize / (2 * std::max(zoom, 1e-3f));
    const engine::Vec2 lo = kMap.position + half;
    const engine::Vec2 hi = kMap.end() - half;
    const auto axis = [](float v, float a, float b) {
        return a > b ? (a + b) / 2 : std::clamp(v, a, b);
    };
    return {axis(centre.x, lo.x, hi.x), axis(centre.y, lo.y, hi.y)};
}

engine::PhysicsBody* RaceCamera::find_followed() const {
    App* a = app();
    if (!a) return nullptr;
    const auto& code = a->settings().sel_country_iso;
    if (!code || code->empty()) return nullptr;
    // Marbles of a new race live under Marbles; those of a continued race
    // were placed on the tunnel's teleport point.
    for (const engine::Node* holder : {static_cast<const engine::Node*>(a->marbles()),
                                       static_cast<const engine::Node*>(a->p_marbles_tp())}) {
        if (!holder) continue;
        for (const auto& child : holder->children()) {
            auto* marble = dynamic_cast<CountryMarble*>(child.get());
            if (marble && !marble->is_queued_for_deletion() && marble->code() == *code)
                return marble;
        }
    }
    return nullptr;
}

engine::PhysicsBody* RaceCamera::followed_on_course() const {
    if (!lap_running_ || followed_finished_ || !followed_left_tunnel_) return nullptr;
    return find_followed();
}

RaceCamera::View RaceCamera::goal() const {
    if (focus_) return focus_->view;
    if (follow_)
        if (const engine::PhysicsBody* marble = followed_on_course())
            return {clamp_to_map(marble->global_position(), kFollowZoom), kFollowZoom};
    return kWholeCourse;
}

void RaceCamera::process(double dt) {
    // The latch that tells a marble on the course from one in the tunnel.
    if (follow_ && lap_running_ && !followed_left_tunnel_ && !followed_finished_)
        if (const engine::PhysicsBody* marble = find_followed();
            marble && marble->global_position().y < kLeftTunnelY)
            followed_left_tunnel_ = true;
    if (focus_) {
        focus_->seconds_left -= dt;
        if (focus_->seconds_left <= 0) focus_.reset();
    }
    if (!engaged_) return;
    engine::Camera2D* cam = camera();
    if (!cam) return;
    App* a = app();
    // Slow motion's close-up holds the camera; following resumes from the
    // pose it gives back.
    if (a && a->camera_director().taken()) return;
    // The move up to the map would pull against this easing.
    if (auto* lift = a ? a->find_as<engine::Tween>("T_Cam") : nullptr; lift && lift->is_active())
        lift->stop();

    const View to = goal();
    // Easing towards a view inside the map from one inside it stays inside:
    // each frame is a blend of two such views.
    const float k = 1 - std::exp(-kEaseRate * static_cast<float>(std::max(dt, 0.0)));
    const engine::Vec2 centre = cam->global_position();
    engine::Vec2 next = centre + (to.centre - centre) * k;
    float zoom = cam->zoom() + (to.zoom - cam->zoom()) * k;
    if (!follow_ && !focus_ && (next - to.centre).length() < 0.5f &&
        std::fabs(zoom - to.zoom) < 1e-3f) {
        next = to.centre;
        zoom = to.zoom;
        engaged_ = false;
    }
    cam->set_global_position(next);
    cam->set_zoom(zoom);
}

}  // namespace game
