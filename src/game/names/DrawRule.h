#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Which place of a race's final ranking a draw picks: the first home, the
// last home, or the N-th place. The ranking stays whole; the rule only says
// whom the finale announces.
class DrawRule {
public:
    enum class Kind { First, Last, Place };

    DrawRule() = default;
    static DrawRule first() { return DrawRule(Kind::First, 1); }
    static DrawRule last() { return DrawRule(Kind::Last, 0); }
    static DrawRule place(int n) { return DrawRule(Kind::Place, n); }

    // "first", "last" or a place from 1 ("3"); nullopt for anything else.
    static std::optional<DrawRule> parse(std::string_view text);
    // What parse reads back.
    std::string to_text() const;

    Kind kind() const { return kind_; }
    int place_number() const { return place_; }
    // The place (1-based) the rule picks in a ranking of `field` marbles;
    // nullopt when the ranking has no such place.
    std::optional<std::size_t> picked_place(std::size_t field) const;
    // The marble code it picks from `ranking` (winner first), or "".
    std::string winner(const std::vector<std::string>& ranking) const;

    bool operator==(const DrawRule&) const = default;

private:
    DrawRule(Kind kind, int place) : kind_(kind), place_(place) {}
    Kind kind_ = Kind::First;
    int place_ = 1;
};

}  // namespace game
