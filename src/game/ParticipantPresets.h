#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The constant participant lists of the marble selection screen: eight presets
// (menu indices 0 to 7) and the full country list behind the check-all toggle.
// Every code names a country marble scene; no list holds a subdivision code.
class ParticipantPresets {
public:
    using List = std::span<const std::string_view>;

    // Number of preset lists in the menu; index kCustom (8) is the hand-edited selection.
    static constexpr int kPresetCount = 8;
    static constexpr int kCustom = 8;

    static List default_isos();
    static List extended_isos();
    static List all_isos();
    static List africa_isos();
    static List asia_isos();
    static List europe_isos();
    static List northamerica_isos();
    static List southamerica_isos();
    static List oceania_isos();

    // The list of preset `index` (0 to 7); nothing for the custom index or out of range.
    static std::optional<List> preset(int index);

    // A fresh copy of preset `index` for a selection; empty when it has no list.
    static std::vector<std::string> preset_codes(int index);
};

}  // namespace game
