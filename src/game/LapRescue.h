#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vec2.h"

namespace engine {
class Node;
}

namespace game {

class CountryMarble;
class MapTemplate;

// The last resort of a lap that stalled: once a lap has had no finish for
// wait_seconds(), every marble of the lap that is neither booked nor waiting
// in the tunnel, and rests or has left the course's bounds, is sent back onto
// the course as the tracks' stuck-marble areas send one (the track's rescue
// point, zero velocity), with a marble's standard values, as it leaves the
// tunnel. A lap that runs well never waits that long, so nothing here acts
// in it: it keeps its course exactly. After acting the wait starts again.
class LapRescue {
public:
    // Longer than any wait between two finishes of a healthy lap, measured
    // over seeded sweeps of every track and field size.
    static constexpr double kDefaultWaitSeconds = 60;
    // Slower than this (px/s) a marble counts as resting.
    static constexpr float kRestSpeed = 5;

    // What one marble of the lap was doing: a line of the diagnostics.
    struct Sighting {
        std::string code;
        engine::Vec2 position;           // world px
        engine::Vec2 velocity;           // px/s
        std::vector<std::string> areas;  // the areas it is in, as paths below the game scene
        bool in_tunnel = false;
        bool within_course = true;
        // "USA at (x, y) px, velocity (vx, vy) px/s, in A, B" (the areas, or
        // "in no area"; "outside the course" or "in the tunnel" when so).
        std::string line() const;
    };

    // Where the rescue looks: the scene holding the lap's marbles and the
    // course's areas, and the map with the tunnel and the rescue point.
    // Without either there is nothing to rescue.
    struct Course {
        engine::Node* scene = nullptr;
        const MapTemplate* map = nullptr;
    };

    double wait_seconds() const { return wait_seconds_; }
    // 0 or less: never act.
    void set_wait_seconds(double seconds) { wait_seconds_ = seconds; }

    // The barrier opened at tree step `step` (a marble booked since then
    // is booked in this lap): the lap's wait starts.
    void lap_opened(std::uint64_t step);
    // A finish was booked: the wait starts again.
    void finish_booked() { steps_waited_ = 0; }
    // The lap's last marble finished, or the lap is set up again: nothing to
    // wait for until the next lap opens.
    void lap_closed() { open_ = false; }

    // Once per physics step of the race (a paused game runs none, so a
    // pause never counts as waiting): the marbles sent back now, usually none.
    std::vector<Sighting> step(const Course& course);

    // Every marble of the running lap not booked yet, and where it is.
    std::vector<Sighting> unbooked(const Course& course) const;

private:
    std::vector<CountryMarble*> unbooked_marbles(engine::Node& scene) const;
    static Sighting sighting(const Course& course, CountryMarble& marble);

    double wait_seconds_ = kDefaultWaitSeconds;
    bool open_ = false;
    std::uint64_t lap_open_step_ = 0;
    std::uint64_t steps_waited_ = 0;
};

}  // namespace game
