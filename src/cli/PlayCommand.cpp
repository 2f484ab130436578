#include "cli/PlayCommand.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/Args.h"
#include "platform/DataDir.h"
#include "platform/HttpBackend.h"
#include "platform/sdl/PointerScript.h"
#include "platform/sdl/WindowedGame.h"

namespace cli {

std::optional<platform::PointerScript> read_pointer_script(const std::string& path,
                                                           const char* mode) {
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "quandrel %s: cannot read the script '%s'\n", mode, path.c_str());
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    auto script = platform::PointerScript::parse(text.str(), &error);
    if (!script) std::fprintf(stderr, "quandrel %s: %s: %s\n", mode, path.c_str(), error.c_str());
    return script;
}

int play_windowed(platform::WindowedGame& game, platform::PointerScript* script, const char* mode) {
    if (script) game.set_before_frame([script, &game] { script->before_frame(game); });
    game.run();
    game.set_before_frame({});
    if (!script) return 0;
    if (script->failed()) {
        std::fprintf(stderr, "quandrel %s: script: %s\n", mode, script->failure().c_str());
        return 4;
    }
    if (!script->finished())
        std::fprintf(stderr, "quandrel %s: the game ended before the script\n", mode);
    return 0;
}

int run_play(std::vector<std::string> words) {
    Args args(std::move(words));
    const auto script_path = args.take("--script");
    const auto data_dir = args.take("--data-dir");
    const auto frames = args.take_int("--frames", 1, 100000000);
    const auto screenshot = args.take("--screenshot");
    const auto seed = args.take_u64("--seed");
    if (const auto error = args.error(); !error.empty()) {
        std::fprintf(stderr, "quandrel play: %s\n", error.c_str());
        return 2;
    }
    std::optional<platform::PointerScript> script;
    if (script_path) {
        script = read_pointer_script(*script_path, "play");
        if (!script) return 2;
    }
    platform::WindowedGameOptions options;
    options.roots = {QUANDREL_ASSETS_DIR, QUANDREL_STAGED_ASSETS_DIR};
    if (data_dir) {
        std::error_code ec;
        std::filesystem::create_directories(*data_dir, ec);
        if (!std::filesystem::is_directory(*data_dir)) {
            std::fprintf(stderr, "quandrel play: --data-dir '%s' is not a folder\n",
                         data_dir->c_str());
            return 2;
        }
        options.data_dir = *data_dir;
    } else {
        options.data_dir = platform::user_data_dir();
    }
    options.frames = static_cast<int>(frames.value_or(0));
    options.screenshot = screenshot.value_or("");
    options.seed = seed;
    platform::install_http_client();
    platform::WindowedGame game(options);
    if (!game.open()) return game.result().rc;
    return play_windowed(game, script ? &*script : nullptr, "play");
}

}  // namespace cli
