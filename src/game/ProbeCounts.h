#pragma once

namespace game {

// How many connectivity probes this game started and how many were answered
// with 200; kept with the saved race so that a continued race does not
// count again.
struct ProbeCounts {
    int started = 0;
    int answered = 0;
};

}  // namespace game
