#pragma once

#include <optional>
#include <string>
#include <vector>

namespace frontend {
class PointerScript;
class WindowedGame;
}  // namespace frontend

namespace cli {

// `quandrel play [--script FILE] [--data-dir DIR] [--frames N] [--screenshot PNG]`:
// the game in a window, as with no mode, and when a script is given its
// gestures and checks are played from the first frame (see
// frontend::PointerScript for the steps). The game goes on after the
// script unless the script quits; a failed step ends it. Exit code 0; 4
// when a step of the script failed (the reason on stderr); 2 on bad
// arguments, an unusable --data-dir or a script that does not parse; 3 when
// no window could be opened.
int run_play(std::vector<std::string> args);
// What `play --help` prints.
extern const char* const kPlayUsage;

// Reads and parses a script file; nullopt with the reason on stderr.
std::optional<frontend::PointerScript> read_pointer_script(const std::string& path,
                                                           const char* mode);

// Runs an opened windowed game to its end, playing `script` (may be null)
// from its first frame; a step that fails ends the game. Returns 4 when a
// step of the script failed, else 0.
int play_windowed(frontend::WindowedGame& game, frontend::PointerScript* script, const char* mode);

}  // namespace cli
