#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Node.h"

namespace game {

// The achievements service of the game scene. No real service is connected
// yet: every report is recorded (in order) so that tests and the command line
// can read what the game unlocked.
class GameServices : public engine::Node {
public:
    std::string_view type_name() const override { return "Node"; }

    static constexpr const char* a_quandrel = "a_quandrel";
    static constexpr const char* a_top100 = "a_top100";
    static constexpr const char* a_top50 = "a_top50";
    static constexpr const char* a_top10 = "a_top10";
    static constexpr const char* a_bronze = "a_bronze";
    static constexpr const char* a_silver = "a_silver";
    static constexpr const char* a_gold = "a_gold";
    static constexpr const char* a_odds = "a_odds";
    static constexpr const char* a_unlucky = "a_unlucky";
    static constexpr const char* a_shopping = "a_shopping";
    static constexpr const char* a_collector = "a_collector";

    void unlock_achievement(const std::string& name);
    void increment_achievement(const std::string& name, int step);
    // Opens the service's achievements view (counted here).
    void show_achievements();

    // Every achievement unlocked, in order, and every increment (name, step).
    std::vector<std::string> unlocked;
    std::vector<std::pair<std::string, int>> incremented;
    int achievements_shown = 0;
};

}  // namespace game
