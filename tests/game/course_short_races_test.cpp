// Short whole races on every track with small fields: two runners (a final
// from the first lap) and 21 with 20 eliminated per lap (one runner goes on
// to a final of one). Each must finish on its own track, with every marble
// ranked.
#include <gtest/gtest.h>

#include "race_fixture.h"

namespace {

struct ShortRace {
    const char* track;
    std::size_t marbles;
    int elim;
    std::uint64_t seed;
    std::size_t laps;
};

class CourseShortRaces : public ::testing::TestWithParam<ShortRace> {};

TEST_P(CourseShortRaces, FinishOnTheirTrackWithEveryMarbleRanked) {
    const ShortRace& c = GetParam();
    race_test::Content content;
    game::GameOptions options;
    options.track = c.track;
    options.participants = race_test::catalogue_codes(c.marbles);
    options.follow = options.participants.front();
    options.elim_per_lap = c.elim;
    options.seed = c.seed;
    game::RaceRunner runner(options, content.services);
    ASSERT_TRUE(runner.launch()) << runner.error();
    const auto outcome = runner.run();
    EXPECT_FALSE(outcome.stalled) << outcome.note;
    ASSERT_TRUE(outcome.completed) << outcome.note;
    EXPECT_EQ(outcome.laps.size(), c.laps);
    for (const auto& lap : outcome.laps) EXPECT_EQ(lap.track, c.track);
    EXPECT_EQ(outcome.ranking.size(), c.marbles);
}

// Track 10's races run in its own test, which also watches every teleport.
INSTANTIATE_TEST_SUITE_P(Tracks, CourseShortRaces,
                         ::testing::Values(ShortRace{"2", 2, 1, 3, 1}, ShortRace{"2", 21, 20, 5, 2},
                                           ShortRace{"3", 2, 1, 3, 1}, ShortRace{"3", 21, 20, 4, 2},
                                           ShortRace{"4", 2, 1, 3, 1}, ShortRace{"4", 21, 20, 5, 2},
                                           ShortRace{"5", 2, 1, 3, 1}, ShortRace{"5", 21, 20, 4, 2},
                                           ShortRace{"6", 2, 1, 3, 1}, ShortRace{"6", 21, 20, 4, 2},
                                           ShortRace{"7", 2, 1, 3, 1}, ShortRace{"7", 21, 20, 4, 2},
                                           ShortRace{"8", 2, 1, 3, 1}, ShortRace{"8", 21, 20, 5, 2},
                                           ShortRace{"9", 2, 1, 3, 1},
                                           ShortRace{"9", 21, 20, 5, 2}),
                         [](const ::testing::TestParamInfo<ShortRace>& info) {
                             return std::string("Track") + info.param.track + "_" +
                                    std::to_string(info.param.marbles) + "Marbles";
                         });

}  // namespace
