#pragma once

#include <string_view>

namespace engine {
class Localisation;
class Node;
}  // namespace engine

namespace game {

// The screens' translated layout texts and reading direction, from the game
// scene's message tables (a node's own texts: TakesGameContext::tr).
class Texts {
public:
    // Gives every label and button under `root` that names a layout-text key
    // (Control::text_key) its text in the current locale. Run when the scene
    // has started up and after every change of language.
    static void apply_layout_texts(engine::Node& root, const engine::Localisation& texts);
    // Whether the current language is written right to left (Arabic).
    static bool right_to_left(const engine::Localisation& texts);
};

}  // namespace game
