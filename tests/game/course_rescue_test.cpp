// The last resort of a stalled lap, and the tunnel with the largest field: a
// marble resting on a ledge off the track and one outside the course are
// sent back once the lap has waited long enough, and a healthy race never
// meets it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/SceneTree.h"
#include "game/CountryMarble.h"
#include "game/MapTemplate.h"
#include "game/RaceModel.h"
#include "race_fixture.h"

namespace {

// Map px to world px: the map stands at world (0, -2160).
engine::Vec2 map_point(float x, float y) {
    return {x, y - 2160};
}

std::vector<game::CountryMarble*> race_marbles(game::App& app) {
    std::vector<game::CountryMarble*> out;
    std::function<void(engine::Node&)> walk = [&](engine::Node& n) {
        if (auto* m = dynamic_cast<game::CountryMarble*>(&n); m && !m->is_queued_for_deletion())
            out.push_back(m);
        for (const auto& c : n.children()) walk(*c);
    };
    walk(app);
    return out;
}

// A race launched and stepped until its first lap's barrier opens.
struct OpenedLap {
    race_test::Content content;
    std::unique_ptr<game::RaceRunner> runner;
    game::App* app = nullptr;
    bool opened = false;

    OpenedLap(game::GameOptions options) {
        runner = std::make_unique<game::RaceRunner>(std::move(options), content.services);
        if (!runner->launch()) {
            ADD_FAILURE() << runner->error();
            return;
        }
        app = runner->app();
        const auto link = app->race_model().lap_started.connect([this](int) { opened = true; });
        runner->begin();
        for (int k = 0; k < 200 * 60 && !opened; ++k) runner->step();
        app->race_model().lap_started.disconnect(link);
        EXPECT_TRUE(opened) << "the first lap never opened";
    }
    void run_seconds(double s) {
        for (int k = 0; k < static_cast<int>(s * engine::SceneTree::kStepsPerSecond); ++k)
            runner->step();
    }
    // The rest of the race, as RaceRunner::run() steps it (without starting afresh).
    const game::RaceRunner::Outcome& run_to_end() {
        for (game::RaceRunner::Phase ph = runner->phase(); ph != game::RaceRunner::Phase::Done;) {
            ph = runner->step();
            if (ph == game::RaceRunner::Phase::LapOver) ph = runner->press_lap_button();
        }
        return runner->outcome();
    }
};

game::GameOptions short_race(const char* track, std::size_t marbles, int elim, std::uint64_t seed) {
    game::GameOptions o;
    o.track = track;
    o.participants = race_test::catalogue_codes(marbles);
    o.follow = o.participants.front();
    o.elim_per_lap = elim;
    o.seed = seed;
    return o;
}

TEST(CourseRescue, RestingAndLostMarblesOfAStalledLapGoBackOntoTheCourse) {
    auto options = short_race("1", 2, 1, 11);
    options.rescue_seconds = 20;
    OpenedLap lap(options);
    ASSERT_TRUE(lap.opened);
    game::MapTemplate* map = lap.app->map_template();
    ASSERT_NE(map, nullptr);
    auto marbles = race_marbles(*lap.app);
    ASSERT_EQ(marbles.size(), 2u);

    std::vector<std::string> heard;
    lap.app->race_model().marble_rescued.connect(
        [&](const game::LapRescue::Sighting& s) { heard.push_back(s.code); });

    // On the tunnel's flat roof right of the track, at rest; and far
    // outside the course, held there without gravity.
    game::CountryMarble* on_ledge = marbles[0];
    game::CountryMarble* lost = marbles[1];
    const engine::Vec2 ledge = map_point(1560, 916);
    const engine::Vec2 away = map_point(3000, 400);
    ASSERT_FALSE(map->in_tunnel(ledge));
    ASSERT_TRUE(map->within_course(ledge));
    ASSERT_FALSE(map->within_course(away));
    on_ledge->set_linear_velocity({0, 0});
    on_ledge->request_move(ledge);
    lost->set_linear_velocity({0, 0});
    lost->set_gravity_scale(0);
    lost->request_move(away);

    lap.run_seconds(19);
    EXPECT_TRUE(heard.empty()) << "the last resort acted before the lap had waited";
    EXPECT_NEAR(on_ledge->global_position().x, ledge.x, 2);
    EXPECT_NEAR(on_ledge->global_position().y, ledge.y, 2);
    EXPECT_FALSE(map->within_course(lost->global_position()));

    lap.run_seconds(2);
    std::sort(heard.begin(), heard.end());
    std::vector<std::string> both = {on_ledge->code(), lost->code()};
    std::sort(both.begin(), both.end());
    EXPECT_EQ(heard, both);
    // Back at the rescue point, with a marble's standard values.
    for (const game::CountryMarble* m : {on_ledge, lost}) {
        EXPECT_TRUE(map->within_course(m->global_position())) << m->code();
        EXPECT_EQ(m->gravity_scale() == 1 || m->gravity_scale() == -1, true) << m->code();
    }

    // From there the lap runs on to its end like any other (which frees the marbles).
    const std::string lost_code = lost->code();
    const auto& outcome = lap.run_to_end();
    EXPECT_TRUE(outcome.completed) << outcome.note;
    EXPECT_FALSE(outcome.stalled);
    ASSERT_EQ(outcome.diagnostics.size(), 2u);
    for (const auto& line : outcome.diagnostics) {
        SCOPED_TRACE(line);
        EXPECT_EQ(line.rfind("lap 1, no finish for 20 s: sent back ", 0), 0u);
        EXPECT_NE(line.find(" px, velocity ("), std::string::npos);
    }
    const auto lost_line = std::find_if(
        outcome.diagnostics.begin(), outcome.diagnostics.end(),
        [&](const std::string& l) { return l.find(lost_code + " at") != std::string::npos; });
    ASSERT_NE(lost_line, outcome.diagnostics.end());
    EXPECT_NE(lost_line->find("(3000.0, -1760.0) px, velocity (0.0, 0.0) px/s, outside the course"),
              std::string::npos);
}

TEST(CourseRescue, SightingLinesNameThePlaceTheSpeedAndTheAreas) {
    game::LapRescue::Sighting s;
    s.code = "FRA";
    s.position = {424.06f, -1437.0f};
    s.velocity = {0, -3.25f};
    EXPECT_EQ(s.line(), "FRA at (424.1, -1437.0) px, velocity (0.0, -3.2) px/s, in no area");
    s.areas = {"MapTemplate/A_FixMarblesPos", "MapTemplate/Track/FixStuck"};
    s.within_course = false;
    EXPECT_EQ(s.line(),
              "FRA at (424.1, -1437.0) px, velocity (0.0, -3.2) px/s, outside the course, in "
              "MapTemplate/A_FixMarblesPos, MapTemplate/Track/FixStuck");
    s.within_course = true;
    s.in_tunnel = true;
    s.areas.clear();
    EXPECT_EQ(s.line(),
              "FRA at (424.1, -1437.0) px, velocity (0.0, -3.2) px/s, in the tunnel, in no area");
}

TEST(CourseRescue, AStallReportsEveryMarbleStillOut) {
    auto options = short_race("1", 2, 1, 11);
    options.rescue_seconds = 0;  // never: the stall itself is under test
    options.stall_seconds = 150;
    OpenedLap lap(options);
    ASSERT_TRUE(lap.opened);
    for (game::CountryMarble* m : race_marbles(*lap.app)) {
        m->set_linear_velocity({0, 0});
        m->set_gravity_scale(0);
        m->request_move(map_point(3000, 400));
    }
    const auto& outcome = lap.run_to_end();
    EXPECT_TRUE(outcome.stalled);
    EXPECT_EQ(outcome.note, "no finish for 150 s");
    ASSERT_EQ(outcome.diagnostics.size(), 2u);
    for (const auto& line : outcome.diagnostics)
        EXPECT_EQ(line.rfind("lap 1, stalled: ", 0), 0u) << line;
}

// A quick lap's first qualifiers can come down the ramp while the barrier is
// still open to a big field: one that climbs the exit channel again goes back
// to the tunnel without counting as leaving it, and a second finish in the
// same lap books nothing.
TEST(CourseRescue, AQualifierClimbingTheExitChannelGoesBackToTheTunnel) {
    OpenedLap lap(short_race("1", 6, 1, 21));
    ASSERT_TRUE(lap.opened);
    game::MapTemplate* map = lap.app->map_template();
    game::RaceModel& model = lap.app->race_model();
    ASSERT_NE(map, nullptr);
    game::CountryMarble* qualifier = race_marbles(*lap.app).front();
    model.marble_ended(qualifier);
    lap.run_seconds(0.1);
    ASSERT_EQ(lap.app->race().finished, 1);

    // Rising up the left channel with the exit's reversed gravity, just below
    // the exit counter.
    const int counted = map->marble_out_tunnel;
    qualifier->set_gravity_scale(-1);
    qualifier->set_linear_velocity({0, -300});
    qualifier->request_move(map_point(290, 760));
    lap.run_seconds(0.5);
    EXPECT_EQ(map->marble_out_tunnel, counted);
    EXPECT_GT(qualifier->global_position().x, map_point(1838, 0).x) << "not in the right channel";
    EXPECT_EQ(qualifier->gravity_scale(), 1);

    model.marble_ended(qualifier);
    EXPECT_EQ(lap.app->race().finished, 1);
    EXPECT_EQ(lap.app->race().spots_left, 4);
}

// A healthy race never waits as long as the last resort: it runs exactly as
// it does without one.
TEST(CourseRescue, AHealthyRaceIsUntouched) {
    const auto race = [](double rescue_seconds) {
        race_test::Content content;
        auto options = short_race("3", 21, 20, 4);
        options.rescue_seconds = rescue_seconds;
        game::RaceRunner runner(options, content.services);
        EXPECT_TRUE(runner.launch()) << runner.error();
        return runner.run();
    };
    const auto with = race(game::LapRescue::kDefaultWaitSeconds);
    const auto without = race(0);
    ASSERT_TRUE(with.completed) << with.note;
    ASSERT_TRUE(without.completed) << without.note;
    EXPECT_TRUE(with.diagnostics.empty());
    EXPECT_EQ(with.ranking, without.ranking);
    EXPECT_EQ(with.sim_seconds, without.sim_seconds);
    ASSERT_EQ(with.laps.size(), without.laps.size());
    for (std::size_t i = 0; i < with.laps.size(); ++i) {
        EXPECT_EQ(with.laps[i].sim_seconds, without.laps[i].sim_seconds);
        EXPECT_EQ(with.laps[i].eliminated, without.laps[i].eliminated);
        EXPECT_EQ(with.laps[i].rescued, 0);
        EXPECT_LT(with.laps[i].longest_wait, game::LapRescue::kDefaultWaitSeconds);
    }
}

// Every marble there is: 368 wait behind the barrier, all of them in the
// tunnel and none up the right channel, where the qualifiers come down.
TEST(CourseRescue, TheTunnelHoldsTheLargestField) {
    game::GameOptions options;
    options.track = "4";
    options.participants = race_test::catalogue_codes(1000);
    engine::Resources packaged;
    packaged.set_roots({QUANDREL_ASSETS_DIR});
    for (const char* folder : {"usa", "can", "eng"})
        for (const auto& f : packaged.list_dir(std::string("scenes/states/") + folder))
            if (f.ends_with(".scene")) options.participants.push_back(f.substr(0, f.size() - 6));
    ASSERT_EQ(options.participants.size(), 368u);
    options.follow = options.participants.front();
    options.seed = 9204;
    OpenedLap lap(options);
    ASSERT_TRUE(lap.opened);
    const auto marbles = race_marbles(*lap.app);
    ASSERT_EQ(marbles.size(), 368u);
    float highest = 1e9f;
    for (const game::CountryMarble* m : marbles) {
        EXPECT_TRUE(lap.app->map_template()->in_tunnel(m->global_position()))
            << m->code() << " at " << m->global_position().x << ", " << m->global_position().y;
        highest = std::min(highest, m->global_position().y + 2160);
    }
    // Room to spare: the pile stays below the right channel's inner wall foot.
    EXPECT_GT(highest, 815.0f);
}

}  // namespace
