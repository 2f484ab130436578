/*
 * Splits a line of text into runs that each use one font, one direction and one script, and
 * measures lines by adding up their runs. load() builds the fallback chain, and font() then opens
 * its entries on demand and keeps the handles in a map that this class owns. runs() picks fonts
 * through font_for(), which remembers its answer for each code point, and measure() sizes the runs
 * with those shared handles. Coverage, widths and handles all depend on the loaded chain, so
 * load() drops them together, and a TTF_Font pointer obtained before a load() must not be used
 * after it.
 */
#include "platform/sdl/FontChain.h"

#include <algorithm>

#include <SDL_ttf.h>
#include <fribidi.h>
#include <nlohmann/json.hpp>

#include "engine/locale/Utf8.h"
#include "engine/resources/Resources.h"

namespace platform {

namespace {

// Characters shared by every script: they stay in the run around them when
// its font has them, so "Tokyo 東京, 2" does not break at every space.
bool is_common(char32_t cp) {
    // In ASCII only the letters tie a character to a script; digits, spaces and punctuation are
    // common.
    if (cp < 0x80) return !((cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z'));
    return (cp >= 0x80 && cp <= 0xBF) || cp == 0xD7 || cp == 0xF7 ||
           (cp >= 0x2000 && cp <= 0x206F) || (cp >= 0x20A0 && cp <= 0x20CF) ||
           (cp >= 0x2100 && cp <= 0x2BFF) || (cp >= 0x3000 && cp <= 0x303F) ||
           (cp >= 0xFF01 && cp <= 0xFF20) || cp == 0x060C || cp == 0x061B || cp == 0x061F;
}

// Only decides whether the bidi pass is worth running, so it may say yes too often: it takes in
// whole blocks and the invisible direction controls as well as letters. A range left out here
// would keep its text at level 0, left to right.
bool may_be_rtl(char32_t cp) {
    return (cp >= 0x0590 && cp <= 0x08FF) || (cp >= 0xFB1D && cp <= 0xFDFF) ||
           (cp >= 0xFE70 && cp <= 0xFEFF) || (cp >= 0x10800 && cp <= 0x10FFF) ||
           (cp >= 0x1E800 && cp <= 0x1EFFF) || (cp >= 0x202A && cp <= 0x202E) ||
           (cp >= 0x2066 && cp <= 0x2069) || cp == 0x200F;
}

// The shaping script of a code point; nullptr for common characters.
const char* script_of(char32_t cp) {
    // Tested first, so the Arabic comma U+060C gives nullptr although it lies in the Arab range
    // below, and does not split a run.
    if (is_common(cp)) return nullptr;
    if (cp >= 0x0370 && cp <= 0x03FF) return "Grek";
    if (cp >= 0x0400 && cp <= 0x052F) return "Cyrl";
    if (cp >= 0x0590 && cp <= 0x05FF) return "Hebr";
    if ((cp >= 0x0600 && cp <= 0x08FF) || (cp >= 0xFB50 && cp <= 0xFEFF)) return "Arab";
    if (cp >= 0x0900 && cp <= 0x097F) return "Deva";
    if (cp >= 0x3040 && cp <= 0x309F) return "Hira";
    if (cp >= 0x30A0 && cp <= 0x30FF) return "Kana";
    if ((cp >= 0x1100 && cp <= 0x11FF) || (cp >= 0xAC00 && cp <= 0xD7AF)) return "Hang";
    if ((cp >= 0x2E80 && cp <= 0x2FFF) || (cp >= 0x3400 && cp <= 0x9FFF) ||
        (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0x20000 && cp <= 0x3FFFF))
        return "Hani";
    // Whatever no range above claims is shaped as Latin.
    return "Latn";
}

constexpr int kCoverageSize = 16;  // px; coverage does not depend on size

}  // namespace

FontChain::FontChain() {
    if (!TTF_WasInit()) TTF_Init();
}

FontChain::~FontChain() {
    for (auto& [key, f] : open_)
        if (f) TTF_CloseFont(f);
}

bool FontChain::load(const engine::Resources& resources, std::string_view language) {
    for (auto& [key, f] : open_)
        if (f) TTF_CloseFont(f);
    // The coverage cache holds indexes into entries_ and the width cache holds sizes from the old
    // fonts, so neither may outlive the entries.
    open_.clear();
    coverage_.clear();
    widths_.clear();
    entries_.clear();
    const auto text = resources.read_text("fonts/fonts.json");
    if (!text) return false;
    // With exceptions off, malformed JSON gives a discarded value, which fails the is_object()
    // test instead of throwing.
    const auto j = nlohmann::json::parse(*text, nullptr, false);
    if (!j.is_object() || !j.contains("fonts") || !j["fonts"].is_array()) return false;
    for (const auto& f : j["fonts"]) {
        if (!f.is_object() || !f.contains("regular") || !f["regular"].is_string()) continue;
        Entry e;
        e.regular = f["regular"].get<std::string>();
        e.bold = f.value("bold", e.regular);
        e.regular_path = resources.absolute("fonts/" + e.regular);
        e.bold_path = resources.absolute("fonts/" + e.bold);
        if (e.bold_path.empty()) e.bold_path = e.regular_path;
        // Skipped entries take no place in the chain, so a font's index can be lower than its
        // position in the manifest.
        if (e.regular_path.empty()) continue;
        e.face = f.value("face", 0L);
        // A collection file holds several faces. With "faces": {"ja": 1} and language "ja" the
        // face becomes 1; a language that is not listed keeps "face", or 0.
        if (!language.empty() && f.contains("faces") && f["faces"].is_object()) {
            const auto faces = f["faces"];
            if (auto it = faces.find(std::string(language)); it != faces.end() && it->is_number())
                e.face = it->get<long>();
        }
        entries_.push_back(std::move(e));
    }
    return !entries_.empty() && font(0, kCoverageSize) != nullptr;
}

TTF_Font* FontChain::font(int index, int size_px, bool bold, int outline_px) {
    if (index < 0 || index >= font_count()) return nullptr;
    // Clamped before the key is made, so sizes 600 and 512 share one open font.
    size_px = std::clamp(size_px, 1, 512);
    const auto key = std::make_tuple(index, size_px, bold, outline_px);
    if (auto it = open_.find(key); it != open_.end()) return it->second;
    const Entry& e = entries_[static_cast<std::size_t>(index)];
    TTF_Font* f =
        TTF_OpenFontIndex(bold ? e.bold_path.c_str() : e.regular_path.c_str(), size_px, e.face);
    if (f) {
        TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
        // The outline is a setting of the font handle. It is part of the key, so the plain font of
        // the same size stays without one.
        if (outline_px > 0) TTF_SetFontOutline(f, outline_px);
    }
    // A failed open is stored too, as nullptr, so the file is not tried again on each call.
    open_[key] = f;
    return f;
}

// A font that cannot be opened counts as lacking the glyph, which lets the search move on to the
// next one.
bool FontChain::has_glyph(int index, char32_t cp) {
    TTF_Font* f = font(index, kCoverageSize);
    return f && TTF_GlyphIsProvided32(f, static_cast<Uint32>(cp));
}

int FontChain::font_for(char32_t cp) {
    if (auto it = coverage_.find(cp); it != coverage_.end()) return it->second;
    int found = -1;
    for (int i = 0; i < font_count(); ++i)
        if (has_glyph(i, cp)) {
            found = i;
            break;
        }
    // A miss is remembered as -1 as well, so an unsupported character searches the chain only once
    // per load().
    coverage_.emplace(cp, found);
    return found;
}

std::vector<TextRun> FontChain::runs(std::string_view utf8_line) {
    const std::u32string cps = engine::Utf8::decode(utf8_line);
    std::vector<TextRun> out;
    if (cps.empty()) return out;
    const auto n = static_cast<FriBidiStrIndex>(cps.size());

    // Embedding levels: all 0 unless something could read right to left.
    std::vector<FriBidiLevel> levels(cps.size(), 0);
    if (std::any_of(cps.begin(), cps.end(), may_be_rtl)) {
        std::vector<FriBidiCharType> types(cps.size());
        std::vector<FriBidiBracketType> brackets(cps.size());
        const auto* chars = reinterpret_cast<const FriBidiChar*>(cps.data());
        fribidi_get_bidi_types(chars, n, types.data());
        fribidi_get_bracket_types(chars, n, types.data(), brackets.data());
        // A neutral base lets the first strongly directional character set the paragraph's
        // direction. If the level computation fails it returns 0, and the line falls back to left
        // to right throughout.
        FriBidiParType base = FRIBIDI_PAR_ON;
        if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &base,
                                                 levels.data()))
            std::fill(levels.begin(), levels.end(), 0);
    }

