/*
 * Builds the query that carries a race in a link. query joins the names with names_text, tests
 * their length, and then escapes them and the track with percent_encoded.
 */
#include "game/names/ShareLink.h"

namespace game {

std::string ShareLink::percent_encoded(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    for (const char ch : text) {
        // A plain char may be signed, and a negative value would index outside kHex. The byte 0xC3
        // gives `%C3`.
        const auto c = static_cast<unsigned char>(ch);
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                                (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' ||
                                c == '~';
        if (unreserved) {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

std::string ShareLink::names_text(const std::vector<std::string>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i) text += '\n';
        text += names[i];
    }
    return text;
}

std::optional<std::string> ShareLink::query(const Race& race) {
    const std::string names = names_text(race.names);
    // The limit applies before encoding, where a byte can grow to three characters, so 4096 bytes
    // may fill 12288 in the link.
    if (names.size() > kMaxNamesBytes) return std::nullopt;
    std::string q = "?race=" + std::to_string(race.seed) + "&track=" + percent_encoded(race.track) +
                    "&elim=" + std::to_string(race.elim_per_lap) +
                    "&drum=" + std::to_string(race.drum_steps);
    if (race.draw) q += "&draw=" + race.draw->to_text();
    q += "&names=" + percent_encoded(names);
    return q;
}

}  // namespace game
