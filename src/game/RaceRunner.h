#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneTree.h"
#include "game/GameOptions.h"

namespace game {

class App;

// Runs one whole race headless, exactly as the game does: builds the game
// scene, launches the race through RaceLauncher, steps the tree and presses
// the between-laps buttons (B_ReplayLap while replays are left, B_NextLap,
// B_Menu at the end) through their real press path. Per lap it reports the
// lap's numbers and how long the lap ran.
class RaceRunner {
public:
    struct Lap {
        int lap = 0;             // App::current_lap
        int marbles = 0;         // marbles that started the lap
        int spots = 0;           // spots the lap started with
        int eliminated = 0;      // marbles eliminated in it
        double sim_seconds = 0;  // from the barrier opening to the last finish
        bool replayed = false;   // B_ReplayLap was pressed after it
    };
    struct Outcome {
        std::vector<Lap> laps;
        std::vector<std::string> ranking;  // winner first
        double sim_seconds = 0;
        double wall_seconds = 0;
        bool stalled = false;
        bool completed = false;  // the final ranking was reached
        std::string note;        // why a run ended early, if it did
    };

    explicit RaceRunner(GameOptions options);
    ~RaceRunner();

    // Builds the scene and launches the race. False (see error()) when the
    // options do not fit the content: unknown codes, track or followed marble.
    bool launch();
    const std::string& error() const { return error_; }

    // Steps until the final ranking, a stall, or `max_seconds` of simulated
    // time. `on_lap` hears of every lap that ended, before any button is
    // pressed; returning false stops the run there.
    Outcome run(const std::function<bool(const Lap&)>& on_lap = {}, double max_seconds = 1e9);

    engine::SceneTree& tree() { return *tree_; }
    App* app() const;
    const GameOptions& options() const { return options_; }

private:
    GameOptions options_;
    std::unique_ptr<engine::SceneTree> tree_;
    std::string error_;
};

}  // namespace game
