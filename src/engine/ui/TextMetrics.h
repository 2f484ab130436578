#pragma once

#include <functional>
#include <string_view>

#include "engine/math/Vec2.h"

namespace engine {

// Measures a single line of text for layout and hit testing. A game's
// services own one; headless it estimates from the character count, and a
// renderer installs its font's real measure while it lives, so that layouts
// and link rects match what is drawn.
class TextMetrics {
public:
    // Width and height of one line at a font size, px.
    using Measure = std::function<Vec2(std::string_view text, int font_size)>;

    Vec2 measure(std::string_view text, int font_size) const;
    // Height of one line at a font size, px.
    float line_height(int font_size) const;
    // Replaces the measure; an empty function restores the estimate.
    void set_measure(Measure m);
    // Counts the measures installed, so a layout cached under an older one
    // (other fonts) is set again.
    unsigned generation() const { return generation_; }

    // The headless estimate: 0.5 x font size per character (UTF-8 code
    // point), 1.25 x font size per line.
    static Vec2 estimate(std::string_view text, int font_size);
    // Metrics that only ever estimate, for controls outside a game's tree.
    static const TextMetrics& estimating();

private:
    Measure measure_;
    unsigned generation_ = 0;
};

}  // namespace engine
