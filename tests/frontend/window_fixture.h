// The window the front-end tests open: half the view's size (the letterbox
// halves every point), without sound or vsync, its user data in a scratch
// folder emptied first; on the dummy video driver when there is no display.
#pragma once

#include <cstdlib>
#include <filesystem>

#include "frontend/sdl/WindowedGame.h"

namespace window_test {

inline frontend::WindowedGameOptions quiet_window(const std::filesystem::path& data_dir) {
    if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", 0);
    std::filesystem::remove_all(data_dir);
    std::filesystem::create_directories(data_dir);
    frontend::WindowedGameOptions o;
    o.roots = {QUANDREL_ASSETS_DIR, QUANDREL_STAGED_ASSETS_DIR};
    o.data_dir = data_dir;
    o.width = 960;
    o.height = 540;
    o.sound = false;
    o.vsync = false;
    return o;
}

}  // namespace window_test
