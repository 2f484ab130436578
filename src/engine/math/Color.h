#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// An RGBA colour with components from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr bool operator==(const Color&) const = default;
    constexpr Color with_alpha(float alpha) const { return {r, g, b, alpha}; }
    static constexpr Color rgb8(std::uint8_t r, std::uint8_t g, std::uint8_t b,
                                std::uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    // Parses "ff8000", "#00FF00" or with alpha "ff800080"; nullopt when malformed.
    static std::optional<Color> from_hex(std::string_view hex);
    static Color lerp(Color a, Color b, float t);
};

namespace colors {
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kLime{0, 1, 0, 1};    // qualifying and good
inline constexpr Color kRed{1, 0, 0, 1};     // elimination and bad
inline constexpr Color kCyan{0, 1, 1, 1};
inline constexpr Color kOrange{1, 128 / 255.0f, 0, 1};
inline constexpr Color kPurple{128 / 255.0f, 0, 1, 1};
inline constexpr Color kTransparent{1, 1, 1, 0};
}  // namespace colors

}  // namespace engine
