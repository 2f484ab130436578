/*
 * Drives a race from options to outcome on a scene tree it owns. launch() checks the options,
 * builds the scene, fills in its settings and starts the race; begin() must follow, since it ties
 * the run to the current scene and connects to the race model's signals. From then on step()
 * advances the tree while the slots record progress; once a lap end is stored, step() reports the
 * lap and picks a button, and press_lap_button() carries the race on. run() loops over these two.
 * Race time is counted in steps, less the paused ones.
 */
#include "game/RaceRunner.h"
#include "game/ui/MainMenu.h"
#include "game/ui/UiLayer.h"

#include "game/tracks/Track.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "engine/resources/Resources.h"
#include "engine/services/Services.h"
#include "engine/ui/BaseButton.h"
#include "engine/ui/Control.h"
#include "game/App.h"
#include "game/Catalogue.h"
#include "game/GameTypes.h"
#include "game/HistoryRecorder.h"
#include "game/LapEnded.h"
#include "game/RaceFlow.h"
#include "game/RaceModel.h"
#include "game/ui/ClipOffer.h"
#include "game/names/NameList.h"

namespace game {
namespace {

// Null when the screen or the button is missing, hidden anywhere up the tree, or disabled, so a
// caller can try one path after another.
engine::BaseButton* offered(engine::Node* screen, const char* path) {
    auto* b = screen ? screen->find_as<engine::BaseButton>(path) : nullptr;
    return b && b->is_visible_in_tree() && !b->disabled() ? b : nullptr;
}

}  // namespace

RaceRunner::RaceRunner(GameOptions options)
    : options_(std::move(options)), tree_(std::make_unique<engine::SceneTree>()) {}

RaceRunner::RaceRunner(GameOptions options, engine::Services& services)
    : options_(std::move(options)), tree_(std::make_unique<engine::SceneTree>(services)) {}

RaceRunner::~RaceRunner() {
    // The slot on the button captures this, so it is disconnected while the tree and its nodes
    // still exist.
    forget_lap_button();
}

App* RaceRunner::app() const {
    return dynamic_cast<App*>(tree_->current_scene());
}

std::string RaceRunner::check(const GameOptions& options, const engine::Resources& res) {
    if (options.participants.empty()) return "no participants";
    // A field is at most as large as the packaged one, names and flags together.
    if (options.participants.size() > NameList::kMaxNames)
        return std::to_string(options.participants.size()) +
               " marbles are more than a race holds (" + std::to_string(NameList::kMaxNames) + ")";
    for (const auto& code : options.participants) {
        // A name code has no scene of its own to look up: it must be in the options' own list,
        // while any other code needs a marble scene in the resources.
        if (NamedField::is_name_code(code)) {
            if (!options.named.find(code))
                return "the name '" + std::string(NamedField::name_of(code)) +
                       "' is not in the list of names";
            continue;
        }
        if (!Catalogue::marble_scene_path(res, code))
            return "no marble scene for code '" + code + "'";
    }
    if (!Catalogue::track_exists(res, options.track)) return "no track '" + options.track + "'";
    for (const auto& id : options.unlocked_tracks)
        if (!Catalogue::track_exists(res, id)) return "no track '" + id + "' to unlock";
    if (options.follow && std::find(options.participants.begin(), options.participants.end(),
                                    *options.follow) == options.participants.end())
        return "the followed marble '" + *options.follow + "' is not a participant";
    if (options.draw && !options.draw->picked_place(options.participants.size()))
        return "a draw of place " + options.draw->to_text() + " needs as many marbles";
    if (options.elim_per_lap < 1) return "at least one marble must be eliminated per lap";
    // The marble selection lets a race go on only with at least elim_per_lap
    // marbles, and at least 2.
    const int count = static_cast<int>(options.participants.size());
    if (count < std::max(2, options.elim_per_lap))
        return std::to_string(count) + " marbles cannot race with " +
               std::to_string(options.elim_per_lap) +
               " eliminated per lap: take at least that many, and at least 2";
    // Sorting brings equal codes side by side for adjacent_find. It is done on a copy, because
    // launch() hands the participants on in the order given.
    auto sorted = options.participants;
    std::sort(sorted.begin(), sorted.end());
    if (auto dup = std::adjacent_find(sorted.begin(), sorted.end()); dup != sorted.end())
        return "marble '" + *dup + "' is listed twice";
    return {};
}

bool RaceRunner::launch() {
    engine::Resources& res = tree_->resources();
    register_game_types(res.registry());
    // Checked before the scene is built: a refused race writes nothing.
    error_ = check(options_, res);
    if (!error_.empty()) return false;
    // The seed goes in before the scene is built, so that random draws made during the build
    // already depend on it.
    tree_->services().set_fixed_seed(options_.seed);
    std::string why;
    auto scene = App::instantiate_scene(res, &why);
    if (!scene) {
        error_ = "the game scene cannot be built: " + why;
        return false;
    }
    // Used when the scene is reloaded. The new App is not the one begin() noted, so step() then
    // ends the run as left.
    tree_->set_scene_factory([&res] { return App::instantiate_scene(res); });
    tree_->set_current_scene(std::move(scene));
    App* a = app();

    a->settings().elim_per_lap = options_.elim_per_lap;
    a->settings().sel_track_id = options_.track;
    a->settings().random_tracks = options_.random_tracks;
    // An empty list means no wish, not no tracks: the settings keep what they have.
    if (!options_.unlocked_tracks.empty()) a->settings().unlocked_tracks = options_.unlocked_tracks;
    a->settings().sel_country_iso = options_.follow;
    // Replays asked for are granted hearts only where nothing is saved: with
    // a settings file each one costs a heart the player holds, and no replay
    // ever adds to the file's count.
    if (App::settings_path(res).empty())
        a->settings().hearts = std::max(a->settings().hearts, options_.replays);
    a->history_recorder().set_enabled(options_.record_history);
    // An option of 100 becomes a volume of 1; without the option the bus keeps its volume.
    if (options_.music_volume)
        a->apply_volume(engine::AudioBus::Music, *options_.music_volume / 100);
    if (options_.sfx_volume) a->apply_volume(engine::AudioBus::Effects, *options_.sfx_volume / 100);
    a->race_model().rescue().set_wait_seconds(options_.rescue_seconds);
    // The player's way from the main menu through the setup screens ends with
    // every one of them hidden; the runner goes the same way without them.
    if (auto* layer = dynamic_cast<UiLayer*>(a->ui()))
        if (engine::Node* menu = layer->main_menu()) menu->set_visible(false);
    // The cast comes first so that the product is worked out in 64 bits. These steps run before
    // begin() takes first_step, so they move the world on but are not in the outcome's seconds.
    const std::uint64_t drum_steps =
        static_cast<std::uint64_t>(options_.drum_seconds) * engine::SceneTree::kStepsPerSecond +
        options_.drum_steps;
    for (std::uint64_t k = 0; k < drum_steps; ++k) tree_->step();
    // The flow's launch() is passed codes alone, so the names and the draw rule behind them must
    // be in the race state before it runs.
    a->race().named = options_.named;
    a->race().named_list = options_.named_list;
    a->race().draw = options_.draw;
    a->race_flow().set_participants(static_cast<int>(options_.participants.size()));
    if (!a->race_flow().launch(options_.participants)) {
        error_ = "track " + options_.track + " cannot be built: no race without a track";
        return false;
    }
    a->race().replayed_by_link = true;
    return true;
}

namespace {

// The steady clock never jumps when the system time is set, so differences of two readings are
// true durations.
double steady_seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

bool RaceRunner::is_race_scene(const App* a) const {
    return a && a == race_app_.get();
}

// Useful only as a difference between two readings of one run: the count starts with the tree, not
// with the race, and begin() sets the paused steps back to 0.
std::uint64_t RaceRunner::race_steps() const {
    return tree_->steps() - p_.paused_steps;
}

void RaceRunner::begin() {
    forget_lap_button();
    out_ = {};
    p_ = {};
    race_app_ = app();
    // Read after p_ is cleared, because race_steps() subtracts p_.paused_steps and a count left
    // from an earlier run would shift the start.
    p_.first_step = race_steps();
    p_.stall_steps =
        static_cast<std::uint64_t>(options_.stall_seconds * engine::SceneTree::kStepsPerSecond);
    p_.last_progress = p_.first_step;
    p_.lap_open = p_.first_step;
    p_.lap_done = p_.first_step;
    p_.replays_left = options_.replays;
    p_.wall_start = steady_seconds();
    lap_end_.reset();
    // Dropping the old connections first keeps a second begin() from handling each signal twice.
    model_links_.reset();
    if (race_app_) {
        // The signals come in the middle of a step: the step under way is
        // counted from its end, as the runner counts it after the step.
        RaceModel& model = race_app_->race_model();
        // A replayed lap starts here too, so its waits and rescues are measured afresh.
        // last_progress is left alone: the time before the barrier opens still counts towards a
        // stall.
        model_links_.add(model, model.lap_started, [this](int) {
            p_.lap_open = race_steps() + 1;
            p_.wait_from = p_.lap_open;
            p_.longest_wait = 0;
            p_.rescued = 0;
        });
        model_links_.add(model, model.finish_booked, [this](const RaceModel::Finish& finish) {
            // A replayed lap 1 books its first finisher again.
            if (race_app_->race().current_lap == 1 && finish.position == 1)
                out_.lap_one_first = finish.code;
            p_.last_progress = race_steps() + 1;
            // With the lap open at step 100 and finishes at 160 and 400, the waits are 60 and 240
            // and the longest is 240. The min() keeps the unsigned difference from wrapping if
            // wait_from is ahead.
            p_.longest_wait = std::max(p_.longest_wait,
                                       p_.last_progress - std::min(p_.wait_from, p_.last_progress));
            p_.wait_from = p_.last_progress;
            const RaceState& race = race_app_->race();
            // Ends the lap's clock only when the finishers have reached the number of marbles in
            // the lap; earlier finishes leave lap_done as it was.
            if (race.finished >= race.countries_left) p_.lap_done = p_.last_progress;
        });
        // Just stored, since the tree is in the middle of a step; step() deals with it once
        // tree_->step() has returned.
        model_links_.add(model, model.lap_ended,
                         [this](const RaceModel::LapEnd& end) { lap_end_ = end; });
        model_links_.add(model, model.marble_rescued, [this](const LapRescue::Sighting& s) {
            ++p_.rescued;
            char wait[64];
            std::snprintf(wait, sizeof wait, "%.0f s",
                          race_app_->race_model().rescue().wait_seconds());
            out_.diagnostics.push_back("lap " + std::to_string(race_app_->race().current_lap) +
                                       ", no finish for " + wait + ": sent back " + s.line());
        });
    }
    phase_ = Phase::Racing;
}

RaceRunner::Phase RaceRunner::step() {
    if (phase_ == Phase::Done) return phase_;
    // A paused tree is stepped in the LapOver phase too, or the pause screen could not react. The
    // tree counts that step, and paused_steps takes it out of the race time again.
    if (tree_->paused()) {
        tree_->step();
        ++p_.paused_steps;
    } else {
        // Between laps an unpaused tree is not stepped at all: the world stands still until
        // press_lap_button().
        if (phase_ != Phase::Racing) return phase_;
        tree_->step();
    }
    // Fetched anew after the step, which may have reloaded or removed the scene. The button handle
    // is given up before the run is declared over.
    App* a = app();
    if (!is_race_scene(a)) {
        forget_lap_button();
        out_.left = a != nullptr;
        out_.note = a ? "the race was left for the main menu" : "the game scene is gone";
        return phase_ = Phase::Done;
    }
    // The step may itself have paused the game. A lap end stored in it stays in lap_end_ and is
    // handled after a later step that leaves the tree unpaused.
    if (tree_->paused() || phase_ != Phase::Racing) return phase_;
    const std::uint64_t now = race_steps();

    if (!lap_end_) {
        // The comparison is strict: with stall_steps at 600, a gap of 600 steps still passes and
        // 601 ends the run.
        if (now - p_.last_progress > p_.stall_steps) {
            out_.stalled = true;
            char seconds[32];
            std::snprintf(seconds, sizeof seconds, "%g", options_.stall_seconds);
            out_.note = std::string("no finish for ") + seconds + " s";
            const int lap = a->race().current_lap;
            for (const LapRescue::Sighting& s :
                 a->race_model().rescue().unbooked({a, a->map_template()}))
                out_.diagnostics.push_back("lap " + std::to_string(lap) + ", stalled: " + s.line());
            phase_ = Phase::Done;
        }
        return phase_;
    }
    const RaceModel::LapEnd end = *lap_end_;
    // Cleared at once, so that one lap end yields one entry in out_.laps.
    lap_end_.reset();

    LapEnded* screen = a->find_lap_ended();
    Lap lap;
    lap.lap = end.lap;
    const MapTemplate* map = a->map_template();
    // Without a map or a track the lap is still reported, with an empty track id.
    if (const Track* track = map ? map->track() : nullptr)
        lap.track = Track::id_of_scene(track->scene_path());
    lap.marbles = end.marbles;
    lap.spots = end.spots;
    lap.eliminated = end.eliminated;
    // A lap_done that is not past lap_open gives 0 seconds instead of a wrapped unsigned
    // difference.
    lap.sim_seconds = static_cast<double>(p_.lap_done - std::min(p_.lap_open, p_.lap_done)) /
                      engine::SceneTree::kStepsPerSecond;
    engine::BaseButton* replay = screen ? offered(screen, "LapOptions/B_ReplayLap") : nullptr;
    const bool replay_wanted = replay && p_.replays_left > 0;
    // A replay needs the button on offer, a replay left and a heart. With 2 replays left and 0
    // hearts it is counted as refused and the race moves on; the 2 stay, so the next lap that
    // offers the button asks again.
    lap.replayed = replay_wanted && a->settings().hearts > 0;
    if (replay_wanted && !lap.replayed) ++out_.replays_refused;
    lap.longest_wait = static_cast<double>(p_.longest_wait) / engine::SceneTree::kStepsPerSecond;
    lap.rescued = p_.rescued;
    out_.laps.push_back(lap);
    // The order matters: a replay beats the next lap, and the menu is taken only when neither is
    // to be pressed. If that is not offered either, null is stored and press_lap_button() ends the
    // run.
    if (lap.replayed)
        choose_lap_button(replay);
    else if (auto* next = offered(screen, "LapOptions/B_NextLap"))
        choose_lap_button(next);
    else
        choose_lap_button(offered(screen, "LapOptions/B_Menu"));
    return phase_ = Phase::LapOver;
}

void RaceRunner::choose_lap_button(engine::BaseButton* button) {
    // The former button is let go first, so one connection at most is live and a press on an old
    // button cannot set the new flag.
    forget_lap_button();
    p_.button_pressed = false;
    if (!button) return;
    lap_button_ = button;
    lap_button_slot_ = button->pressed.connect([this] { p_.button_pressed = true; });
}

void RaceRunner::forget_lap_button() {
    if (lap_button_) lap_button_->pressed.disconnect(lap_button_slot_);
    lap_button_.reset();
}

engine::BaseButton* RaceRunner::lap_button() const {
    return phase_ == Phase::LapOver ? lap_button_.get() : nullptr;
}

bool RaceRunner::allows_press(const engine::Node* control) const {
    if (phase_ == Phase::Done || !control) return true;
    const App* a = app();
    if (!is_race_scene(a)) return true;
    const engine::Node* screen = a->find_lap_ended();
    bool on_screen = false;
    // Climbs from the control to the root. With no between-laps screen nothing can match null, so
    // the press is allowed.
    for (const engine::Node* n = control; n; n = n->parent()) on_screen |= n == screen;
    if (!on_screen) return true;
    const engine::Node* button = lap_button();
    // Climbs again, up to the screen, so that a press on a child of the button or of the clip
    // offer counts as a press on its owner.
    for (const engine::Node* n = control; n && n != screen; n = n->parent()) {
        if (button && n == button) return true;
        // A clip is made off the race: saving one changes nothing in it.
        if (dynamic_cast<const ClipOffer*>(n)) return true;
    }
    return false;
}

RaceRunner::Phase RaceRunner::press_lap_button() {
    if (phase_ != Phase::LapOver || tree_->paused()) return phase_;
    App* a = app();
    LapEnded* screen = a ? a->find_lap_ended() : nullptr;
    if (!screen) {
        forget_lap_button();
        out_.note = "no between-laps screen in this game scene: stopped after one lap";
        return phase_ = Phase::Done;
    }
    // Button and flag are read before forget_lap_button() empties the handle. Disconnecting before
    // the press below also keeps the runner's own press from setting the flag.
    engine::BaseButton* button = lap_button();
    const bool pressed = p_.button_pressed;
    forget_lap_button();
    if (!button) {
        out_.note = "the between-laps screen offers no button";
        return phase_ = Phase::Done;
    }
    const bool menu = button->name() == "B_Menu";
    // Copied before the menu button is pressed, as leaving for the menu may take the race state
    // with it.
    if (menu) out_.ranking = a->race().final_results;
    // The replay is paid for here and not when it was chosen, so a run stopped in between has not
    // used it up.
    if (out_.laps.back().replayed) --p_.replays_left;
    // The world runs on while a player looks at the screen: a replay of a
    // game's race waits as long as its player did, to the step.
    const std::size_t ended = out_.laps.size() - 1;
    if (!pressed && !menu && ended < options_.lap_waits.size())
        for (std::uint64_t k = 0; k < options_.lap_waits[ended]; ++k) tree_->step();
    if (!pressed) button->press();
    if (menu) {
        out_.completed = true;
        out_.booking_failed = a->history_recorder().booking_failed();
        return phase_ = Phase::Done;
    }
    // The stall clock starts again, so steps spent waiting between laps are not held against the
    // new lap.
    p_.last_progress = race_steps();
    return phase_ = Phase::Racing;
}

void RaceRunner::stop(std::string note) {
    out_.note = std::move(note);
    phase_ = Phase::Done;
}

const RaceRunner::Outcome& RaceRunner::outcome() {
    out_.sim_seconds =
        static_cast<double>(race_steps() - p_.first_step) / engine::SceneTree::kStepsPerSecond;
    out_.wall_seconds = steady_seconds() - p_.wall_start;
    return out_;
}

RaceRunner::Outcome RaceRunner::run(const std::function<bool(const Lap&)>& on_lap,
                                    double max_seconds) {
    begin();
    const auto max_steps =
        static_cast<std::uint64_t>(max_seconds * engine::SceneTree::kStepsPerSecond);
    // The limit is measured from begin() in race steps, so paused time does not use it up.
    while (race_steps() - p_.first_step < max_steps) {
        const Phase ph = step();
        if (ph == Phase::Done) break;
        if (ph != Phase::LapOver) continue;
        // The callback sees the lap before its button is pressed, so a stop here leaves the race
        // at the between-laps screen. An empty callback lets every lap pass.
        if (on_lap && !on_lap(out_.laps.back())) {
            stop("stopped after lap " + std::to_string(out_.laps.back().lap));
            break;
        }
        if (press_lap_button() == Phase::Done) break;
    }
    return outcome();
}

}  // namespace game
