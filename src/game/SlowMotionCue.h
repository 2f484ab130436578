#pragma once

#include <optional>

#include "engine/math/Vec2.h"

namespace engine {
class Area;
class PhysicsBody;
}  // namespace engine

namespace game {

class App;
struct RaceState;
class WatchClock;

// Slow motion at the decisive moment of a race: when the next place to be
// taken decides something (the last qualifying spot of a lap, each of the
// last three places of the final lap) and the marble about to take it is
// close to a finishing area with a rival close behind, it puts the watch
// clock into slow motion and asks the race camera for a close-up of the spot;
// once the place is taken (or the clock's slow motion ran out) it ends both,
// and the camera eases back to what it showed. It changes only the clock and
// the camera, never a step, so the race stays the seed's. Runs once per
// display frame.
class SlowMotionCue {
public:
    // A marble this near a finishing area (px from its edge) is about to
    // finish: at the 400-700 px/s marbles reach near a finish that is
    // 0.2-0.3 s of race time, a good second of slow motion to see it cross.
    static constexpr float kCloseToFinish = 120;
    // A rival at most this much further from a finishing area than the
    // leader (px, about three marble diameters) could still take the place:
    // measured to the finish, not between the two, since a track may have
    // several finishing areas far apart.
    static constexpr float kRivalBehind = 60;
    // Height of the tunnel above its floor line (the closed barrier's y), px:
    // marbles below it wait there and race no more in this lap.
    static constexpr float kTunnelDepth = 60;
    // The close-up's zoom (its ease in and out is the race camera's).
    static constexpr float kCloseUpZoom = 2;
    // Slow motion goes on this long after the place was taken, s of real time.
    static constexpr double kAfterSeconds = 0.5;

    // One display frame after `real_seconds` of real time.
    void update(App& app, WatchClock& clock, double real_seconds);
    // Slow motion runs, or its close-up is still easing back.
    bool active() const { return phase_ != Phase::Idle; }
    // How many decisive moments it slowed down so far.
    int moments() const { return moments_; }

    // Whether the next place of the running lap decides something.
    static bool decisive(const RaceState& race);
    // The marble about to take the next place, when it is close to a
    // finishing area with a rival close behind.
    struct Spot {
        engine::PhysicsBody* leader = nullptr;
        engine::Vec2 at;  // its world position, px
    };
    static std::optional<Spot> find_spot(App& app);
    // Distance from a world point to the nearest edge of an area's shapes, px
    // (0 inside).
    static float distance_to(const engine::Area& area, engine::Vec2 world);

private:
    // Idle, slow motion with the close-up, the close-up easing back.
    enum class Phase { Idle, Slow, Out };

    Phase phase_ = Phase::Idle;
    double after_ = 0;  // real s since the place was taken
    int lap_ = 0;       // the place watched: lap and finishes booked before it
    int finished_ = -1;
    int moments_ = 0;
};

}  // namespace game
