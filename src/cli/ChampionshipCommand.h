#pragma once

#include <string>
#include <vector>

namespace cli {

// `quandrel championship --races N [--tracks ID,ID,...] [--preset 0-7 |
// --marbles CODE,...] [--follow CODE] [--elim N] [--points P,P,...]
// [--lap-one-point] [--seed S] [--json]`: a whole season headless, each race
// run as `quandrel race` runs one (the same game objects, the between-laps
// buttons pressed), with a seed of its own drawn from the season's. Prints
// each race's top ten with the points earned, then the final standings
// (--json: one JSON document instead). --tracks names each race's track;
// without it the tracks are drawn from every packaged track, none again
// before each has run. The same seed prints the same season.
// Exit codes: 0 the season was run, 2 bad arguments, 3 a race stalled, 1
// the packaged presets cannot be read. --help prints the usage.
int run_championship(std::vector<std::string> args);
extern const char* const kChampionshipUsage;

}  // namespace cli
