#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/settings/WriteResult.h"

namespace game {

// The achievements as this device saw them, whether or not a games service
// heard of them: kept in the settings file in a section of their own,
// "Achievements", as "<name>_unlocked" (boolean), "<name>_when" (UTC,
// "2026-12-30 09:15") and, for the incremental a_collector, "a_collector_count".
// The local achievements screen reads it.
class AchievementRecord {
public:
    static constexpr std::string_view kSection = "Achievements";
    // The eleven achievements by constant name, in the order they are listed.
    static constexpr std::array<const char*, 11> kNames = {
        "a_quandrel", "a_top100",   "a_top50",     "a_top10", "a_bronze", "a_silver",
        "a_gold",     "a_shopping", "a_collector", "a_odds",  "a_unlucky"};

    // One achievement's state.
    struct Entry {
        bool unlocked = false;
        std::string when;  // UTC of the first unlock, "" while locked
        int count = 0;     // steps so far (a_collector)
    };

    // An achievement's state in the settings file at `path` (locked when absent).
    static Entry read(const std::string& path, std::string_view name);
    // Marks it unlocked; the first unlock's time stays. (Done, writing
    // nothing, without a path.)
    [[nodiscard]] static engine::WriteResult unlock(const std::string& path, std::string_view name);
    // Adds steps; unlocked once the count reaches `goal` (0: never by count).
    [[nodiscard]] static engine::WriteResult increment(const std::string& path,
                                                       std::string_view name, int steps, int goal);

    // Now in UTC, "2026-12-30 09:15".
    static std::string now_utc();
};

}  // namespace game
