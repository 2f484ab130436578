#pragma once

#include <string>
#include <string_view>

namespace engine {
class Label;
}  // namespace engine

namespace game {

// Text cut to fit a label's box: letters are dropped from the end, one at a
// time, and an ellipsis stands for them.
class FittedText {
public:
    // `text` as it fits `label` (the whole of it when it fits, or when not
    // even one letter and the ellipsis would).
    static std::string cut_to_fit(const engine::Label& label, const std::string& text);
};

}  // namespace game
