#include "game/names/NamedField.h"

#include <algorithm>

#include "engine/locale/Utf8.h"

namespace game {
namespace {

// Whether `c` is a letter of a script with capitals (Latin, Greek,
// Cyrillic as far as the fonts and the case tables here go).
bool cased(char32_t c) {
    return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || (c >= 0xC0 && c <= 0x24F) ||
           (c >= 0x370 && c <= 0x3FF) || (c >= 0x400 && c <= 0x4FF);
}

// The capital of one code point of those scripts.
char32_t upper(char32_t c) {
    if ((c >= U'a' && c <= U'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 32;
    if (c == 0xFF) return 0x178;
    if (c >= 0x100 && c <= 0x137) return c & ~char32_t{1};
    if (c >= 0x139 && c <= 0x148) return (c & 1) ? c : c - 1;
    if (c >= 0x14A && c <= 0x177) return c & ~char32_t{1};
    if (c >= 0x179 && c <= 0x17E) return (c & 1) ? c : c - 1;
    if (c >= 0x3B1 && c <= 0x3CB && c != 0x3C2) return c - 32;
    if (c >= 0x430 && c <= 0x44F) return c - 32;
    if (c >= 0x450 && c <= 0x45F) return c - 80;
    return c;
}

// Marks that belong to the character before them: combining diacritics,
// the Arabic and Devanagari vowel signs and viramas, variation selectors,
// zero-width joiners.
bool joins_previous(char32_t c) {
    return (c >= 0x300 && c <= 0x36F) || (c >= 0x610 && c <= 0x61A) || (c >= 0x64B && c <= 0x65F) ||
           c == 0x670 || (c >= 0x900 && c <= 0x903) || (c >= 0x93A && c <= 0x94F) ||
           (c >= 0x951 && c <= 0x957) || c == 0x962 || c == 0x963 || c == 0x200D ||
           (c >= 0xFE00 && c <= 0xFE0F);
}

// A virama or a joiner draws the next letter into the same cluster.
bool binds_next(char32_t c) {
    return c == 0x94D || c == 0x200D;
}

bool is_space(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0xA0 || c == 0x3000 || c == U'-' || c == U'_';
}

// Perceived lightness, to pick dark or light ink.
float luma(engine::Color c) {
    return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
}

}  // namespace

NamedField NamedField::of_names(const std::vector<std::string>& names) {
    std::vector<Entry> entries;
    entries.reserve(names.size());
    for (const auto& n : names) entries.push_back({n, {}, {}});
    return NamedField(std::move(entries));
}

std::vector<std::string> NamedField::codes() const {
    std::vector<std::string> out;
    out.reserve(entries_.size());
    for (const auto& e : entries_) out.push_back(code_of(e.name));
    return out;
}

const NamedField::Entry* NamedField::find(std::string_view code) const {
    if (!is_name_code(code)) return nullptr;
    const std::string_view name = name_of(code);
    const auto it = std::find_if(entries_.begin(), entries_.end(),
                                 [name](const Entry& e) { return e.name == name; });
    return it == entries_.end() ? nullptr : &*it;
}

const std::vector<engine::Color>& NamedField::palette() {
    // Twelve hues far apart in turn, so that any two neighbours differ
    // clearly, dark and light ones alternating.
    static const std::vector<engine::Color> colours = {
        engine::Color::rgb8(0xD6, 0x27, 0x28), engine::Color::rgb8(0x1F, 0x77, 0xB4),
        engine::Color::rgb8(0xFF, 0xD9, 0x2E), engine::Color::rgb8(0x2C, 0xA0, 0x2C),
        engine::Color::rgb8(0x94, 0x67, 0xBD), engine::Color::rgb8(0xFF, 0x7F, 0x0E),
        engine::Color::rgb8(0x17, 0xBE, 0xCF), engine::Color::rgb8(0x8C, 0x56, 0x4B),
        engine::Color::rgb8(0xE3, 0x77, 0xC2), engine::Color::rgb8(0x2F, 0x3E, 0x4E),
        engine::Color::rgb8(0xBC, 0xDD, 0x22), engine::Color::rgb8(0xF2, 0xF2, 0xF2)};
    return colours;
}

NamedField::Look NamedField::look(std::size_t index) const {
    Look look;
    if (index >= entries_.size()) return look;
    const Entry& e = entries_[index];
    const auto& colours = palette();
    // The palette's length does not divide most fields, so after the first
    // round the colours shift by one: the last and the first of a list (the
    // neighbours of a circle) still differ unless the field is a multiple
    // of its length.
    look.disc = colours[(index + index / colours.size()) % colours.size()];
    look.ink = luma(look.disc) > 0.6f ? engine::colors::kBlack : engine::colors::kWhite;
    look.mark = known_emoji(e.emoji) ? e.emoji : typed_emoji(e.name);
    if (look.mark.empty()) look.mark = initials(e.name);
    look.image = e.image;
    return look;
}

std::optional<NamedField::Look> NamedField::look_of(std::string_view code) const {
    const Entry* e = find(code);
    if (!e) return std::nullopt;
    return look(static_cast<std::size_t>(e - entries_.data()));
}

std::string NamedField::code_of(std::string_view name) {
    std::string code;
    code.reserve(name.size() + 1);
    code += kCodePrefix;
    code.append(name);
    return code;
}

bool NamedField::is_name_code(std::string_view code) {
    return code.size() > 1 && code.front() == kCodePrefix;
}

std::string_view NamedField::name_of(std::string_view code) {
    return is_name_code(code) ? code.substr(1) : code;
}

std::string NamedField::initials(std::string_view name) {
    const std::u32string cps = engine::Utf8::decode(name);
    // Words: runs of code points between spaces.
    std::vector<std::u32string> firsts;
    bool at_word_start = true;
    bool in_first_char = false;
    for (char32_t c : cps) {
        if (is_space(c)) {
            at_word_start = true;
            in_first_char = false;
        } else if (at_word_start) {
            firsts.emplace_back(1, c);
            at_word_start = false;
            in_first_char = true;
        } else if (in_first_char && (joins_previous(c) || binds_next(firsts.back().back()))) {
            firsts.back() += c;  // the marks (and conjuncts) of the word's first character
        } else {
            in_first_char = false;
        }
    }
    std::string out;
    if (firsts.empty()) return out;
    auto append = [&out](const std::u32string& ch) {
        for (char32_t c : ch) engine::Utf8::append(out, upper(c));
    };
    append(firsts.front());
    // A second initial only where initials are a custom: cased letters.
    if (firsts.size() > 1 && cased(firsts.front().front()) && cased(firsts.back().front()))
        append(firsts.back());
    return out;
}

std::string NamedField::typed_emoji(std::string_view name) {
    const auto space = name.find_last_of(' ');
    if (space == std::string_view::npos) return {};
    const std::string_view last = name.substr(space + 1);
    return known_emoji(last) ? std::string(last) : std::string();
}

bool NamedField::known_emoji(std::string_view mark) {
    return std::find(std::begin(kEmoji), std::end(kEmoji), mark) != std::end(kEmoji);
}

}  // namespace game
