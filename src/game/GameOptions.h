#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/LapRescue.h"
#include "game/names/DrawRule.h"
#include "game/names/NamedField.h"

namespace game {

// The setup of a race run headless (the command line, tests, benchmarks):
// what a player would pick on the setup screens, plus the seed and how many
// lap replays to accept when they are offered.
struct GameOptions {
    std::string track = "1";
    // The track changes between laps, drawn from the unlocked tracks (empty:
    // those the settings file holds).
    bool random_tracks = false;
    std::vector<std::string> unlocked_tracks;
    std::vector<std::string> participants;  // marble codes
    // The names among them (their codes in participants) and the saved list
    // they came from, if any.
    NamedField named;
    std::string named_list;
    // A draw: the place the finale announces.
    std::optional<DrawRule> draw;
    std::optional<std::string> follow;  // the followed marble's code
    int elim_per_lap = 20;
    std::uint64_t seed = 1;
    int replays = 0;
    // The finished race is booked in the data folder's race history.
    bool record_history = false;
    // A lap with no finish for this long (simulated seconds) has stalled.
    double stall_seconds = 180;
    // The last resort's wait (simulated seconds without a finish) before it
    // sends resting or lost marbles back onto the course; 0: never.
    double rescue_seconds = LapRescue::kDefaultWaitSeconds;
    // Simulated seconds the drum turns before the race is launched, as it
    // does while a player goes through the menus; 0: launched at once.
    int drum_seconds = 0;
    // Steps the drum turns besides (a clip of a game's race replays the
    // steps its scene ran before the launch, to the step).
    std::uint64_t drum_steps = 0;
    // Steps the world runs on after each lap before its button is pressed
    // (lap 1 first), as it did while a player looked at the screen.
    std::vector<std::uint64_t> lap_waits;
    // The bus volumes (0..100) instead of the settings' (a clip's mix).
    std::optional<double> music_volume;
    std::optional<double> sfx_volume;
};

}  // namespace game
