#pragma once

#include <string>
#include <vector>

namespace engine {
class Resources;
}
namespace game {
class ParticipantPresets;
}

namespace cli {

// The codes of a --marbles list. Besides marble codes (countries, and
// subdivisions such as US-CA), a word may name a whole group: "all" for every
// country of the full list, or a subdivision folder ("usa", "can", "eng") for
// all of its marbles in listing order.
std::vector<std::string> marble_list(const engine::Resources& resources, const std::string& text,
                                     const game::ParticipantPresets& presets);

}  // namespace cli
