/*
 * Parses hex colour strings and blends two colours component by component.
 */
#include "engine/math/Color.h"

namespace engine {
namespace {
// Gives the value of a digit in either case, or -1 for any other character, which from_hex() turns
// into nullopt.
int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

std::optional<Color> Color::from_hex(std::string_view hex) {
    if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // Alpha starts at 255, so six digits give an opaque colour; ff8000 fills the rest with 255,
    // 128 and 0.
    std::uint8_t c[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < hex.size() / 2; ++i) {
        const int hi = hex_digit(hex[2 * i]), lo = hex_digit(hex[2 * i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        c[i] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    return rgb8(c[0], c[1], c[2], c[3]);
}

// t is not clamped, so values outside 0 to 1 run past a or b.
Color Color::lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

}  // namespace engine
