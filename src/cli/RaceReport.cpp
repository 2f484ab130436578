#include "cli/RaceReport.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace cli {
namespace {

int laps_run(const game::RaceRunner::Outcome& outcome) {
    int laps = 0;
    for (const auto& lap : outcome.laps) laps = std::max(laps, lap.lap);
    return laps;
}

// Seconds to the tenth, as the text lines print them.
double tenths(double seconds) {
    return std::round(seconds * 10) / 10;
}

}  // namespace

game::RaceHistory::Finished RaceReport::finished(const game::GameOptions& options,
                                                 const game::RaceRunner::Outcome& outcome) {
    game::RaceHistory::Finished f;
    game::RaceHistory::Race& r = f.race;
    r.ended_utc = game::RaceHistory::now_utc();
    for (const auto& lap : outcome.laps)
        if (!lap.track.empty() && (r.tracks.empty() || r.tracks.back() != lap.track))
            r.tracks.push_back(lap.track);
    if (r.tracks.empty()) r.tracks.push_back(options.track);
    r.field = static_cast<int>(options.participants.size());
    r.elim_per_lap = options.elim_per_lap;
    r.seed = options.seed;
    // A replayed lap is run again: only the run that counted eliminated anyone.
    for (const auto& lap : outcome.laps)
        if (!lap.replayed) r.eliminated += lap.eliminated;
    r.eliminated = std::min(r.eliminated, std::max(0, r.field - 1));
    r.laps = laps_run(outcome);
    r.sim_seconds = outcome.sim_seconds;
    f.ranking = outcome.ranking;
    for (std::size_t i = 0; i < f.ranking.size() && i < 3; ++i) r.podium.push_back(f.ranking[i]);
    if (options.follow) {
        r.followed = *options.follow;
        const auto it = std::find(f.ranking.begin(), f.ranking.end(), r.followed);
        if (it != f.ranking.end()) r.followed_place = static_cast<int>(it - f.ranking.begin()) + 1;
    }
    return f;
}

std::string RaceReport::json(const game::GameOptions& options,
                             const game::RaceRunner::Outcome& outcome) {
    using nlohmann::ordered_json;
    ordered_json doc;
    doc["race"] = {{"track", options.track},
                   {"random_tracks", options.random_tracks},
                   {"marbles", options.participants.size()},
                   {"follow", options.follow ? ordered_json(*options.follow) : ordered_json()},
                   {"elim", options.elim_per_lap},
                   {"seed", options.seed}};
    ordered_json laps = ordered_json::array();
    for (const auto& lap : outcome.laps)
        laps.push_back({{"lap", lap.lap},
                        {"track", lap.track.empty() ? ordered_json() : ordered_json(lap.track)},
                        {"marbles", lap.marbles},
                        {"spots", lap.spots},
                        {"eliminated", lap.eliminated},
                        {"sim_s", tenths(lap.sim_seconds)},
                        {"replayed", lap.replayed}});
    doc["laps"] = std::move(laps);
    doc["ranking"] = outcome.ranking;
    doc["summary"] = {{"laps", laps_run(outcome)},
                      {"marbles", options.participants.size()},
                      {"sim_s", tenths(outcome.sim_seconds)},
                      {"wall_s", std::round(outcome.wall_seconds * 100) / 100},
                      {"stalled", outcome.stalled},
                      {"completed", outcome.completed},
                      {"left", outcome.left},
                      {"seed", options.seed}};
    if (!outcome.note.empty()) doc["summary"]["note"] = outcome.note;
    return doc.dump(2) + "\n";
}

}  // namespace cli
