#include "game/RaceRules.h"

#include <cstdint>

namespace game::race_rules {
namespace {
// Decodes one UTF-8 code point at `i`, advancing it; malformed bytes read as themselves.
char32_t next_code_point(std::string_view s, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i++]);
    if (b0 < 0x80) return b0;
    int extra = b0 >= 0xF0 ? 3 : b0 >= 0xE0 ? 2 : b0 >= 0xC0 ? 1 : 0;
    char32_t cp = extra == 3 ? b0 & 0x07 : extra == 2 ? b0 & 0x0F : extra == 1 ? b0 & 0x1F : b0;
    while (extra-- > 0 && i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        if ((b & 0xC0) != 0x80) break;
        cp = (cp << 6) | (b & 0x3F);
        ++i;
    }
    return cp;
}
}  // namespace

int first_lap_spots(int participants, int elim_per_lap) {
    if (elim_per_lap <= 0) return participants;
    const int remainder = participants % elim_per_lap;
    return remainder > 0 ? participants - remainder : participants - elim_per_lap;
}

NextLap next_lap(int last_lap_spots, int elim_per_lap) {
    NextLap lap;
    lap.marbles = last_lap_spots;
    lap.spots = last_lap_spots - elim_per_lap;
    if (lap.spots < 2) {
        lap.spots = 0;
        lap.final_lap = true;
    }
    return lap;
}

std::string ordinal_suffix(int n) {
    static constexpr const char* kSuffixes[] = {"th", "st", "nd", "rd"};
    const int last_two = ((n % 100) + 100) % 100;
    const int last = last_two % 10;
    const char* suffix =
        (last_two >= 11 && last_two <= 13) || last > 3 ? "th" : kSuffixes[last];
    return std::to_string(n) + suffix;
}

bool display_name_less(std::string_view a, std::string_view b) {
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const char32_t ca = next_code_point(a, i);
        const char32_t cb = next_code_point(b, j);
        if (ca != cb) return ca < cb;
    }
    return i >= a.size() && j < b.size();
}

std::string marble_code(std::string_view scene_path) {
    const std::size_t slash = scene_path.find_last_of('/');
    std::string_view base = slash == std::string_view::npos ? scene_path : scene_path.substr(slash + 1);
    const std::size_t dot = base.find_last_of('.');
    if (dot != std::string_view::npos && dot > 0) base = base.substr(0, dot);
    return std::string(base);
}

bool is_marble_scene_path(std::string_view scene_path) {
    return scene_path.starts_with("scenes/countries/") || scene_path.starts_with("scenes/states/");
}

}  // namespace game::race_rules
