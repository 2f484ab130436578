#pragma once

#include <functional>
#include <string>

namespace game {

// Where the game's diagnostic lines go: plain lines without levels, printed
// only by the advertising and games-service handlers. Standard output unless
// a sink is set (tests capture the lines that way).
class Console {
public:
    using Sink = std::function<void(const std::string&)>;

    static void print(const std::string& line);
    // Replaces the destination; an empty sink puts standard output back.
    static void set_sink(Sink sink);
};

}  // namespace game
