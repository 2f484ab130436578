/*
 * Computes lap sizes, ordinals, name order and marble codes from plain values, with no shared
 * state. first_lap_spots() evens out the field once; next_lap() then takes the previous lap's
 * spots and drops the same number each time.
 */
#include "game/RaceRules.h"

#include <cstdint>

#include "engine/locale/Utf8.h"

namespace game::race_rules {

int first_lap_spots(int participants, int elim_per_lap) {
    if (elim_per_lap <= 0) return participants;
    // With 3 out per lap, 10 marbles leave a remainder of 1, so 9 go on; 9 marbles leave none, so
    // a full 3 drop out and 6 go on.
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
    // Adding 100 keeps a negative n in range: -1 % 100 is -1 in C++ and becomes 99 here.
    const int last_two = ((n % 100) + 100) % 100;
    const int last = last_two % 10;
    const char* suffix = (last_two >= 11 && last_two <= 13) || last > 3 ? "th" : kSuffixes[last];
    return std::to_string(n) + suffix;
}

bool display_name_less(std::string_view a, std::string_view b) {
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const char32_t ca = engine::Utf8::next(a, i);
        const char32_t cb = engine::Utf8::next(b, j);
        if (ca != cb) return ca < cb;
    }
    // No difference so far: the name that ran out first goes first, and equal names are not less.
    return i >= a.size() && j < b.size();
}

std::string marble_code(std::string_view scene_path) {
    const std::size_t slash = scene_path.find_last_of('/');
    std::string_view base =
        slash == std::string_view::npos ? scene_path : scene_path.substr(slash + 1);
    const std::size_t dot = base.find_last_of('.');
    if (dot != std::string_view::npos && dot > 0) base = base.substr(0, dot);
    return std::string(base);
}

bool is_marble_scene_path(std::string_view scene_path) {
    return scene_path.starts_with("scenes/countries/") || scene_path.starts_with("scenes/states/");
}

}  // namespace game::race_rules
