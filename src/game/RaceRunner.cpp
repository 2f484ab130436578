#include "game/RaceRunner.h"

#include <algorithm>
#include <chrono>

#include "engine/ui/BaseButton.h"
#include "engine/ui/Control.h"
#include "game/App.h"
#include "game/GameTypes.h"
#include "game/LapEnded.h"
#include "game/RaceLauncher.h"

namespace game {
namespace {

engine::BaseButton* offered(engine::Node* screen, const char* path) {
    auto* b = screen ? screen->find_as<engine::BaseButton>(path) : nullptr;
    return b && b->is_visible_in_tree() && !b->disabled() ? b : nullptr;
}

}  // namespace

RaceRunner::RaceRunner(GameOptions options)
    : options_(std::move(options)), tree_(std::make_unique<engine::SceneTree>()) {}

RaceRunner::~RaceRunner() = default;

App* RaceRunner::app() const {
    return dynamic_cast<App*>(tree_->current_scene());
}

bool RaceRunner::launch() {
    register_game_types();
    App::set_fixed_seed(options_.seed);
    auto scene = App::instantiate_scene();
    if (!scene) {
        error_ = "the game scene cannot be built";
        return false;
    }
    tree_->set_scene_factory([] { return App::instantiate_scene(); });
    tree_->set_current_scene(std::move(scene));
    App* a = app();

    if (options_.participants.empty()) {
        error_ = "no participants";
        return false;
    }
    for (const auto& code : options_.participants) {
        if (!App::marble_scene_path(code)) {
            error_ = "no marble scene for code '" + code + "'";
            return false;
        }
    }
    if (std::find(a->track_folders_ids.begin(), a->track_folders_ids.end(), options_.track) ==
        a->track_folders_ids.end()) {
        error_ = "no track '" + options_.track + "'";
        return false;
    }
    if (options_.follow && std::find(options_.participants.begin(), options_.participants.end(),
                                     *options_.follow) == options_.participants.end()) {
        error_ = "the followed marble '" + *options_.follow + "' is not a participant";
        return false;
    }
    if (options_.elim_per_lap < 1) {
        error_ = "at least one marble must be eliminated per lap";
        return false;
    }
    // The marble selection lets a race go on only with at least elim_per_lap
    // marbles, and at least 2.
    const int count = static_cast<int>(options_.participants.size());
    if (count < std::max(2, options_.elim_per_lap)) {
        error_ = std::to_string(count) + " marbles cannot race with " +
                 std::to_string(options_.elim_per_lap) +
                 " eliminated per lap: take at least that many, and at least 2";
        return false;
    }
    auto sorted = options_.participants;
    std::sort(sorted.begin(), sorted.end());
    if (auto dup = std::adjacent_find(sorted.begin(), sorted.end()); dup != sorted.end()) {
        error_ = "marble '" + *dup + "' is listed twice";
        return false;
    }

    a->elim_per_lap = options_.elim_per_lap;
    a->sel_track_id = options_.track;
    a->sel_country_iso = options_.follow;
    a->hearts = std::max(a->hearts, options_.replays);
    RaceLauncher::set_participants(*a, static_cast<int>(options_.participants.size()));
    RaceLauncher::start_race(*a, options_.participants);
    return true;
}

RaceRunner::Outcome RaceRunner::run(const std::function<bool(const Lap&)>& on_lap,
                                    double max_seconds) {
    using Clock = std::chrono::steady_clock;
    Outcome out;
    const auto wall_start = Clock::now();
    const std::uint64_t first_step = tree_->steps();
    const auto stall_steps =
        static_cast<std::uint64_t>(options_.stall_seconds * engine::SceneTree::kStepsPerSecond);
    const auto max_steps =
        static_cast<std::uint64_t>(max_seconds * engine::SceneTree::kStepsPerSecond);

    std::uint64_t last_progress = tree_->steps();
    std::uint64_t lap_open = tree_->steps();
    std::uint64_t lap_done = tree_->steps();
    int last_finished = 0;
    bool barrier_was_shown = true;
    bool screen_handled = false;
    int replays_left = options_.replays;

    while (tree_->steps() - first_step < max_steps) {
        tree_->step();
        App* a = app();
        if (!a) break;
        const std::uint64_t now = tree_->steps();

        if (auto* barrier = a->find("MapTemplate/SB_StartBarrier")) {
            const bool shown = barrier->visible();
            if (barrier_was_shown && !shown) lap_open = now;
            barrier_was_shown = shown;
        }
        if (a->finished != last_finished) {
            last_finished = a->finished;
            last_progress = now;
            if (a->finished >= a->countries_left) lap_done = now;
        }

        LapEnded* screen = a->find_lap_ended();
        const bool lap_over = screen ? screen->is_visible_in_tree()
                                     : (a->finished >= a->countries_left &&
                                        now - lap_done > engine::SceneTree::kStepsPerSecond * 2);
        if (!lap_over) {
            screen_handled = false;
            if (now - last_progress > stall_steps) {
                out.stalled = true;
                out.note = "no finish for " + std::to_string(options_.stall_seconds) + " s";
                break;
            }
            continue;
        }
        if (screen_handled) continue;
        screen_handled = true;

        Lap lap;
        lap.lap = a->current_lap;
        lap.marbles = screen ? screen->countries_left_backup : a->countries_left;
        lap.spots = screen ? screen->spots_left_backup : a->spots_left;
        if (!a->race_ended && a->current_lap >= 1 &&
            a->results.size() >= static_cast<std::size_t>(a->current_lap))
            lap.eliminated = static_cast<int>(a->results[a->current_lap - 1].size());
        lap.sim_seconds = static_cast<double>(lap_done - std::min(lap_open, lap_done)) /
                          engine::SceneTree::kStepsPerSecond;

        engine::BaseButton* replay = screen ? offered(screen, "LapOptions/B_ReplayLap") : nullptr;
        lap.replayed = replay && replays_left > 0 && a->hearts > 0;
        out.laps.push_back(lap);
        if (on_lap && !on_lap(lap)) {
            out.note = "stopped after lap " + std::to_string(lap.lap);
            break;
        }
        if (!screen) {
            out.note = "no between-laps screen in this game scene: stopped after one lap";
            break;
        }
        if (lap.replayed) {
            --replays_left;
            replay->press();
        } else if (auto* next = offered(screen, "LapOptions/B_NextLap")) {
            next->press();
        } else if (auto* menu = offered(screen, "LapOptions/B_Menu")) {
            out.ranking = a->final_results;
            menu->press();
            out.completed = true;
            break;
        } else {
            out.note = "the between-laps screen offers no button";
            break;
        }
        last_progress = now;
        last_finished = a->finished;
    }
    out.sim_seconds =
        static_cast<double>(tree_->steps() - first_step) / engine::SceneTree::kStepsPerSecond;
    out.wall_seconds = std::chrono::duration<double>(Clock::now() - wall_start).count();
    return out;
}

}  // namespace game
