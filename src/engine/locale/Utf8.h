#pragma once

#include <string>
#include <string_view>

namespace engine {

// UTF-8 to code points and back, for the text code that works on characters
// (font fallback, case folding).
class Utf8 {
public:
    // The code points of `s`; a malformed or cut sequence gives one U+FFFD
    // per byte it spoils.
    static std::u32string decode(std::string_view s);
    // Appends `cp` to `out` as UTF-8.
    static void append(std::string& out, char32_t cp);
};

}  // namespace engine
