/*
 * Converts a draw rule to and from text and applies it to a ranking. Places are 1-based throughout
 * and become an index only in winner, after picked_place has checked them against the field.
 */
#include "game/names/DrawRule.h"

#include <charconv>

namespace game {

std::optional<DrawRule> DrawRule::parse(std::string_view text) {
    if (text == "first") return first();
    if (text == "last") return last();
    int n = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // The whole text must be the number: "3rd" stops early at 'r', "+3" does not parse, an
    // overflowing number sets ec, and "0" or "-2" fails the range test.
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size() || n < 1)
        return std::nullopt;
    // The first place is the first home, whichever way it is asked for.
    return n == 1 ? first() : place(n);
}

std::string DrawRule::to_text() const {
    switch (kind_) {
        case Kind::First:
            return "first";
        case Kind::Last:
            return "last";
        case Kind::Place:
            return std::to_string(place_);
    }
    return {};
}

std::optional<std::size_t> DrawRule::picked_place(std::size_t field) const {
    if (field == 0) return std::nullopt;
    switch (kind_) {
        case Kind::First:
            return 1;
        case Kind::Last:
            return field;
        case Kind::Place:
            // Place 5 in a field of 3 picks nobody, and winner then returns an empty string.
            if (static_cast<std::size_t>(place_) > field) return std::nullopt;
            return static_cast<std::size_t>(place_);
    }
    return std::nullopt;
}

std::string DrawRule::winner(const std::vector<std::string>& ranking) const {
    const auto place = picked_place(ranking.size());
    return place ? ranking[*place - 1] : std::string();
}

}  // namespace game
