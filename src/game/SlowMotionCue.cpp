/*
 * Watches the race each display frame and runs a small cycle: idle, slow motion, then waiting for
 * the camera to return. While idle it first asks whether the next place matters, and only then
 * measures the marbles against the finishing areas. The lap and finish count stored when a moment
 * starts serve twice: they show when the place has been taken, and they keep the same place from
 * being slowed again.
 */
#include "game/SlowMotionCue.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/SceneTree.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "game/App.h"
#include "game/CountryMarble.h"
#include "game/MapTemplate.h"
#include "game/RaceCamera.h"
#include "game/RaceState.h"
#include "game/WatchClock.h"
#include "game/tracks/Track.h"

namespace game {
bool SlowMotionCue::decisive(const RaceState& race) {
    if (!race.race_started || race.countries_left <= 0) return false;
    // In the final lap the cue can run at 3, 2 and 1 spots left; with 4 left it is too early, and
    // at 0 or below nothing is left to take.
    if (race.final_lap) return race.spots_left >= 1 && race.spots_left <= 3;
    return race.spots_left == 1;
}

float SlowMotionCue::distance_to(const engine::Area& area, engine::Vec2 world) {
    // An area without usable shapes keeps this maximum, so it can never count as close.
    float best = std::numeric_limits<float>::max();
    for (const engine::CollisionShape* cs : area.shapes()) {
        const engine::Shape2D& s = cs->shape();
        // Measuring in the shape's own frame lets the box test below ignore how the shape is
        // placed and turned in the world.
        const engine::Vec2 p = cs->to_local(world);
        engine::Vec2 half;
        engine::Vec2 centre;
        switch (s.kind) {
            case engine::Shape2D::Kind::Circle:
                best = std::min(best, std::max(0.0f, p.length() - s.radius));
                continue;
            case engine::Shape2D::Kind::Rectangle:
                half = s.size * 0.5f;
                break;
            case engine::Shape2D::Kind::Capsule:
                // Measured as a box too, so the rounded ends are treated as square corners.
                half = {s.radius, s.height * 0.5f};
                break;
            default: {
                // Polygons and chains: their bounding box is near enough.
                if (s.points.empty()) continue;
                engine::Vec2 lo = s.points.front(), hi = lo;
                for (const engine::Vec2 q : s.points) {
                    lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)};
                    hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
                }
                half = (hi - lo) * 0.5f;
                centre = (hi + lo) * 0.5f;
                break;
            }
        }
        // Each axis counts only the part beyond the box, so a point inside gives 0. For a 100 by
        // 40 rectangle, the point (80, 50) gives dx 30 and dy 30, a distance of about 42.4.
        const float dx = std::max(0.0f, std::abs(p.x - centre.x) - half.x);
        const float dy = std::max(0.0f, std::abs(p.y - centre.y) - half.y);
        best = std::min(best, std::sqrt(dx * dx + dy * dy));
    }
    return best;
}

std::optional<SlowMotionCue::Spot> SlowMotionCue::find_spot(App& app) {
    MapTemplate* map = app.map_template();
    auto* track = map ? map->track() : nullptr;
    if (!track) return std::nullopt;
    const std::vector<engine::Area*> areas = track->finishing_areas();
    if (areas.empty()) return std::nullopt;
    std::vector<engine::PhysicsBody*> marbles;
    CountryMarble::collect(app, marbles);
    struct Near {
        engine::PhysicsBody* marble;
        engine::Vec2 at;
        float distance;
    };
    std::vector<Near> near;
    // The tunnel runs along the bottom of the map, the track above it: the
    // marbles waiting there (the lap's qualifiers among them) race no more.
    const float tunnel_top =
        map->global_position().y + MapTemplate::kBarrierClosed.y - kTunnelDepth;
    for (engine::PhysicsBody* m : marbles) {
        const engine::Vec2 at = m->global_position();
        if (at.y > tunnel_top) continue;
        // With several finishing areas, the nearest one counts for each marble.
        float d = std::numeric_limits<float>::max();
        for (const engine::Area* a : areas) d = std::min(d, distance_to(*a, at));
        near.push_back({m, at, d});
    }
    const auto leader =
        std::min_element(near.begin(), near.end(),
                         [](const Near& a, const Near& b) { return a.distance < b.distance; });
    // The end test must come first: with every marble in the tunnel the list is empty and there is
    // no leader to read.
    if (leader == near.end() || leader->distance > kCloseToFinish) return std::nullopt;
    // The leader has the smallest distance, so the difference is never negative. With the leader
    // at 50 px, a marble at 110 px is a rival and one at 111 px is not; a tie counts as well.
    const bool rival = std::any_of(near.begin(), near.end(), [&](const Near& n) {
        return n.marble != leader->marble && n.distance - leader->distance <= kRivalBehind;
    });
    if (!rival) return std::nullopt;
    return Spot{leader->marble, leader->at};
}

void SlowMotionCue::update(App& app, WatchClock& clock, double real_seconds) {
    engine::SceneTree* tree = app.tree();
    // A pause freezes the cue in its phase, and real time spent paused does not count towards the
    // wait after the finish.
    if (tree && tree->paused()) return;
    const RaceState& race = app.race();
    RaceCamera* camera = app.race_camera();
    switch (phase_) {
        case Phase::Idle: {
            if (!app.settings().slow_motion || !decisive(race)) return;
            // The place is stored only once a spot is found, so until then the search repeats
            // every frame. The initial lap 0 and count -1 match no running place.
            if (race.current_lap == lap_ && race.finished == finished_) return;  // seen
            const std::optional<Spot> spot = find_spot(app);
            if (!spot) return;
            lap_ = race.current_lap;
            finished_ = race.finished;
            ++moments_;
            clock.start_slow_motion();
            if (camera) camera->focus(spot->at, kCloseUpZoom);
            phase_ = Phase::Slow;
            after_ = 0;
            return;
        }
        case Phase::Slow:
            // A changed lap counts as well as a changed finish count, since the count belongs to
            // the running lap. Until either changes, the wait stays at zero and only the clock can
            // end the slow motion.
            if (race.finished != finished_ || race.current_lap != lap_) after_ += real_seconds;
            if (after_ < kAfterSeconds && clock.slow_motion()) return;
            clock.stop_slow_motion();
            if (camera) camera->release_focus();
            phase_ = Phase::Out;
            return;
        case Phase::Out:
            // The next moment waits until the camera is back.
            if (!camera || !camera->focused()) phase_ = Phase::Idle;
            return;
    }
}

}  // namespace game
