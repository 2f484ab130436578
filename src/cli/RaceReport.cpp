/*
 * Turns a race's options and outcome into one indented JSON text, with the lap list, the ranking
 * and a summary built in that order. Times are first formatted to a fixed number of digits and
 * then parsed back, so the document carries the rounded value and not the raw one. Some absent
 * facts are written as null, while others are left out of the summary.
 */
#include "cli/RaceReport.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

namespace cli {
namespace {

// Takes the highest lap number, not the number of entries, so a lap listed twice counts once.
// Without any laps the result is 0.
int laps_run(const game::RaceRunner::Outcome& outcome) {
    int laps = 0;
    for (const auto& lap : outcome.laps) laps = std::max(laps, lap.lap);
    return laps;
}

// The number a text of RaceReport::tenths or hundredths says.
double number(const std::string& text) {
    // strtod reads with the same C locale that snprintf wrote with, so the decimal separator
    // matches: 17.64 becomes "17.6" and then 17.6.
    return std::strtod(text.c_str(), nullptr);
}

std::string fixed(double value, int digits) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", digits, value);
    return text;
}

}  // namespace

std::string RaceReport::json(const game::GameOptions& options,
                             const game::RaceRunner::Outcome& outcome) {
    using nlohmann::ordered_json;
    // The ordered variant keeps keys in the order they are inserted; plain nlohmann::json would
    // sort them.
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
                        {"sim_s", number(tenths(lap.sim_seconds))},
                        {"replayed", lap.replayed},
                        {"longest_wait_s", number(tenths(lap.longest_wait))},
                        {"rescued", lap.rescued}});
    doc["laps"] = std::move(laps);
    doc["ranking"] = outcome.ranking;
    doc["summary"] = {{"laps", laps_run(outcome)},
                      {"marbles", options.participants.size()},
                      {"sim_s", number(tenths(outcome.sim_seconds))},
                      {"wall_s", number(hundredths(outcome.wall_seconds))},
                      {"stalled", outcome.stalled},
                      {"completed", outcome.completed},
                      {"left", outcome.left},
                      {"seed", options.seed}};
    // From here on a key exists only when it has something to report, so a missing "booked" means
    // that no booking failure was noted.
    if (!outcome.note.empty()) doc["summary"]["note"] = outcome.note;
    if (outcome.booking_failed) doc["summary"]["booked"] = false;
    if (outcome.replays_refused > 0) doc["summary"]["replays_refused"] = outcome.replays_refused;
    if (!outcome.diagnostics.empty()) doc["summary"]["diagnostics"] = outcome.diagnostics;
    return doc.dump(2) + "\n";
}

std::string RaceReport::tenths(double seconds) {
    return fixed(seconds, 1);
}

std::string RaceReport::hundredths(double seconds) {
    return fixed(seconds, 2);
}

}  // namespace cli
