#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vec2.h"

namespace engine {

class TextMetrics;

// A text set inside a box: the font size it was shrunk to and the lines it
// was broken into. Labels and buttons set their texts through it, the
// renderer draws what it gives, and the screen tests check it, so a text
// that would not fit its control shrinks, then wraps, instead of spilling.
class TextLayout {
public:
    // The smallest size a text is shrunk to, px: still readable on a phone
    // showing the 1920 x 1080 view.
    static constexpr int kMinFontSize = 24;

    // Sets `text` (lines split at '\n') in a box of `box` px, starting at
    // `font_size` px. Without `autowrap` the text keeps its lines and
    // shrinks 1 px at a time down to kMinFontSize (or font_size when that is
    // smaller); only if that is not enough is it broken at the box's width,
    // again from font_size down, where the box has the height for more
    // lines. With `autowrap` it is broken at the box's width at every size
    // tried. When nothing fits, the smallest try is returned with fits false.
    static TextLayout fit(const TextMetrics& metrics, std::string_view text, Vec2 box,
                          int font_size, bool autowrap);

    // Breaks one line into pieces no wider than `width` px at a font size:
    // at spaces, after a hyphen inside a word, and between the characters of
    // scripts written without spaces (Chinese, Japanese) by the common CJK
    // rules: never before closing punctuation, small kana or a prolonged
    // sound mark, never after an opening bracket, and never so that the last
    // line holds one such character alone. A mark such as "?" stays with its
    // word even after a space. A piece that cannot be broken stays whole
    // (and wider than `width`).
    static std::vector<std::string> wrap(const TextMetrics& metrics, std::string_view line,
                                         float width, int font_size);

    int font_size = 0;  // px
    std::vector<std::string> lines;
    Vec2 size;          // the widest line's width and all lines' height, px
    bool fits = false;  // inside the box
};

}  // namespace engine
