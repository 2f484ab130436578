#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/GameOptions.h"

namespace platform {
class PersistentFolder;
}  // namespace platform

namespace frontend {

class WindowedGame;

// How the page runs the game: the content roots of the preloaded files, the
// folder the browser keeps, and optionally a seeded race instead of the menu
// (for measuring a race's frame time in a browser).
struct BrowserGameOptions {
    std::vector<std::string> roots;
    std::string data_dir = "/data";
    std::optional<game::GameOptions> race;
    // Without a race: a fixed seed for the game's random sources.
    std::optional<std::uint64_t> seed;
};

// The game in a browser page. The browser drives the frames: start() hands
// frame() to emscripten's main loop (one call per animation frame) and
// returns to the browser. The first frames wait for the stored data folder;
// then the game opens at the page's size, its window following the page's.
// A frame after one that changed the data folder waits until the change is
// stored (the browser's storage is asynchronous).
// The page reads the frame times and aims at controls through the functions
// exported beside it (quandrel_frame_stats, quandrel_shown, quandrel_rect,
// quandrel_text).
class BrowserGame {
public:
    explicit BrowserGame(BrowserGameOptions options);
    ~BrowserGame();
    BrowserGame(const BrowserGame&) = delete;
    BrowserGame& operator=(const BrowserGame&) = delete;

    // Starts the browser's frame loop; never comes back (the browser owns
    // the stack from then on).
    [[noreturn]] void start();
    // One browser frame.
    void frame();

    // Held, the game runs no frame (the page covers it, asking to turn the
    // phone); a race is paused first, so that it comes back on its pause screen.
    void set_held(bool held);
    bool held() const { return held_; }

    // Null until the game is open.
    WindowedGame* game() const { return game_.get(); }

    // Work done in frames since the game opened: count and time, ms.
    std::uint64_t frames() const { return frames_; }
    double busy_ms() const { return busy_ms_; }
    double slowest_ms() const { return slowest_ms_; }

private:
    bool open();

    BrowserGameOptions options_;
    std::unique_ptr<platform::PersistentFolder> data_;
    std::unique_ptr<WindowedGame> game_;
    // The longest a frame waits for the data folder's store, ms.
    static constexpr double kMaxStoreWaitMs = 500;

    double last_ms_ = 0;               // the last frame's start, ms on the page's clock
    double store_wait_since_ms_ = -1;  // when frames began to wait for a store
    bool over_ = false;
    bool held_ = false;
    std::uint64_t frames_ = 0;
    double busy_ms_ = 0;
    double slowest_ms_ = 0;
};

}  // namespace frontend
