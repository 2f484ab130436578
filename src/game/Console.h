#pragma once

#include <string>

namespace engine {
class Node;
}  // namespace engine

namespace game {

// Where the game's diagnostic lines go: plain lines without levels, printed
// only by the advertising and games-service handlers, to the console of the
// services the node's tree runs with (standard output unless the front end
// or a test set a sink).
class Console {
public:
    static void print(const engine::Node& from, const std::string& line);
};

}  // namespace game
