#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/locale/Utf8.h"
#include "engine/ui/TextMetrics.h"

namespace engine {
namespace {

// Some rounding slack, px: a text measured a hair wider than its box fits.
constexpr float kSlack = 0.5f;

// Characters of scripts written without spaces, between which a line may break.
bool breaks_anywhere(char32_t cp) {
    return (cp >= 0x3040 && cp <= 0x30FF) || (cp >= 0x3400 && cp <= 0x9FFF) ||
           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0x3000 && cp <= 0x303F) ||
           (cp >= 0xFF00 && cp <= 0xFFEF);
}

// What must not start a line, and what must not end one: the common CJK
// line-breaking rules (closing brackets and punctuation, small kana, the
// prolonged-sound and iteration marks) and their Latin counterparts.
bool closes(char32_t cp) {
    static constexpr char32_t kClosing[] = {
        U'、', U'。', U'，', U'．', U'」', U'』', U'）', U'〕', U'］', U'｝', U'〉', U'》', U'】',
        U'〙', U'〗', U'〟', U'’',  U'”',  U'｠', U'»',  U'！', U'？', U'‼',  U'⁇',  U'⁈',  U'⁉',
        U'：', U'；', U'ー', U'・', U'…',  U'‥',  U'〜', U'～', U'゠', U'‐',  U'–',  U'々', U'〻',
        U'ゝ', U'ゞ', U'ヽ', U'ヾ', U'ぁ', U'ぃ', U'ぅ', U'ぇ', U'ぉ', U'っ', U'ゃ', U'ゅ', U'ょ',
        U'ゎ', U'ゕ', U'ゖ', U'ァ', U'ィ', U'ゥ', U'ェ', U'ォ', U'ッ', U'ャ', U'ュ', U'ョ', U'ヮ',
        U'ヵ', U'ヶ', U')',  U']',  U'}',  U'.',  U',',  U'!',  U'?',  U':',  U';',  U'%'};
    return (cp >= 0x31F0 && cp <= 0x31FF) ||  // small katakana for Ainu
           std::find(std::begin(kClosing), std::end(kClosing), cp) != std::end(kClosing);
}
bool opens(char32_t cp) {
    static constexpr char32_t kOpening[] = {U'「', U'『', U'（', U'〔', U'［', U'｛', U'〈',
                                            U'《', U'【', U'〘', U'〖', U'〝', U'‘',  U'“',
                                            U'｟', U'«',  U'(',  U'[',  U'{'};
    return std::find(std::begin(kOpening), std::end(kOpening), cp) != std::end(kOpening);
}

// The line cut into the smallest pieces it may break between; a piece keeps
// the space that follows it, so joining pieces gives the line back.
std::vector<std::string_view> break_pieces(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t start = 0, i = 0;
    char32_t prev = 0;
    bool last_cjk_break = false;  // the last piece began between two CJK characters
    while (i < line.size()) {
        const std::size_t at = i;
        const char32_t cp = Utf8::next(line, i);
        const bool after_space = prev == U' ';
        // "Centrally-African": a hyphen between letters ends a piece too.
        const bool after_hyphen = prev == U'-' && cp != U' ' && at > start + 1;
        const bool cjk = prev && (breaks_anywhere(prev) || breaks_anywhere(cp)) && prev != U' ' &&
                         cp != U' ' && !closes(cp) && !opens(prev);
        // "Prêt ?" with a plain space: the mark stays with its word.
        if (at > start && (after_space ? cp != U' ' && !closes(cp) : cjk || after_hyphen)) {
            out.push_back(line.substr(start, at - start));
            start = at;
            last_cjk_break = cjk && !after_space;
        }
        prev = cp;
    }
    if (start < line.size()) out.push_back(line.substr(start));
    // A line of a script without spaces never ends on one character alone
    // (a lone kana, "か？"): its last character stays with the one before.
    if (out.size() >= 2 && last_cjk_break) {
        const std::string_view tail = out.back();
        out.pop_back();
        out.back() = line.substr(out.back().data() - line.data(), out.back().size() + tail.size());
    }
    return out;
}

std::string_view trim_right(std::string_view s) {
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

std::vector<std::string> split_lines(std::string_view text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i)
        if (i == text.size() || text[i] == '\n') {
            out.emplace_back(text.substr(start, i - start));
            start = i + 1;
        }
    return out;
}

TextLayout set(const TextMetrics& metrics, std::vector<std::string> lines, Vec2 box, int size) {
    TextLayout out;
    out.font_size = size;
    for (const auto& l : lines) out.size.x = std::max(out.size.x, metrics.measure(l, size).x);
    out.size.y = metrics.line_height(size) * static_cast<float>(lines.size());
    out.lines = std::move(lines);
    out.fits = out.size.x <= box.x + kSlack && out.size.y <= box.y + kSlack;
    return out;
}

std::vector<std::string> wrapped(const TextMetrics& metrics, const std::vector<std::string>& lines,
                                 float width, int size) {
    std::vector<std::string> out;
    for (const auto& l : lines)
        for (auto& piece : TextLayout::wrap(metrics, l, width, size))
            out.push_back(std::move(piece));
    return out;
}

}  // namespace

std::vector<std::string> TextLayout::wrap(const TextMetrics& metrics, std::string_view line,
                                          float width, int font_size) {
    std::vector<std::string> out;
    std::string cur;
    for (std::string_view piece : break_pieces(line)) {
        const std::string trial = cur + std::string(piece);
        if (!cur.empty() && metrics.measure(trim_right(trial), font_size).x > width + kSlack) {
            out.emplace_back(trim_right(cur));
            cur = std::string(piece);
        } else {
            cur = trial;
        }
    }
    out.emplace_back(trim_right(cur));
    return out;
}

TextLayout TextLayout::fit(const TextMetrics& metrics, std::string_view text, Vec2 box,
                           int font_size, bool autowrap) {
    const std::vector<std::string> lines = split_lines(text);
    const int smallest = std::min(font_size, kMinFontSize);
    if (!autowrap)
        for (int size = font_size; size >= smallest; --size)
            if (TextLayout t = set(metrics, lines, box, size); t.fits) return t;
    TextLayout last;
    for (int size = font_size; size >= smallest; --size) {
        last = set(metrics, wrapped(metrics, lines, box.x, size), box, size);
        if (last.fits) return last;
    }
    return last;
}

}  // namespace engine
