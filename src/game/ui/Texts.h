#pragma once

#include <string>
#include <string_view>

namespace engine {
class Node;
}  // namespace engine

namespace game {

// The screens' way to the translated texts: message key to text in the
// current locale of the game scene a node belongs to (its App's tables), or
// of the packaged tables when the node is in no game scene.
class Texts {
public:
    // The text of `key` (the key itself when no table has it).
    static std::string tr(const engine::Node* from, std::string_view key);
};

}  // namespace game
