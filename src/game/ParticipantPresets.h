#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Resources;
}

namespace game {

// The participant lists of the marble selection screen, read from the packaged
// presets (built from tools/marbles/presets.json by the asset pipeline): the
// preset menu's lists in menu order (indices 0 to 7) and the full country list
// behind the check-all toggle. Every code names a country marble scene; no
// list holds a subdivision code.
class ParticipantPresets {
public:
    using List = std::span<const std::string>;

    // The packaged file.
    static constexpr std::string_view kPath = "config/presets.json";
    // Number of preset lists in the menu; index kCustom (8) is the hand-edited selection.
    static constexpr int kPresetCount = 8;
    static constexpr int kCustom = 8;

    // Reads the packaged lists. When the file is missing or malformed every
    // list is empty and `error` (when given) says why.
    static ParticipantPresets load(const engine::Resources& resources,
                                   std::string* error = nullptr);
    static ParticipantPresets parse(std::string_view json, std::string* error = nullptr);

    // Whether the lists were read (false for a missing or malformed file).
    bool loaded() const { return !all_.empty(); }

    // The full country list. Views into this object: never taken from a
    // temporary, which would leave them dangling.
    List all_isos() const& { return all_; }
    List all_isos() const&& = delete;
    // The list of preset `index` (0 to 7); nothing for the custom index or out of range.
    std::optional<List> preset(int index) const&;
    std::optional<List> preset(int index) const&& = delete;
    // The name the data gives preset `index` ("default_isos"); empty out of range.
    std::string_view preset_name(int index) const;
    // A fresh copy of preset `index` for a selection; empty when it has no list.
    std::vector<std::string> preset_codes(int index) const;

private:
    struct Preset {
        std::string name;
        std::vector<std::string> codes;
    };
    std::vector<Preset> menu_;
    std::vector<std::string> all_;
};

}  // namespace game
