// Quandrel's entry point: picks the windowed game or a command-line mode.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "cli/ChampionshipCommand.h"
#include "cli/DemoCommand.h"
#include "cli/PlayCommand.h"
#include "cli/RaceCommand.h"
#include "cli/StatsCommand.h"
#include "frontend/sdl/ProcessClipMaker.h"
#include "frontend/sdl/WindowedDemo.h"
#include "frontend/sdl/WindowedGame.h"
#include "platform/DataDir.h"
#include "platform/VideosFolder.h"

namespace {

// Goes to stdout when help is asked for and to stderr after an unknown mode. The modes named here
// are matched by hand in main, so a new one needs an entry in both places.
constexpr const char* kUsage =
    "usage: quandrel [MODE] [OPTIONS]\n"
    "  (no mode)   the game in a window; without a display, the headless demo\n"
    "  demo        the spinning drum, headless: [--marbles N] [--seconds S] [--seed N]\n"
    "  demo --window [--marbles N] [--seed N]   the spinning drum in a window\n"
    "  race        one whole race, headless: [--track ID] [--preset 0-7 | --marbles CODE,...]\n"
    "              [--follow CODE] [--elim N] [--seed N] [--replays N] [--data-dir DIR]\n"
    "              [--json]; --window: the same race in a window at real speed\n"
    "              [--pause S] [--frames N] [--screenshot PNG] [--script FILE]\n"
    "  play        the game in a window: [--script FILE] [--data-dir DIR] [--frames N]\n"
    "              [--screenshot PNG] [--seed N]; the script's steps, one a line: wait N,\n"
    "              wait-shown PATH [N], wait-hidden PATH [N], click PATH, click-at X Y,\n"
    "              drag X1 Y1 X2 Y2 [N], back, shot FILE, expect-shown PATH,\n"
    "              expect-hidden PATH, quit (paths under the game scene, points in\n"
    "              the 1920 x 1080 view)\n"
    "  stats       the race history's statistics: [--data-dir DIR] [--json]\n"
    "  championship  a season of races, headless: --races N [--tracks ID,...]\n"
    "              [--preset 0-7 | --marbles CODE,...] [--seed S] [--json] (see --help)\n";

// Either variable is enough, and one set to an empty text counts as unset. This reads only the
// environment, so a window may still fail to open; main handles that case through the game's
// return code.
bool display_available() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> words(argv + 1, argv + argc);
    const std::string mode = words.empty() ? "" : words.front();
    // The mode is copied out before it is erased, leaving the command only its own options: "race
    // --seed 5" gives the mode "race" and the words "--seed" and "5".
    if (!words.empty()) words.erase(words.begin());

    if (mode == "--help" || mode == "-h" || mode == "help") {
        std::fputs(kUsage, stdout);
        return 0;
    }
    // Each command's return value becomes the process's exit status.
    if (mode == "demo") return cli::run_demo(std::move(words));
    if (mode == "race") return cli::run_race(std::move(words));
    if (mode == "play") return cli::run_play(std::move(words));
    if (mode == "stats") return cli::run_stats(std::move(words));
    if (mode == "championship") return cli::run_championship(std::move(words));
    if (mode.empty()) {
        // Checked before the options are built, so a machine without a display reaches the demo
        // even when it has no user data folder.
        if (!display_available()) {
            std::puts("No display found: running the headless demo.");
            return cli::run_demo({});
        }
        frontend::WindowedGameOptions options;
        options.network = true;
        options.roots = {QUANDREL_ASSETS_DIR, QUANDREL_STAGED_ASSETS_DIR};
        options.data_dir = platform::user_data_dir();
        // On Linux /proc/self/exe links to the running program, so its path does not depend on
        // argv[0] or the working directory.
        options.clip_maker = std::make_shared<frontend::ProcessClipMaker>(
            "/proc/self/exe", platform::VideosFolder::find());
        // An empty path means no data folder was found, and the game stops with status 2 before
        // any window is opened.
        if (options.data_dir.empty()) {
            std::fprintf(stderr, "quandrel: %s\n", platform::kNoUserDataDir);
            return 2;
        }
        const int rc = frontend::run_windowed_game(options).rc;
        // Code 3 is the one taken to mean that no window opened, and it leads to the headless
        // demo. Other codes, 0 included, are passed on as the exit status.
        if (rc != 3) return rc;
        std::puts("No window could be opened: running the headless demo.");
        return cli::run_demo({});
    }
    // The typed word is passed as an argument and not as the format, so a percent sign in it is
    // printed as it stands.
    std::fprintf(stderr, "quandrel: unknown mode '%s'\n%s", mode.c_str(), kUsage);
    return 2;
}
