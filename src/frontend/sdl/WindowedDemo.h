#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace frontend {

// The spinning drum in a window, rendered live: marbles with their round
// flags when the flag textures are there (coloured discs otherwise), the
// drum's walls, and a line with the step and frame rates.
struct WindowedDemoOptions {
    int marbles = 256;
    std::uint64_t seed = 1;
    // Content roots (the source assets, then the staged fonts).
    std::vector<std::filesystem::path> roots;
    // Stop after this many frames (0: when the window closes), saving the
    // last frame to `screenshot` when set.
    int frames = 0;
    std::string screenshot;
};

// Returns the process exit code; 3 when no window could be opened.
int run_windowed_demo(const WindowedDemoOptions& options);

}  // namespace frontend
