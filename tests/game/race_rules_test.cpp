/*
 * Checks the race rules that depend on nothing but their arguments: spots per lap, the final lap,
 * ordinals, name order and scene paths. No scene or race is built, so a failure points at the rule
 * itself.
 */
#include "game/RaceRules.h"

#include <gtest/gtest.h>

#include <vector>

namespace rr = game::race_rules;

// The expected spots are the largest multiple of elim strictly below the field: 197 by 20 leaves
// 180, so 17 go out first, while exactly 20 by 20 leaves 0.
TEST(RaceRules, FirstLapSpots) {
    struct Case { int participants, elim, spots; };
    for (const auto c : std::vector<Case>{
             {197, 20, 180}, {21, 20, 20}, {20, 20, 0}, {2, 20, 0}, {5, 1, 4}, {256, 100, 200},
             {40, 20, 20}, {14, 20, 0}}) {
        EXPECT_EQ(rr::first_lap_spots(c.participants, c.elim), c.spots)
            << c.participants << " with " << c.elim;
    }
}

TEST(RaceRules, SpotsBelowTwoMakeTheFinal) {
    // 5 marbles, 1 per lap: 5 -> 4, 4 -> 3, 3 -> 2, then 2 - 1 = 1 < 2: final of 2.
    auto lap = rr::next_lap(4, 1);
    EXPECT_EQ(lap.marbles, 4);
    EXPECT_EQ(lap.spots, 3);
    EXPECT_FALSE(lap.final_lap);
    // The single spot left over is reported as 0, not 1, together with final_lap.
    lap = rr::next_lap(2, 1);
    EXPECT_EQ(lap.marbles, 2);
    EXPECT_EQ(lap.spots, 0);
    EXPECT_TRUE(lap.final_lap);
}

// 11, 12, 13, 111 and 112 take "th" despite their last digit, so the last two digits decide first.
TEST(RaceRules, OrdinalSuffix) {
    const std::vector<std::pair<int, const char*>> cases = {
        {1, "1st"},   {2, "2nd"},    {3, "3rd"},    {4, "4th"},    {11, "11th"},  {12, "12th"},
        {13, "13th"}, {21, "21st"},  {22, "22nd"},  {23, "23rd"},  {101, "101st"}, {111, "111th"},
        {112, "112th"}, {0, "0th"}, {100, "100th"}};
    for (const auto& [n, text] : cases) EXPECT_EQ(rr::ordinal_suffix(n), text);
}

TEST(RaceRules, DisplayNamesSortByCodePoint) {
    EXPECT_TRUE(rr::display_name_less("Zimbabwe", "Åland Islands"));
    EXPECT_FALSE(rr::display_name_less("Åland Islands", "Zimbabwe"));
    EXPECT_TRUE(rr::display_name_less("GUINEA", "Guinea"));  // upper case first
    EXPECT_TRUE(rr::display_name_less("Guinea", "Guinea-Bissau"));
    // Equal names are not less than each other, as std::sort requires of a comparator.
    EXPECT_FALSE(rr::display_name_less("Guinea", "Guinea"));
    // Code points, not bytes of a locale collation: é (U+00E9) after every ASCII letter.
    EXPECT_TRUE(rr::display_name_less("Ezz", "É"));
}

TEST(RaceRules, MarbleCodeAndScenePaths) {
    EXPECT_EQ(rr::marble_code("scenes/countries/FRA.scene"), "FRA");
    EXPECT_EQ(rr::marble_code("scenes/states/usa/US-CA.scene"), "US-CA");
    EXPECT_EQ(rr::marble_code("FRA"), "FRA");
    EXPECT_TRUE(rr::is_marble_scene_path("scenes/countries/FRA.scene"));
    EXPECT_TRUE(rr::is_marble_scene_path("scenes/states/eng/GB-KEN.scene"));
    EXPECT_FALSE(rr::is_marble_scene_path("scenes/tracks/1/track.scene"));
    EXPECT_FALSE(rr::is_marble_scene_path(""));
}
