#pragma once

#include <string>
#include <vector>

namespace cli {

// `quandrel stats [--data-dir DIR] [--json]`: what the race history of a data
// folder (the player's own by default) says: the totals, every marble that
// raced (races, wins, podiums, best and mean place; most wins first), the ten
// marbles with the most wins and the followed marble's places in the last 50
// races. Text by default; --json prints one JSON document. It never changes
// a file. Exit code 0; 2 on bad arguments, a --data-dir that is not a
// readable folder or no data folder at all; 5 when the history file cannot
// be read (the reason on stderr). A folder with no history prints empty
// statistics; entries of the history that make no sense are left out, with
// a warning on stderr.
int run_stats(std::vector<std::string> args);
// What `stats --help` prints.
extern const char* const kStatsUsage;

}  // namespace cli
