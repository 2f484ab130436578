#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/names/DrawRule.h"

namespace game {

// The address part that replays a race of names in the browser build: the
// names (one a line), the seed, the track, the eliminations per lap, the
// drum's steps before the launch and the draw's rule, as the page's query.
class ShareLink {
public:
    // The names' text a link may carry (UTF-8 bytes, before encoding); the
    // page refuses a longer one with a message, as the game does.
    static constexpr std::size_t kMaxNamesBytes = 4096;

    struct Race {
        std::vector<std::string> names;
        std::uint64_t seed = 1;
        std::string track = "1";
        int elim_per_lap = 20;
        int drum_steps = 0;
        std::optional<DrawRule> draw;
    };

    // "?race=SEED&track=T&elim=E&drum=N[&draw=RULE]&names=..." with the names
    // URL-encoded; nullopt when the names are past kMaxNamesBytes.
    static std::optional<std::string> query(const Race& race);
    // Every byte but the unreserved ones (letters, digits, "-._~") as %XX.
    static std::string percent_encoded(std::string_view text);
    // The names' text of a race, as the link carries it.
    static std::string names_text(const std::vector<std::string>& names);
};

}  // namespace game
