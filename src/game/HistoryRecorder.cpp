/*
 * Gathers the facts of a race while it runs and writes them to the history file when the finale
 * starts. The race model's signals drive it: lap signals fix the start time and the list of
 * tracks, the race's end fixes the end time, and finale_started has record() put these together
 * with the race state through finished_race().
 */
#include "game/HistoryRecorder.h"

#include <algorithm>

#include "engine/core/SceneTree.h"
#include "engine/services/Services.h"
#include "game/App.h"
#include "game/RaceModel.h"
#include "game/tracks/Track.h"

namespace game {

// The handlers capture `this`, so the recorder has to stay in place for as long as the model can
// emit.
HistoryRecorder::HistoryRecorder(App& app) : app_(app) {
    RaceModel& model = app.race_model();
    model.lap_prepared.connect([this] {
        // Only the first lap prepared sets the start; later laps leave it, so the time spans the
        // whole race.
        if (!started_at_) started_at_ = world_time();
    });
    model.lap_started.connect([this](int) { note_track(); });
    // A replayed final lap ends again: the time runs to its latest end.
    model.race_ended.connect([this] { ended_at_ = world_time(); });
    model.finale_started.connect([this] { record(); });
}

double HistoryRecorder::world_time() const {
    return app_.tree() ? app_.tree()->scheduler().world_time() : 0.0;
}

// Adds a track only when it differs from the last one noted: laps on 1, 1, 2, 1 give the list 1,
// 2, 1, and a lap replayed on its track adds nothing.
void HistoryRecorder::note_track() {
    const engine::Node* track = app_.find("MapTemplate/Track");
    if (!track) return;
    std::string id = Track::id_of_scene(track->scene_path());
    if (!id.empty() && (tracks_.empty() || tracks_.back() != id)) tracks_.push_back(std::move(id));
}

RaceHistory::Finished HistoryRecorder::finished_race() const {
    const RaceState& state = app_.race();
    RaceHistory::Finished f;
    RaceHistory::Race& r = f.race;
    r.ended_utc = RaceHistory::now_utc();
    r.tracks = tracks_;
    if (r.tracks.empty()) r.tracks.push_back(app_.settings().sel_track_id);
    r.field = state.num_countries;
    r.elim_per_lap = app_.settings().elim_per_lap;
    if (app_.tree()) r.seed = app_.tree()->services().fixed_seed();
    f.ranking = state.final_results;
    // The final lap's field is the first list of the reversed results.
    const std::size_t finalists = state.results.empty() ? 0 : state.results.front().size();
    // The min keeps the unsigned subtraction from wrapping: 44 ranked with 4 finalists gives 40,
    // and 4 finalists with no ranking gives 0.
    r.eliminated = static_cast<int>(f.ranking.size() - std::min(finalists, f.ranking.size()));
    r.laps = state.current_lap;
    // Before the race has ended, the time runs up to now.
    if (started_at_) r.sim_seconds = ended_at_.value_or(world_time()) - *started_at_;
    for (std::size_t i = 0; i < f.ranking.size() && i < 3; ++i) r.podium.push_back(f.ranking[i]);
    if (const auto& followed = app_.settings().sel_country_iso) {
        r.followed = *followed;
        const auto it = std::find(f.ranking.begin(), f.ranking.end(), r.followed);
        if (it != f.ranking.end()) r.followed_place = static_cast<int>(it - f.ranking.begin()) + 1;
    }
    return f;
}

void HistoryRecorder::record() {
    if (!enabled_ || recorded_ || app_.race().final_results.empty() || !app_.tree()) return;
    const engine::Resources& resources = app_.tree()->resources();
    const std::string path = RaceHistory::default_path(resources);
    if (path.empty()) return;
    // Set before the write, so a failed write is not tried again; a return above leaves it unset.
    recorded_ = true;
    booking_failed_ = !app_.check_write(
        SaveProblems::File::History,
        RaceHistory::record(path, finished_race(), RaceHistory::packaged_marbles(resources)));
}

}  // namespace game