    // Logical runs: a new run where the font, the level or the script changes.
    int cur_font = -1;
    const char* run_script = nullptr;  // first script of the run's letters
    FriBidiLevel cur_level = 0;
    std::vector<FriBidiLevel> run_levels;
    for (std::size_t i = 0; i < cps.size(); ++i) {
        const char32_t cp = cps[i];
        int f;
        // With Latin in font 0 and Han in font 1, "Tokyo 東京, 2" gives two runs, "Tokyo " and "東京,
        // 2", provided font 1 also has the comma, space and digit.
        if (cur_font >= 0 && levels[i] == cur_level && is_common(cp) && has_glyph(cur_font, cp))
            f = cur_font;
        else
            f = font_for(cp);
        if (f < 0) f = cur_font >= 0 ? cur_font : 0;  // no font has it: a missing-glyph box
        // A script change splits a run even within one font: "東京タワー" becomes a Hani run and a Kana
        // run. Common characters have no script and never cause this split.
        const char* script = script_of(cp);
        const bool script_change =
            script && run_script && std::string_view(script) != std::string_view(run_script);
        if (out.empty() || f != cur_font || levels[i] != cur_level || script_change) {
            out.push_back({});
            out.back().font = f;
            // In the bidi algorithm odd levels read right to left and even ones left to right.
            out.back().rtl = (levels[i] & 1) != 0;
            run_levels.push_back(levels[i]);
            cur_font = f;
            cur_level = levels[i];
            run_script = nullptr;
        }
        // The first letter names the script of the whole run, so "2 мая" in one font is a single
        // Cyrl run although it opens with a digit. A run without letters keeps the default "Latn".
        if (script && !run_script) {
            run_script = script;
            out.back().script = script;
        }
        engine::Utf8::append(out.back().text, cp);
    }

