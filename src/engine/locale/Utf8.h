#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// UTF-8 to code points and back, for the text code that works on characters
// (font fallback, case folding).
class Utf8 {
public:
    // What a malformed or cut sequence decodes to, one per byte it spoils.
    static constexpr char32_t kReplacement = 0xFFFD;

    // The code points of `s`.
    static std::u32string decode(std::string_view s);
    // The code point that starts at byte `i` of `s` (i < s.size()), moving
    // `i` past it; a malformed or cut sequence gives kReplacement and moves
    // one byte.
    static char32_t next(std::string_view s, std::size_t& i);
    // Appends `cp` to `out` as UTF-8.
    static void append(std::string& out, char32_t cp);
};

}  // namespace engine
