#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/GameOptions.h"
#include "game/RaceRunner.h"

namespace platform {

// How to run the game in a window: the game scene as a player sees it, or
// (with `race`) one seeded race played by the same runner as the headless
// race command, at real speed.
struct WindowedGameOptions {
    // Content roots (the source assets, then the staged fonts).
    std::vector<std::filesystem::path> roots;
    // The per-user data folder; empty leaves the resources' folder as it is.
    std::filesystem::path data_dir;
    // Set: play this race instead of waiting for the player.
    std::optional<game::GameOptions> race;
    // Real time the between-laps screen stays up before the runner presses
    // its button, s (the final ranking stays twice as long).
    double lap_pause = 2.5;
    // Stop after this many frames (0: when the window closes or the race is
    // over), saving the last frame to `screenshot` when set.
    int frames = 0;
    std::string screenshot;
    int width = 1280;  // window size, px
    int height = 720;
    bool fullscreen = false;
    // Hears of every lap the race runner saw end.
    std::function<void(const game::RaceRunner::Lap&)> on_lap;
};

// What a windowed run ended with. rc 3: no window could be opened; 2: the
// race options do not fit the content (see outcome.note).
struct WindowedGameResult {
    int rc = 0;
    game::RaceRunner::Outcome outcome;  // the race, when one was run
};

// Opens the window and runs the game scene in it until the window closes,
// the device back button is pressed twice within two seconds (once in a
// race), or the race is over.
WindowedGameResult run_windowed_game(const WindowedGameOptions& options);

}  // namespace platform
