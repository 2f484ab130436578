#pragma once

#include <string>

#include "game/GameOptions.h"
#include "game/RaceRunner.h"

namespace cli {

// What the race command makes of a race it ran: the whole race as one JSON
// document (the game itself books the race into the history).
class RaceReport {
public:
    // {"race": the setup, "laps": [...], "ranking": [codes], "summary": {...}},
    // indented, with a newline at the end.
    static std::string json(const game::GameOptions& options,
                            const game::RaceRunner::Outcome& outcome);
    // Seconds as every line and the JSON give them: to the tenth ("17.6"),
    // to the hundredth. The JSON's numbers are read back from these texts,
    // so both forms always say the same.
    static std::string tenths(double seconds);
    static std::string hundredths(double seconds);
};

}  // namespace cli
