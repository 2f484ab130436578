#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/math/Vec2.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {
class Resources;
}

namespace platform {

// A stretch of one line drawn with one font in one direction. Runs of a
// line come in visual order (left to right on screen); an RTL run holds its
// text in reading order and is shaped right to left.
struct TextRun {
    std::string text;  // UTF-8
    int font = 0;      // index into the chain
    bool rtl = false;
    const char* script = "Latn";  // ISO 15924 tag for shaping
};

// The staged fonts in fallback order (fonts/fonts.json): a glyph is drawn
// with the first font of the chain that has it, so one line may use several
// fonts. Splits lines into runs by glyph coverage and by direction (Arabic
// reads right to left, through the Unicode bidi algorithm of libfribidi),
// and opens each font once per pixel size.
class FontChain {
public:
    FontChain();
    ~FontChain();
    FontChain(const FontChain&) = delete;
    FontChain& operator=(const FontChain&) = delete;

    // Reads fonts/fonts.json through `resources`. `language` (the locale's
    // language part, "ja") picks the face of font collections. False when
    // the manifest or its first font cannot be read.
    bool load(const engine::Resources& resources, std::string_view language = {});
    bool loaded() const { return !entries_.empty(); }
    int font_count() const { return static_cast<int>(entries_.size()); }
    // The regular file name of chain entry i ("NotoSans-Regular.ttf").
    const std::string& file_name(int i) const {
        return entries_.at(static_cast<std::size_t>(i)).regular;
    }

    // Entry i opened at a pixel size; nullptr when it cannot be opened.
    TTF_Font* font(int index, int size_px, bool bold = false, int outline_px = 0);
    // The first font that has the glyph, -1 when none has it.
    int font_for(char32_t cp);

    // One line's runs, in visual order.
    std::vector<TextRun> runs(std::string_view utf8_line);
    // Size of one line at a pixel size: width of its runs, the chain's line height.
    engine::Vec2 measure(std::string_view utf8_line, int size_px);
    float line_height(int size_px);
    // Prepares a font for a run (direction and script) before sizing or drawing it.
    static void prepare(TTF_Font* font, const TextRun& run);

private:
    struct Entry {
        std::string regular, bold;
        std::string regular_path, bold_path;
        long face = 0;
    };
    bool has_glyph(int index, char32_t cp);

    std::vector<Entry> entries_;
    std::map<std::tuple<int, int, bool, int>, TTF_Font*> open_;
    std::unordered_map<char32_t, int> coverage_;
    std::map<std::pair<std::string, int>, float> widths_;  // measure cache
};

}  // namespace platform
