// How a text is set in a box, with the headless measure (0.5 x the font size
// per character, 1.25 x per line): it shrinks before it wraps, wraps at
// spaces, hyphens and between CJK characters, and says when nothing fits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Label.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextMetrics.h"

namespace {

using engine::TextLayout;
using Lines = std::vector<std::string>;

TEST(TextLayout, ShrinksOneLineBeforeItWraps) {
    struct Case {
        const char* text;
        engine::Vec2 box;
        int size;
        bool autowrap;
        int want_size;
        Lines want_lines;
        bool fits;
    };
    const Case cases[] = {
        // 10 characters at 40 px are 200 px wide: they fit as they are.
        {"Final laps", {200, 50}, 40, false, 40, {"Final laps"}, true},
        // 18 characters in 300 px: shrunk to 33 px (297 px), still one line.
        {"Ostatnie okrazenie", {300, 50}, 40, false, 33, {"Ostatnie okrazenie"}, true},
        // Too wide even at 24 px (216 px > 200): wrapped at 40 px, the box
        // having room for two lines.
        {"Ostatnie okrazenie", {200, 100}, 40, false, 40, {"Ostatnie", "okrazenie"}, true},
        // An autowrap label wraps first and keeps its size.
        {"Ostatnie okrazenie", {300, 100}, 40, true, 40, {"Ostatnie", "okrazenie"}, true},
        // Nothing fits a box too small for any try: the smallest is given.
        {"Ostatnie okrazenie", {100, 20}, 40, false, 24, {"Ostatnie", "okrazenie"}, false},
        // A font already below the minimum is never shrunk.
        {"abcdefghij", {50, 50}, 20, false, 20, {"abcdefghij"}, false},
    };
    for (const Case& c : cases) {
        const TextLayout t =
            TextLayout::fit(engine::TextMetrics::estimating(), c.text, c.box, c.size, c.autowrap);
        EXPECT_EQ(t.font_size, c.want_size) << c.text << " in " << c.box.x << "x" << c.box.y;
        EXPECT_EQ(t.lines, c.want_lines) << c.text << " in " << c.box.x << "x" << c.box.y;
        EXPECT_EQ(t.fits, c.fits) << c.text << " in " << c.box.x << "x" << c.box.y;
    }
}

TEST(TextLayout, BreaksAtSpacesHyphensAndBetweenCjkCharacters) {
    struct Case {
        const char* line;
        float width;  // 10 px per character at 20 px
        Lines want;
    };
    const Case cases[] = {
        {"one two three", 70, {"one two", "three"}},
        {"Central-African Republic", 100, {"Central-", "African", "Republic"}},
        // A word wider than the line stays whole.
        {"Schleswig-Holstein", 50, {"Schleswig-", "Holstein"}},
        {"", 50, {""}},
        // Japanese has no spaces: no line starts with the prolonged-sound
        // mark or the full stop, and the last line is never one kana alone.
        {"ビー玉を選ぼう。", 30, {"ビー玉", "を選", "ぼう。"}},
        // Nor "か？" alone, nor a small kana or a closing bracket first.
        {"解放しますか？", 50, {"解放しま", "すか？"}},
        {"ちょっと待って", 20, {"ちょっ", "と", "待って"}},
        {"「はい」です", 40, {"「はい」", "です"}},
        // French puts a space before "?": the mark stays with its word.
        {"Débloquer ce circuit ?", 100, {"Débloquer", "ce", "circuit ?"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextLayout::wrap(engine::TextMetrics::estimating(), c.line, c.width, 20), c.want)
            << c.line;
}

TEST(TextLayout, LabelsSetTheirTextAgainWhenItChanges) {
    engine::Label label;
    label.set_size({200, 80});
    label.set_font_size(40);
    label.set_text("Lap 1");
    EXPECT_EQ(label.text_layout().font_size, 40);
    // Too wide for one line at 24 px (276 px): two lines at 30 px, 75 px high.
    label.set_text("A much longer lap title");
    EXPECT_EQ(label.text_layout().font_size, 30);
    EXPECT_EQ(label.text_layout().lines.size(), 2u);
    EXPECT_TRUE(label.text_layout().fits);
}

}  // namespace
