#pragma once

#include <string>
#include <string_view>

namespace game {

// The lap arithmetic and naming rules of the tournament, free of any scene state.
namespace race_rules {

// Qualifying spots of the first lap for n participants: n - (n mod elim) when the
// remainder is above zero, else n - elim.
int first_lap_spots(int participants, int elim_per_lap);

// The next lap after a lap that started with `spots` spots: its marbles are the
// qualifiers (`spots` of them) and its spots that number minus elim_per_lap; fewer
// than 2 become 0 and make it the final lap.
struct NextLap {
    int marbles = 0;
    int spots = 0;
    bool final_lap = false;
};
NextLap next_lap(int last_lap_spots, int elim_per_lap);

// "1st", "2nd", "3rd", "4th", "11th", "12th", "13th", "21st", "101st", "111th".
std::string ordinal_suffix(int n);

// Catalogue order of two display names: by code point, case-sensitive, so
// upper case goes before lower case and "Å..." after every name beginning with Z.
bool display_name_less(std::string_view a, std::string_view b);

// The marble code of a scene path: its last component without the extension
// ("scenes/states/usa/US-CA.scene" -> "US-CA").
std::string marble_code(std::string_view scene_path);

// Whether a scene path is a marble scene (under scenes/countries/ or scenes/states/).
bool is_marble_scene_path(std::string_view scene_path);

}  // namespace race_rules
}  // namespace game
