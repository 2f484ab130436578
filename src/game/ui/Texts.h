#pragma once

#include <string>
#include <string_view>

namespace engine {
class Node;
}  // namespace engine

namespace game {

// The screens' way to the translated texts: message key to text in the
// current locale of the game scene a node belongs to (its App's tables), or
// of its tree's packaged tables when the node is in no game scene (outside
// any tree, the key itself).
class Texts {
public:
    // The text of `key` (the key itself when no table has it).
    static std::string tr(const engine::Node* from, std::string_view key);
    // Gives every label and button under `root` that names a layout-text key
    // (Control::text_key) its text in the current locale. Run when the scene
    // has started up and after every change of language.
    static void apply_layout_texts(engine::Node& root);
    // Whether the current language is written right to left (Arabic).
    static bool right_to_left(const engine::Node* from);
};

}  // namespace game
