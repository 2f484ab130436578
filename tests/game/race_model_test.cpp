// The race model's signals over a short seeded race: each lap starts, ends
// once with the numbers its lap line prints, and the final lap ends the race.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/App.h"
#include "game/RaceModel.h"
#include "race_fixture.h"

namespace {

TEST(RaceModelSignals, EachLapStartsAndEndsOnceInOrderAndTheFinalLapEndsTheRace) {
    race_test::Content content;
    game::GameOptions options;
    options.participants = race_test::catalogue_codes(6);
    options.elim_per_lap = 2;
    options.seed = 3;
    game::RaceRunner runner(options, content.services);
    ASSERT_TRUE(runner.launch()) << runner.error();

    std::vector<std::string> events;
    game::RaceModel& model = runner.app()->race_model();
    game::RaceModel::Connections links;
    links.add(model, model.lap_started,
              [&](int lap) { events.push_back("start " + std::to_string(lap)); });
    links.add(model, model.lap_ended, [&](const game::RaceModel::LapEnd& end) {
        events.push_back("end " + std::to_string(end.lap) + ": " + std::to_string(end.marbles) +
                         " marbles, " + std::to_string(end.spots) + " spots, " +
                         std::to_string(end.eliminated) + " out" + (end.race_over ? ", over" : ""));
    });
    links.add(model, model.race_ended, [&] { events.push_back("race ended"); });

    const auto outcome = runner.run();
    ASSERT_TRUE(outcome.completed) << outcome.note;
    EXPECT_EQ(events, (std::vector<std::string>{"start 1", "end 1: 6 marbles, 4 spots, 2 out",  //
                                                "start 2", "end 2: 4 marbles, 2 spots, 2 out",  //
                                                "start 3", "end 3: 2 marbles, 0 spots, 0 out, over",
                                                "race ended"}));
    // The lap lines print what the model said.
    ASSERT_EQ(outcome.laps.size(), 3u);
    for (std::size_t i = 0; i < outcome.laps.size(); ++i) {
        const auto& lap = outcome.laps[i];
        SCOPED_TRACE("lap " + std::to_string(lap.lap));
        EXPECT_EQ(lap.lap, static_cast<int>(i) + 1);
        EXPECT_NE(events[2 * i + 1].find(": " + std::to_string(lap.marbles) + " marbles, " +
                                         std::to_string(lap.spots) + " spots, " +
                                         std::to_string(lap.eliminated) + " out"),
                  std::string::npos);
    }
    EXPECT_EQ(outcome.ranking.size(), 6u);
    EXPECT_EQ(runner.app()->race().final_results, outcome.ranking);
}

}  // namespace
