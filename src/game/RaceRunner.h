#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/NodeHandle.h"
#include "engine/core/SceneTree.h"
#include "game/GameOptions.h"
#include "game/RaceModel.h"

namespace engine {
class BaseButton;
class Node;
class Resources;
}  // namespace engine

namespace game {

class App;

// Runs one whole race headless, exactly as the game does: builds the game
// scene, launches the race through its RaceFlow, steps the tree and presses
// the between-laps buttons (B_ReplayLap while replays are left, B_NextLap,
// B_Menu at the end) through their real press path. It learns of lap starts,
// finishes and lap ends from the race model's signals, and per lap it reports
// the lap's numbers and how long the lap ran.
class RaceRunner {
public:
    struct Lap {
        int lap = 0;             // the race's current_lap
        std::string track;       // the id of the track it ran on
        int marbles = 0;         // marbles that started the lap
        int spots = 0;           // spots the lap started with
        int eliminated = 0;      // marbles eliminated in it
        double sim_seconds = 0;  // from the barrier opening to the last finish
        bool replayed = false;   // B_ReplayLap was pressed after it
        // The longest time without a finish, from the barrier opening (s).
        double longest_wait = 0;
        int rescued = 0;  // marbles the last resort sent back
    };
    struct Outcome {
        std::vector<Lap> laps;
        std::vector<std::string> ranking;  // winner first
        // The marble that finished first in lap 1 (of its last run, when replayed).
        std::string lap_one_first;
        double sim_seconds = 0;
        double wall_seconds = 0;
        bool stalled = false;
        bool completed = false;  // the final ranking was reached
        bool left = false;       // the player left the race for the main menu
        std::string note;        // why a run ended early, if it did
        // The finished race was to be booked in the race history and was not.
        bool booking_failed = false;
        // Replays offered and asked for but not played: with a settings
        // file each costs one of its hearts, and there were none left.
        int replays_refused = 0;
        // Diagnostics, one line each: every marble the last resort sent back,
        // and at a stall every marble of the lap not booked.
        std::vector<std::string> diagnostics;
    };

    // A race over null services of its own, or over the front end's
    // `services` (which must outlive the runner).
    explicit RaceRunner(GameOptions options);
    RaceRunner(GameOptions options, engine::Services& services);
    ~RaceRunner();

    // Builds the scene and launches the race. False (see error()) when the
    // options do not fit the content: unknown codes, track or followed marble.
    bool launch();
    // What launch() would refuse in `options`, found without building the
    // scene (so nothing is written to the data folder); empty when none.
    static std::string check(const GameOptions& options, const engine::Resources& resources);
    const std::string& error() const { return error_; }

    // Steps until the final ranking, a stall, or `max_seconds` of simulated
    // time. `on_lap` hears of every lap that ended, before any button is
    // pressed; returning false stops the run there.
    Outcome run(const std::function<bool(const Lap&)>& on_lap = {}, double max_seconds = 1e9);

    // The same run one step at a time, for a loop that owns the clock (a
    // window): begin(), then step() once per fixed step; after LapOver the
    // between-laps screen waits, untouched, until press_lap_button(). run()
    // is exactly this sequence, so a seed plays the same race either way.
    enum class Phase { Racing, LapOver, Done };
    void begin();
    // One tree step and its bookkeeping. LapOver: the lap just ended is
    // outcome().laps.back(), its button not pressed yet. While the tree is
    // paused the step only runs the pause screen: it is not race time, so it
    // neither counts towards a stall nor into the lap's seconds, and the
    // phase stays as it was. Done, with outcome().left, once the game scene
    // is no longer the race's (the pause screen's menu button reloads it).
    Phase step();
    // Presses the button chosen for the ended lap (replay, next lap, or the
    // menu at the final ranking); Racing, or Done when the race is over.
    // Never while the game is paused: the phase then stays LapOver. When the
    // player pressed that same button already, only its bookkeeping is done.
    Phase press_lap_button();
    // The button the runner is about to press for the ended lap (LapOver
    // only), else nullptr.
    engine::BaseButton* lap_button() const;
    // Whether lap_button() was pressed since the lap ended, by anyone.
    bool lap_button_pressed() const { return p_.button_pressed; }
    // Whether a press on `control` by the player keeps the race the seeded
    // one: anything outside the between-laps screen (pause, resume, the
    // board), and on it only lap_button() and the clip offer (ClipOffer). Every press is allowed
    // once the race is over or left.
    bool allows_press(const engine::Node* control) const;
    // Ends a run early (a callback said stop, a time limit): notes why.
    void stop(std::string note);
    // What the run has found so far; wall_seconds and sim_seconds are
    // brought up to date by each call.
    const Outcome& outcome();
    Phase phase() const { return phase_; }

    engine::SceneTree& tree() { return *tree_; }
    App* app() const;
    const GameOptions& options() const { return options_; }

private:
    // Counters of a run, reset by begin().
    struct Progress {
        std::uint64_t first_step = 0;
        std::uint64_t stall_steps = 0;
        std::uint64_t last_progress = 0;
        std::uint64_t lap_open = 0;
        std::uint64_t lap_done = 0;
        // The lap's last finish (or its opening), its longest wait and rescues.
        std::uint64_t wait_from = 0;
        std::uint64_t longest_wait = 0;
        int rescued = 0;
        int replays_left = 0;
        double wall_start = 0;  // s, steady clock
        // Steps the tree ran paused since begin(): not race time.
        std::uint64_t paused_steps = 0;
        bool button_pressed = false;
    };

    // Tree steps since the tree was built, less the paused ones.
    std::uint64_t race_steps() const;
    // Whether `a` is the game scene the race was begun in.
    bool is_race_scene(const App* a) const;
    void choose_lap_button(engine::BaseButton* button);
    void forget_lap_button();

    GameOptions options_;
    Progress p_;
    Outcome out_;
    Phase phase_ = Phase::Done;
    // The game scene the race runs in; a handle, so that a reloaded scene
    // that took the same address is never taken for it.
    engine::NodeHandle<App> race_app_;
    engine::NodeHandle<engine::BaseButton> lap_button_;
    std::uint64_t lap_button_slot_ = 0;
    // The lap the race model ended in the step under way, not handled yet.
    std::optional<RaceModel::LapEnd> lap_end_;
    RaceModel::Connections model_links_;
    // Declared last: the scene goes first, the connections then know it.
    std::unique_ptr<engine::SceneTree> tree_;
    std::string error_;
};

}  // namespace game
