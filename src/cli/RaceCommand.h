#pragma once

#include <string>
#include <vector>

namespace cli {

// `quandrel race [--track ID] [--preset 0-7 | --marbles CODE,CODE,...]
// [--follow CODE] [--elim N] [--seed N] [--replays N] [--data-dir DIR] [--json]
// [--window [--pause S] [--frames N] [--screenshot PNG] [--script FILE]]`:
// one whole race headless, printed lap by lap, then the final ranking and a
// summary line (--json: all of it as one JSON document instead). With
// --data-dir a race that reached its final ranking is added to that folder's
// race history (game::RaceHistory); without, nothing is kept. --marbles takes marble codes
// (countries and subdivisions, e.g. US-CA) and group words: "all" (every country) or a subdivision
// folder
// ("usa", "can", "eng"), so "all,usa" is every country and every US marble.
// With --window the same seeded race is shown at real speed, each
// between-laps screen for S seconds (2.5) before its button is pressed; the
// player may pause and resume it, drag the board, press the between-laps
// button the runner would press, or leave through the pause screen's menu
// button into the normal game. --script plays a pointer script on the
// window (see `quandrel play`); a failed step gives exit code 4.
// Exit code 0 at the final ranking or when the player left the race for the
// menu, 3 when the race stalled (or no window could be opened), 2 on bad
// arguments, options the content cannot race or an unusable --data-dir, 1
// when the window closed before the end, 4 when a script step failed.
// --help prints the usage, exit 0.
int run_race(std::vector<std::string> args);
// What `race --help` prints.
extern const char* const kRaceUsage;

}  // namespace cli
