#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/time/Task.h"
#include "game/ClipMaker.h"
#include "game/RaceModel.h"
#include "game/tracks/Track.h"

namespace engine {
class Node;
class PhysicsBody;
}  // namespace engine

namespace game {

class App;

// The race's use cases in one place, as a small state machine: a race is
// set up, launched or continued, runs lap by lap (next lap, a replay for a
// heart, the final lap), ends, shows its finale, and is left for the menu.
// The screens (the marble and track selections, the play options, the
// between-laps screen), the tracks and the headless runner ask it; the race
// model referees each lap and the flow follows its lap ends.
//
//   stage        event               next stage    what is saved
//   Setup        launch              LapRunning    autosave (lap 1, at 1x)
//   Setup        continue_saved      LapRunning    - (at the saved speed)
//   LapRunning   lap ended           BetweenLaps   - (RaceOver after the final lap)
//   BetweenLaps  next_lap            LapRunning    autosave
//   BetweenLaps  replay_lap          LapRunning    a heart spent
//   RaceOver     replay_lap          LapRunning    a heart spent
//   RaceOver     finale              Finale        race booked, then the autosave goes;
//                                                  a heart for a long race
//   any          leave               (menu)        the autosave goes
class RaceFlow {
public:
    enum class Stage { Setup, LapRunning, BetweenLaps, RaceOver, Finale };
    // What a replay asked for came to.
    enum class Replay { Started, NoHeart };

    // Where the replay puts the marbles it re-creates, world px.
    static constexpr engine::Vec2 replay_followed_pos{405, -1118};
    static constexpr float replay_finalist_spacing = 20;
    static constexpr engine::Vec2 replay_drop_pos{1876, -2174};
    // Pause between two re-created eliminated marbles, s.
    static constexpr double replay_spawn_interval = 0.25;
    // Delay before the barrier opens: next lap and replay, s.
    static constexpr double next_lap_delay = 1.0;
    static constexpr double replay_delay = 3.0;
    // Laps from which a finished race earns a heart.
    static constexpr int long_race_laps = 10;

    explicit RaceFlow(App& app);

    Stage stage() const { return stage_; }
    // The stage changed (the new one).
    engine::Signal<Stage> stage_changed;

    // What leaving the marble selection forward fixes: the number of marbles
    // (num_countries, countries_left, the mixer's marbles_left) and the first
    // lap's spots.
    void set_participants(int count);
    // Starts a new race with these participants (codes; subdivision codes join
    // the world here), on the settings' sel_track_id, following sel_country_iso.
    // False, with nothing changed, when the track cannot be built (the
    // reason is printed and the player told): no race runs without a track.
    bool launch(const std::vector<std::string>& codes);
    // Continues the race saved in autosave.cfg at the start of its latest
    // lap. False, with nothing started, when the file holds no race that can
    // run (it is then kept aside, see App::read_autosave) or its track cannot
    // be built (the file then stays, and the player is told).
    bool continue_saved();

    // A marble reached a finish of `track`: the model books it, then the
    // track takes the arrangement the lap's state calls for: the final one
    // once fewer than two spots are left in the final lap, else the
    // eliminating one once a normal lap's spots are gone (only while the
    // track is enabled, unless `every_time`).
    void marble_finished(Track& track, engine::PhysicsBody* body, bool every_time);

    // The next lap, with the qualifiers of the lap just ended (the final lap
    // when only the final is left), on the next track of the bag when random
    // tracks are on; saved for a continue.
    void next_lap();
    // Replays the lap that ended (or the final lap, after the race) for one
    // of the player's hearts; NoHeart, with nothing changed, when none is
    // left. The marbles come back over a moment.
    Replay replay_lap();
    // After the final lap: the finale (the ranking with medals, the podium),
    // the race booked in the history, then the autosave removed (kept when
    // booking failed). True when the race was long enough to earn a heart,
    // which is then added.
    bool finale();
    // The player chose the speed the race is watched at (1x, 2x, 4x, 8x):
    // it holds for the race's laps and, saved with it, for its continuation.
    // Between laps it applies from the next lap.
    void choose_speed(int speed);

    // What replays the ended lap (or, at the finale, the finale) as a clip:
    // the race as launched in this scene. None for a race continued from the
    // autosave or one with a replayed lap (a replay is not part of what a
    // seed plays back), and while a lap runs.
    std::optional<ClipRequest> clip_request() const;

    // Back to the menu: the autosave goes (unless a finale could not book
    // the race) and the game scene starts again.
    void leave();

    // Attaches the track `id` to MapTemplate as `Track`, joined to this race
    // (its finishes come here); nullptr when the track or the map is missing
    // (the reason is printed).
    engine::Node* attach_track(const std::string& id);
    // Message key of the note shown when a race's track cannot be built.
    static constexpr const char* kTrackFailedNote = "TRACK_FAILED";

private:
    // The track scene `id`, built but not yet in the tree; nullptr (the
    // reason printed) when it cannot be built or there is no map for it.
    std::unique_ptr<engine::Node> build_track(const std::string& id) const;
    engine::Node* add_track(std::unique_ptr<engine::Node> track);
    // Tells the player that the race cannot start: its track cannot be built.
    void track_failed() const;
    void enter(Stage stage);
    void lap_ended(const RaceModel::LapEnd& end);
    // Swaps the map's track for the next id of the bag.
    void change_track();
    Track* track() const;
    // The re-creating part of a replay, waits included.
    engine::Task replay_marbles();

    App& app_;
    Stage stage_ = Stage::Setup;
    // The race as launch() started it, for a clip; the lap and part unset.
    std::optional<ClipRequest> launched_;
    bool replayed_ = false;
    std::uint64_t lap_end_step_ = 0;  // the scene's steps when the last lap ended
    RaceModel::Connections model_links_;
};

}  // namespace game
