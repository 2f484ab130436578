#pragma once

#include <string>

namespace engine {

// One piece of keyboard input for the text field that has the keyboard:
// typed text (UTF-8, from the platform's text input, so that accents and
// input methods arrive composed), or one of the editing keys.
struct TextEvent {
    enum class Type { Text, Backspace, Enter, Left, Right, Home, End };

    Type type = Type::Text;
    std::string text;  // Type::Text only

    static TextEvent typed(std::string utf8) { return {Type::Text, std::move(utf8)}; }
    static TextEvent key(Type type) { return {type, {}}; }
};

}  // namespace engine
