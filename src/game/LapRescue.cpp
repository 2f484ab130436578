/*
 * Counts the physics steps in which a running lap saw no finish and, past a limit, puts stalled
 * marbles back on the course. step() drives it: lap_opened() starts the count, finish_booked()
 * restarts it and lap_closed() stops it. Both step() and unbooked() get their marbles from
 * unbooked_marbles(), which compares bookings with the step the lap opened at, and describe them
 * through sighting().
 */
#include "game/LapRescue.h"

#include <cmath>
#include <cstdio>
#include <functional>

#include "engine/core/SceneTree.h"
#include "engine/physics/Area.h"
#include "game/CountryMarble.h"
#include "game/MapTemplate.h"
#include "game/tracks/Teleporting.h"
#include "game/tracks/Track.h"

namespace game {
namespace {

// The path of `node` below the game scene's root ("MapTemplate/Track/FixStuck").
std::string path_below(const engine::Node* node, const engine::Node* root) {
    // The node's own name comes first and each parent's goes in front of it; the root itself gives
    // an empty path.
    std::string path;
    for (const engine::Node* n = node; n && n != root; n = n->parent())
        path = path.empty() ? n->name() : n->name() + "/" + path;
    return path;
}

void each_node(engine::Node& node, const std::function<void(engine::Node&)>& fn) {
    fn(node);
    for (const auto& child : node.children()) each_node(*child, fn);
}

}  // namespace

std::string LapRescue::Sighting::line() const {
    char head[160];
    std::snprintf(head, sizeof head, "%s at (%.1f, %.1f) px, velocity (%.1f, %.1f) px/s",
                  code.c_str(), position.x, position.y, velocity.x, velocity.y);
    std::string text = head;
    if (!within_course) text += ", outside the course";
    if (in_tunnel) text += ", in the tunnel";
    if (areas.empty()) return text + ", in no area";
    text += ", in ";
    for (std::size_t i = 0; i < areas.size(); ++i) text += (i ? ", " : "") + areas[i];
    return text;
}

void LapRescue::lap_opened(std::uint64_t step) {
    open_ = true;
    lap_open_step_ = step;
    steps_waited_ = 0;
}

std::vector<CountryMarble*> LapRescue::unbooked_marbles(engine::Node& scene) const {
    std::vector<engine::PhysicsBody*> bodies;
    CountryMarble::collect(scene, bodies);
    std::vector<CountryMarble*> marbles;
    for (engine::PhysicsBody* body : bodies) {
        // The cast is unchecked, so collect() must deliver only CountryMarble bodies.
        auto* marble = static_cast<CountryMarble*>(body);
        if (marble->in_race() && !marble->booked_since(lap_open_step_)) marbles.push_back(marble);
    }
    return marbles;
}

LapRescue::Sighting LapRescue::sighting(const Course& course, CountryMarble& marble) {
    Sighting s;
    s.code = marble.code();
    s.position = marble.global_position();
    s.velocity = marble.linear_velocity();
    // Without a map the defaults stand: not in the tunnel, within the course.
    if (const MapTemplate* map = course.map) {
        s.in_tunnel = map->in_tunnel(s.position);
        s.within_course = map->within_course(s.position);
    }
    each_node(*course.scene, [&](engine::Node& node) {
        const auto* area = dynamic_cast<const engine::Area*>(&node);
        if (area && area->contains_point(s.position))
            s.areas.push_back(path_below(area, course.scene));
    });
    return s;
}

// Looks at neither the open flag nor the wait, and lists marbles in the tunnel too.
std::vector<LapRescue::Sighting> LapRescue::unbooked(const Course& course) const {
    std::vector<Sighting> out;
    if (!course.scene) return out;
    for (CountryMarble* marble : unbooked_marbles(*course.scene))
        out.push_back(sighting(course, *marble));
    return out;
}

std::vector<LapRescue::Sighting> LapRescue::step(const Course& course) {
    if (!open_ || wait_seconds_ <= 0) return {};
    const auto wait_steps =
        static_cast<std::uint64_t>(wait_seconds_ * engine::SceneTree::kStepsPerSecond);
    // At 60 steps a second the default wait is 3600 steps. When no marble is sent back the count
    // stays past the limit, so each later step looks again and catches a marble that comes to rest
    // then.
    if (++steps_waited_ < wait_steps) return {};
    const MapTemplate* map = course.map;
    if (!map || !course.scene) return {};

    std::vector<Sighting> rescued;
    for (CountryMarble* marble : unbooked_marbles(*course.scene)) {
        const engine::Vec2 at = marble->global_position();
        if (map->in_tunnel(at)) continue;
        // Velocity (3, 4) has speed 5 and still counts as moving; (3, 3), about 4.2, is resting. A
        // moving marble is left alone only within the course.
        const bool resting =
            marble->sleeping() ||
            std::hypot(marble->linear_velocity().x, marble->linear_velocity().y) < kRestSpeed;
        if (!resting && map->within_course(at)) continue;
        // Recorded before the marble is moved, so the sighting tells where it was stuck.
        rescued.push_back(sighting(course, *marble));
        marble->give_standard_values();
        Teleporting::to(marble, map->rescue_point());
    }
    // Whatever moves on now gets another full wait before anything more is done.
    if (!rescued.empty()) steps_waited_ = 0;
    return rescued;
}

}  // namespace game
