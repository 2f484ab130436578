#pragma once

#include <functional>
#include <string_view>

#include "engine/math/Vec2.h"

namespace engine {

// Measures a single line of text for layout and hit testing. Headless it
// estimates from the character count; the renderer installs its font's real
// measure so that link rects match what is drawn.
class TextMetrics {
public:
    // Width and height of one line at a font size, px.
    using Measure = std::function<Vec2(std::string_view text, int font_size)>;

    static Vec2 measure(std::string_view text, int font_size);
    // Height of one line at a font size, px.
    static float line_height(int font_size);
    // Replaces the measure; an empty function restores the estimate.
    static void set_measure(Measure m);
    // Counts the measures installed, so a layout cached under an older one
    // (other fonts) is set again.
    static unsigned generation();
    // The headless estimate: 0.5 x font size per character (UTF-8 code
    // point), 1.25 x font size per line.
    static Vec2 estimate(std::string_view text, int font_size);

private:
    static Measure& current();
    static unsigned& generation_counter();
};

}  // namespace engine
