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
                        {"replayed", lap.replayed},
                        {"longest_wait_s", tenths(lap.longest_wait)},
                        {"rescued", lap.rescued}});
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
    if (!outcome.diagnostics.empty()) doc["summary"]["diagnostics"] = outcome.diagnostics;
    return doc.dump(2) + "\n";
}

}  // namespace cli
