#pragma once

#include <string>

#include "game/GameOptions.h"
#include "game/RaceHistory.h"
#include "game/RaceRunner.h"

namespace cli {

// What the race command makes of a race it ran: the history record of a race
// that reached its final ranking, and the whole race as one JSON document.
class RaceReport {
public:
    // The record the history books for the race (its end time now).
    static game::RaceHistory::Finished finished(const game::GameOptions& options,
                                                const game::RaceRunner::Outcome& outcome);
    // {"race": the setup, "laps": [...], "ranking": [codes], "summary": {...}},
    // indented, with a newline at the end.
    static std::string json(const game::GameOptions& options,
                            const game::RaceRunner::Outcome& outcome);
};

}  // namespace cli
