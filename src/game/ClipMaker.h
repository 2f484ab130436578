#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// What a clip of the running race is made from: the seeded race as it was
// launched (a seed replays it step for step) and the part to show.
struct ClipRequest {
    std::uint64_t seed = 0;
    std::vector<std::string> participants;
    std::string follow;
    std::string track;
    bool random_tracks = false;
    std::vector<std::string> unlocked_tracks;
    int elim_per_lap = 20;
    // Steps the game scene ran before the launch (the drum turned meanwhile).
    std::uint64_t drum_steps = 0;
    // Steps the scene ran between each lap's end and the player's press of
    // "Next lap", lap 1 first (the world runs on meanwhile).
    std::vector<std::uint64_t> lap_waits;
    // The player's volumes (0..100): the clip's mix is what they would hear.
    double music_volume = 100;
    double sfx_volume = 100;
    int lap = 1;          // the lap to show
    bool finale = false;  // the finale instead of a lap
};

// Makes clips while the game runs on: the front end's, which replays the
// race off the game's thread and writes the clip where the player keeps
// videos. The game only asks, follows and cancels.
class ClipMaker {
public:
    enum class State { Idle, Working, Saved, Failed, Cancelled };
    struct Status {
        State state = State::Idle;
        double fraction = 0;  // 0..1 while working
        std::string file;     // where the clip goes (or went)
        std::string error;    // why it failed
    };

    virtual ~ClipMaker() = default;
    // Starts a clip; false (nothing started) while another is being made.
    virtual bool start(const ClipRequest& request) = 0;
    virtual Status status() const = 0;
    // Stops the clip being made; nothing of it is kept.
    virtual void cancel() = 0;
    // A part a clip can show begins now (a lap starts, or the finale): a
    // maker that records while the game plays (a browser's canvas recorder)
    // starts keeping it here. One that replays the race needs nothing.
    virtual void part_began() {}
};

}  // namespace game
