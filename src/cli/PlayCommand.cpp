/*
 * Plays the game in a window, with or without a script of gestures. The arguments become the
 * window's options, the script is parsed before a window exists, and the opened game is then
 * handed to a loop that gives the script a turn before each frame. The outcome of that script
 * decides the exit code. Reading a script and playing an opened game are separate functions
 * because the race command uses them too.
 */
#include "cli/PlayCommand.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "cli/Args.h"
#include "frontend/sdl/PointerScript.h"
#include "frontend/sdl/WindowedGame.h"
#include "platform/DataDir.h"
#include "platform/sdl/SdlWindow.h"

namespace cli {

const char* const kPlayUsage =
    "usage: quandrel play [--script FILE] [--seed N] [--data-dir DIR] [--frames N]\n"
    "                     [--screenshot PNG] [--width PX --height PX]\n"
    "The game in a window. A script's steps, one a line: wait N, wait-shown PATH [N],\n"
    "wait-hidden PATH [N], click PATH, click-at X Y, drag X1 Y1 X2 Y2 [N], back,\n"
    "shot FILE, expect-shown PATH, expect-hidden PATH, quit (paths under the game\n"
    "scene, points in the 1920 x 1080 view).\n"
    "Exit codes: 0 done, 2 bad arguments or script, 3 no window, 4 a script step failed.\n";

// The mode is only the command's name in the messages. An unreadable file and a parse error both
// end as nullopt, already reported, so a caller needs only to return its exit code.
std::optional<frontend::PointerScript> read_pointer_script(const std::string& path,
                                                           const char* mode) {
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "quandrel %s: cannot read the script '%s'\n", mode, path.c_str());
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    auto script = frontend::PointerScript::parse(text.str(), &error);
    if (!script) std::fprintf(stderr, "quandrel %s: %s: %s\n", mode, path.c_str(), error.c_str());
    return script;
}

// The game must already be open. The script is borrowed, not owned: the hook below keeps the bare
// pointer for the whole loop, so the script has to outlive this call.
int play_windowed(frontend::WindowedGame& game, frontend::PointerScript* script, const char* mode) {
    // A failed step ends the game: the script's outcome is known, and nobody
    // may be there to close the window.
    if (script)
        game.set_before_frame([script, &game] {
            script->before_frame(game);
            if (script->failed()) game.window().request_quit();
        });
    game.run();
    // The hook holds the script's pointer and a reference to the game, so it is removed once the
    // loop is over and cannot outlast them.
    game.set_before_frame({});
    if (!script) return 0;
    // The script hears of the end before its outcome is read, so the checks below see its final
    // state.
    script->game_ended();
    if (script->failed()) {
        std::fprintf(stderr, "quandrel %s: script: %s\n", mode, script->failure().c_str());
        return 4;
    }
    // A script cut short by the end of the game earns only a warning; the exit code stays 0 as
    // long as no step failed.
    if (!script->finished())
        std::fprintf(stderr, "quandrel %s: the game ended before the script\n", mode);
    return 0;
}

int run_play(std::vector<std::string> words) {
    Args args(std::move(words));
    // Help comes before the error check, so it is printed even when other arguments are bad.
    if (args.take_flag("--help")) {
        std::fputs(kPlayUsage, stdout);
        return 0;
    }
    const auto script_path = args.take("--script");
    const auto data_dir = args.take("--data-dir");
    const auto frames = args.take_int("--frames", 1, 100000000);
    const auto screenshot = args.take("--screenshot");
    const auto seed = args.take_u64("--seed");
    const auto width = args.take_int("--width", 320, 7680);
    const auto height = args.take_int("--height", 180, 4320);
    if (const auto error = args.error(); !error.empty()) {
        std::fprintf(stderr, "quandrel play: %s\n", error.c_str());
        return 2;
    }
    std::optional<frontend::PointerScript> script;
    // A bad script is refused before the data folder is prepared.
    if (script_path) {
        script = read_pointer_script(*script_path, "play");
        if (!script) return 2;
    }
    frontend::WindowedGameOptions options;
    options.roots = {QUANDREL_ASSETS_DIR, QUANDREL_STAGED_ASSETS_DIR};
    // A folder that was given must be usable, or the command ends with 2. Without one the user's
    // own folder is taken, where an empty path means that none was found.
    if (data_dir) {
        if (const std::string problem = platform::prepare_data_dir(*data_dir); !problem.empty()) {
            std::fprintf(stderr, "quandrel play: %s\n", problem.c_str());
            return 2;
        }
        options.data_dir = *data_dir;
    } else {
        options.data_dir = platform::user_data_dir();
        if (options.data_dir.empty()) {
            std::fprintf(stderr, "quandrel play: %s\n", platform::kNoUserDataDir);
            return 2;
        }
    }
    // The argument's range starts at 1, so a 0 here can only mean that --frames was not given.
    options.frames = static_cast<int>(frames.value_or(0));
    options.screenshot = screenshot.value_or("");
    // Handed on still optional: unlike the race command, no seed is drawn here.
    options.seed = seed;
    options.width = static_cast<int>(width.value_or(options.width));
    options.height = static_cast<int>(height.value_or(options.height));
    options.network = true;
    frontend::WindowedGame game(options);
    // When opening fails the loop is never entered, and the game's result already holds the exit
    // code.
    if (!game.open()) return game.result().rc;
    return play_windowed(game, script ? &*script : nullptr, "play");
}

}  // namespace cli