    // Visual order (rule L2): from the highest level down to the lowest odd
    // one, reverse every stretch of runs at that level or above.
    if (!run_levels.empty()) {
        // 1000 is above any bidi level, so a line without odd levels skips the reversing loop.
        int top = 0, low_odd = 1000;
        for (FriBidiLevel l : run_levels) {
            top = std::max(top, static_cast<int>(l));
            if (l & 1) low_odd = std::min(low_odd, static_cast<int>(l));
        }
        // Runs A B C at levels 0 1 2: level 2 reverses C alone, then level 1 reverses B C, giving
        // A C B.
        for (int level = top; level >= low_odd; --level) {
            std::size_t i = 0;
            while (i < out.size()) {
                if (run_levels[i] < level) {
                    ++i;
                    continue;
                }
                std::size_t j = i;
                while (j < out.size() && run_levels[j] >= level) ++j;
                std::reverse(out.begin() + static_cast<std::ptrdiff_t>(i),
                             out.begin() + static_cast<std::ptrdiff_t>(j));
                // The levels move with their runs, because the next lower pass looks them up by
                // position.
                std::reverse(run_levels.begin() + static_cast<std::ptrdiff_t>(i),
                             run_levels.begin() + static_cast<std::ptrdiff_t>(j));
                i = j;
            }
        }
    }
    return out;
}

// Direction and script stay set on the handle, which all runs of that font and size share. Without
// this call a run would be shaped with the settings of the one before it.
void FontChain::prepare(TTF_Font* font, const TextRun& run) {
    TTF_SetFontDirection(font, run.rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(font, run.script);
}

// Taken from the first font whatever fonts the line uses, so lines of one size are equally high in
// every script. If that font cannot be opened, size 20 gives 25.
float FontChain::line_height(int size_px) {
    TTF_Font* f = font(0, size_px);
    return f ? static_cast<float>(TTF_FontHeight(f)) : 1.25f * static_cast<float>(size_px);
}

engine::Vec2 FontChain::measure(std::string_view utf8_line, int size_px) {
    const float h = line_height(size_px);
    if (utf8_line.empty()) return {0, h};
    const auto key = std::make_pair(std::string(utf8_line), size_px);
    if (auto it = widths_.find(key); it != widths_.end()) return {it->second, h};
    float w = 0;
    for (const TextRun& run : runs(utf8_line)) {
        TTF_Font* f = font(run.font, size_px);
        // A run whose font cannot be opened adds no width.
        if (!f) continue;
        prepare(f, run);
        int rw = 0, rh = 0;
        if (TTF_SizeUTF8(f, run.text.c_str(), &rw, &rh) == 0) w += static_cast<float>(rw);
    }
    // Bounds the cache by dropping it whole; the widths are simply measured again when next asked
    // for.
    if (widths_.size() > 8192) widths_.clear();
    widths_.emplace(key, w);
    return {w, h};
}

}  // namespace platform
