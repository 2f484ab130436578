#pragma once

#include <string>
#include <vector>

namespace cli {

// `quandrel championship --races N [--tracks ID,ID,...] [--preset 0-7 |
// --marbles CODE,...] [--follow CODE] [--elim N] [--points P,P,...]
// [--lap-one-point] [--seed S] [--data-dir DIR [--races-now K]] [--json]`:
// a whole season headless, each race
// run as `quandrel race` runs one (the same game objects, the between-laps
// buttons pressed), with a seed of its own drawn from the season's. Prints
// each race's top ten with the points earned, then the final standings
// (--json: one JSON document instead). --tracks names each race's track;
// without it the tracks are drawn from every packaged track, none again
// before each has run. The same seed prints the same season. With --data-dir
// the season is saved in that folder's championship.json after every race
// (the game shows its standings and runs what is left) and each race is
// booked in its history; --races-now K runs only the first K races.
// Exit codes: 0 the season was run, 2 bad arguments or an unusable
// --data-dir, 3 a race stalled, 1 the packaged presets cannot be read, 5
// the season or a race could not be saved. --help prints the usage.
int run_championship(std::vector<std::string> args);
extern const char* const kChampionshipUsage;

}  // namespace cli
