// The race flow as a state machine: one small race walked through every use
// case, each step a row of what happens, the stage it leads to and what the
// data folder holds after it.

#include <csignal>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include "board_fixture.h"
#include "game/HistoryRecorder.h"
#include "game/RaceFlow.h"

namespace {

using board_test::GameScene;
using Stage = game::RaceFlow::Stage;

TEST(RaceFlow, EveryUseCaseLeadsToItsStageAndSavesWhatItShould) {
    GameScene g;
    game::RaceFlow& flow = g.app->race_flow();
    const auto field = GameScene::codes(3);
    g.app->settings().elim_per_lap = 1;
    g.app->settings().sel_country_iso = field[2];  // last in lap 1: out
    g.app->race().num_countries = 3;
    ASSERT_EQ(flow.stage(), Stage::Setup);
    std::vector<Stage> announced;
    flow.stage_changed.connect([&](Stage s) { announced.push_back(s); });

    const auto finish_lap = [&g](const std::vector<std::string>& codes) {
        for (const auto& code : codes) {
            g.finish(code);
            g.tree.run_steps(3);
        }
        g.seconds(1.1);
    };
    const auto hearts_on_file = [&g] {
        const auto hearts = g.stored("settings.cfg", "hearts");
        return hearts ? engine::as_int(*hearts) : -1;
    };
    std::optional<game::RaceFlow::Replay> replay;

    struct Step {
        const char* what;
        std::function<void()> event;
        Stage stage;
        bool autosave;  // autosave.cfg holds a race after the step
        int hearts;     // settings.cfg's count after the step (-1: none yet)
    };
    const Step steps[] = {
        {"lap 1 ends: the followed marble is out",
         [&] {
             g.start_lap(1, 3, 2);
             finish_lap(field);
         },
         Stage::BetweenLaps, false, -1},
        {"a replay without a heart changes nothing",
         [&] {
             g.app->settings().hearts = 0;
             replay = flow.replay_lap();
         },
         Stage::BetweenLaps, false, -1},
        {"a replay for the one heart runs the lap again",
         [&] {
             EXPECT_EQ(replay, game::RaceFlow::Replay::NoHeart);
             g.app->settings().hearts = 1;
             replay = flow.replay_lap();
             g.seconds(1);  // the eliminated marble comes back
         },
         Stage::LapRunning, false, 0},
        {"the replayed lap ends",
         [&] {
             finish_lap({field[2], field[0], field[1]});
         },
         Stage::BetweenLaps, false, 0},
        {"the next lap is the final and is saved",
         [&] {
             EXPECT_EQ(replay, game::RaceFlow::Replay::Started);
             flow.next_lap();
         },
         Stage::LapRunning, true, 0},
        {"the final lap ends the race",
         [&] {
             finish_lap({field[0], field[2]});
         },
         Stage::RaceOver, true, 0},
        {"the finale books the race, then the autosave goes",
         [&] { EXPECT_FALSE(flow.finale()) << "two laps earn no heart"; }, Stage::Finale, false, 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.event();
        EXPECT_EQ(flow.stage(), step.stage);
        EXPECT_EQ(g.stored("autosave.cfg", "current_lap").has_value(), step.autosave);
        EXPECT_EQ(hearts_on_file(), step.hearts);
    }
    EXPECT_EQ(announced,
              (std::vector<Stage>{Stage::BetweenLaps, Stage::LapRunning, Stage::BetweenLaps,
                                  Stage::LapRunning, Stage::RaceOver, Stage::Finale}));
    EXPECT_EQ(g.app->race().final_results,
              (std::vector<std::string>{field[0], field[2], field[1]}));

    // Leaving starts the game scene again, at its first stage.
    flow.leave();
    g.tree.step();
    g.bind();
    EXPECT_EQ(g.app->race_flow().stage(), Stage::Setup);
}

// A race the finale could not book stays to be continued, however the player
// then leaves: the way back to the menu keeps its autosave too.
TEST(RaceFlow, ARaceThatCouldNotBeBookedKeepsItsAutosaveOnTheWayOut) {
    GameScene g;
    game::RaceFlow& flow = g.app->race_flow();
    const auto field = GameScene::codes(2);
    g.app->race().num_countries = 2;
    g.app->settings().elim_per_lap = 1;
    const auto finish_lap = [&g](const std::vector<std::string>& codes) {
        for (const auto& code : codes) {
            g.finish(code);
            g.tree.run_steps(3);
        }
        g.seconds(1.1);
    };
    g.start_lap(1, 2, 1);
    finish_lap(field);
    flow.next_lap();  // the final lap, saved
    finish_lap({field[0]});
    ASSERT_EQ(flow.stage(), Stage::RaceOver);
    // Files may grow no more, as on a full disk: the history cannot be
    // written (the autosave already is).
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit before{};
    ::getrlimit(RLIMIT_FSIZE, &before);
    rlimit full = before;
    full.rlim_cur = 8;
    ::setrlimit(RLIMIT_FSIZE, &full);
    flow.finale();
    ::setrlimit(RLIMIT_FSIZE, &before);
    EXPECT_TRUE(g.app->history_recorder().booking_failed());
    EXPECT_TRUE(g.stored("autosave.cfg", "current_lap").has_value());
    flow.leave();
    g.tree.step();
    EXPECT_TRUE(g.stored("autosave.cfg", "current_lap").has_value());
}

// The arrangement a finish leads to: eliminating once a lap's spots are gone,
// final for the last finishers of the final lap.
TEST(RaceFlow, AFinishArrangesTheTrackForWhatTheLapNeedsNext) {
    GameScene g;
    auto* track = dynamic_cast<game::Track*>(g.app->race_flow().attach_track("1"));
    ASSERT_NE(track, nullptr);
    g.tree.step();
    const auto field = GameScene::codes(4);
    using Arrangement = game::Track::Arrangement;
    struct Case {
        bool final_lap;
        int spots;
        std::vector<Arrangement> after_each;  // the track's arrangement after each finish
    };
    const Case cases[] = {
        {false, 2, {Arrangement::Enabled, Arrangement::Eliminating, Arrangement::Eliminating}},
        {true, 3, {Arrangement::Enabled, Arrangement::Final, Arrangement::Final}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.final_lap ? "final lap" : "normal lap");
        track->arrange(Arrangement::Enabled);
        g.start_lap(1, 3, c.spots, c.final_lap);
        for (std::size_t i = 0; i < c.after_each.size(); ++i) {
            auto body = game::Catalogue::create_marble(g.resources(), field[i]);
            ASSERT_NE(body, nullptr);
            auto* marble = g.app->marbles()->add(std::move(body));
            g.app->race_flow().marble_finished(*track, marble, false);
            EXPECT_EQ(track->arrangement(), c.after_each[i]) << "after finish " << i + 1;
            g.tree.step();
        }
        g.seconds(1.1);
    }
}

}  // namespace
