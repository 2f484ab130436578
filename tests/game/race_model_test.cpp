// The referee's rule tables, without a scene: a world of a few lines whose
// clock the test moves, marbles that only say who they are and record where
// they were sent, and the model between them.
#include <algorithm>
#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/GameSettings.h"
#include "game/RaceEntrant.h"
#include "game/RaceModel.h"
#include "game/RaceState.h"
#include "game/RaceWorld.h"

namespace {

using game::RaceModel;

constexpr double kStep = 1.0 / 60;
constexpr engine::Vec2 kTunnel{391, -1118};

struct World : game::RaceWorld {
    std::uint64_t steps = 0;
    double time = 0;
    std::vector<std::string> tracks{"1", "2", "3"};  // unlocked, with a scene

    std::uint64_t step() const override { return steps; }
    double seconds() const override { return time; }
    engine::Vec2 tunnel_entry() const override { return kTunnel; }
    bool track_exists(const std::string& id) const override {
        return std::find(tracks.begin(), tracks.end(), id) != tracks.end();
    }
    std::vector<std::string> raceable_tracks() const override { return tracks; }
    // The draw's order is the unlocked order: the rules around it show.
    void shuffle_tracks(std::vector<std::string>& /*tracks*/) override {}
    game::LapRescue::Course course() override { return {}; }
};

struct Marble : game::RaceEntrant {
    explicit Marble(std::string c) : name(std::move(c)) {}
    std::string name;
    bool racing = true;
    bool gone = false;
    std::optional<engine::Vec2> sent_to;

    bool in_race() const override { return racing; }
    bool leaving() const override { return gone; }
    std::string code() const override { return name; }
    std::string flag_texture() const override { return "flags/" + name + ".png"; }
    void send_to_tunnel(engine::Vec2 at) override { sent_to = at; }
    void leave_race() override { gone = true; }
};

// "M001", "M002", ...
std::string marble_name(int i) {
    std::string digits = std::to_string(i + 1);
    return "M" + std::string(digits.size() < 3 ? 3 - digits.size() : 0, '0') + digits;
}

// A race of `marbles` marbles with `elim` eliminated per lap, its first lap
// open, driven the way the flow and the map drive the model.
struct Referee {
    World world;
    game::GameSettings settings;
    game::RaceState race;
    RaceModel model{race, settings, world};
    std::deque<Marble> field;
    std::vector<RaceModel::LapEnd> ends;
    RaceModel::Connections links;

    Referee(int marbles, int elim, std::optional<int> followed = std::nullopt) {
        settings.elim_per_lap = elim;
        for (int i = 0; i < marbles; ++i) field.emplace_back(marble_name(i));
        if (followed) settings.sel_country_iso = marble_name(*followed);
        links.add(model, model.lap_ended,
                  [this](const RaceModel::LapEnd& e) { ends.push_back(e); });
        model.set_participants(marbles);
        model.start_race();
        open_lap();
    }

    void open_lap() {
        model.note_lap_start();
        model.lap_opened();
    }
    // One physics step: the clock moves on and the referee runs.
    void step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            world.time += kStep;
            world.steps += 1;
            model.physics_step();
        }
    }
    Marble& marble(const std::string& code) {
        return *std::find_if(field.begin(), field.end(),
                             [&](const Marble& m) { return m.name == code; });
    }
    // The marbles still in the race, in the field's order.
    std::vector<std::string> running() const {
        std::vector<std::string> out;
        for (const Marble& m : field)
            if (!m.gone) out.push_back(m.name);
        return out;
    }
    // Books `codes` one step apart, then waits for the lap's end.
    void finish(const std::vector<std::string>& codes) {
        for (const auto& code : codes) {
            model.marble_ended(&marble(code));
            step();
        }
        step(60);
    }
    // The between-laps screen's next lap, as the flow runs it.
    void next_lap() {
        model.next_lap();
        model.note_lap_start();
        model.lap_set_up();
        model.lap_opened();
        for (Marble& m : field) m.sent_to.reset();
    }
};

TEST(RaceModelBooking, EachFinishInOrderQualifiesOrLeavesTheRace) {
    struct Case {
        const char* what;
        int marbles, spots;
        bool final_lap;
        // Per finisher: 'q' back to the tunnel, 'e' eliminated, 'f' through the final.
        std::string fates;
    };
    const std::vector<Case> cases = {
        {"a lap of 5 with 3 spots", 5, 3, false, "qqqee"},
        {"every spot taken by the last one", 4, 4, false, "qqqq"},
        {"no spot at all", 3, 0, false, "eee"},
        {"the final lap", 3, 3, true, "fff"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Referee r(c.marbles, 1);
        r.race.spots_left = c.spots;
        r.race.final_lap = c.final_lap;
        std::vector<RaceModel::Finish> booked;
        r.links.add(r.model, r.model.finish_booked,
                    [&](const RaceModel::Finish& f) { booked.push_back(f); });

        std::vector<std::string> out;
        for (int i = 0; i < c.marbles; ++i) {
            Marble& m = r.field[i];
            r.model.marble_ended(&m);
            r.step();
            SCOPED_TRACE(m.name);
            ASSERT_EQ(booked.size(), static_cast<std::size_t>(i + 1));
            const RaceModel::Finish& f = booked.back();
            EXPECT_EQ(f.position, i + 1);
            EXPECT_EQ(m.result, i + 1);
            EXPECT_EQ(f.code, m.name);
            EXPECT_EQ(f.flag, "flags/" + m.name + ".png");
            EXPECT_EQ(r.race.spots_left, c.spots - i - 1);
            const char fate = c.fates[i];
            EXPECT_EQ(f.qualified, fate == 'q');
            EXPECT_EQ(f.eliminated, fate == 'e');
            // A qualifier waits in the tunnel; everyone else leaves the world.
            EXPECT_EQ(m.gone, fate != 'q');
            EXPECT_EQ(m.sent_to.has_value(), fate == 'q');
            if (m.sent_to) {
                EXPECT_EQ(*m.sent_to, kTunnel);
            }
            if (fate != 'q') out.push_back(m.name);
        }
        EXPECT_EQ(r.race.finished, c.marbles);
        EXPECT_EQ(r.race.results.at(0), out);
    }
}

TEST(RaceModelBooking, TheTrendComparesWithTheLastLapAndTheFollowedMarbleIsMarked) {
    Referee r(4, 1, /*followed=*/2);
    r.race.spots_left = 2;
    std::vector<RaceModel::Finish> booked;
    r.links.add(r.model, r.model.finish_booked,
                [&](const RaceModel::Finish& f) { booked.push_back(f); });
    r.field[0].last_result = 3;  // finishes 1st: up
    r.field[1].last_result = 2;  // 2nd again: right
    r.field[2].last_result = 1;  // 3rd, followed: down, and out
    // field[3] never finished before: up
    for (Marble& m : r.field) {
        r.model.marble_ended(&m);
        r.step();
    }
    ASSERT_EQ(booked.size(), 4u);
    const std::vector<std::string> trends = {booked[0].trend, booked[1].trend, booked[2].trend,
                                             booked[3].trend};
    EXPECT_EQ(trends, (std::vector<std::string>{"up", "right", "down", "up"}));
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(r.field[i].last_result, static_cast<int>(i) + 1);
    EXPECT_EQ(std::count_if(booked.begin(), booked.end(),
                            [](const RaceModel::Finish& f) { return f.followed; }),
              1);
    EXPECT_TRUE(booked[2].followed);
    EXPECT_TRUE(r.race.player_eliminated);
}

TEST(RaceModelBooking, OnlyAMarbleOfTheRaceIsBookedAndOnceALap) {
    Referee r(6, 1);
    r.race.spots_left = 5;
    r.model.marble_ended(nullptr);
    r.field[0].racing = false;  // a body that only carries the behaviour
    r.model.marble_ended(&r.field[0]);
    r.field[1].gone = true;  // already leaving the world
    r.model.marble_ended(&r.field[1]);
    EXPECT_EQ(r.race.finished, 0);
    EXPECT_EQ(r.race.spots_left, 5);
    EXPECT_EQ(r.field[0].booked_step, game::RaceEntrant::kNeverBooked);

    // Two finish areas report the same marble in one step: one finish.
    r.model.marble_ended(&r.field[2]);
    r.model.marble_ended(&r.field[2]);
    EXPECT_EQ(r.race.finished, 1);
    EXPECT_EQ(r.field[2].booked_step, r.world.steps);
    // Two marbles in one step are two finishes.
    r.model.marble_ended(&r.field[3]);
    EXPECT_EQ(r.field[3].result, 2);
    // A qualifier that reaches a finish again later in the lap is no new
    // finish; in the next lap it is.
    r.step();
    r.model.marble_ended(&r.field[2]);
    EXPECT_EQ(r.field[2].result, 1);
    EXPECT_EQ(r.race.finished, 2);
    r.model.lap_set_up();
    r.model.marble_ended(&r.field[2]);
    EXPECT_EQ(r.field[2].result, 3);
    EXPECT_EQ(r.race.finished, 3);
}

TEST(RaceModelLapEnd, TheLapEndsOneSecondAfterItsLastMarbleAndOnce) {
    Referee r(3, 1);  // 3 marbles, 2 spots
    r.model.marble_ended(&r.field[0]);
    r.model.marble_ended(&r.field[1]);
    r.step(600);  // the spots are full, but a marble is still on the course
    EXPECT_FALSE(r.model.lap_end_due());
    EXPECT_TRUE(r.ends.empty());

    r.model.marble_ended(&r.field[2]);
    EXPECT_TRUE(r.model.lap_end_due());
    r.step(59);
    EXPECT_TRUE(r.ends.empty());
    r.step();
    ASSERT_EQ(r.ends.size(), 1u);
    EXPECT_FALSE(r.model.lap_end_due());
    r.step(120);
    EXPECT_EQ(r.ends.size(), 1u);

    const RaceModel::LapEnd& end = r.ends.front();
    EXPECT_EQ(end.lap, 1);
    EXPECT_EQ(end.marbles, 3);
    EXPECT_EQ(end.spots, 2);
    EXPECT_EQ(end.eliminated, 1);
    EXPECT_FALSE(end.race_over);
    // The next lap's numbers are set: the final of the two qualifiers.
    EXPECT_EQ(r.race.countries_left, 2);
    EXPECT_EQ(r.race.spots_left, 0);
    EXPECT_TRUE(r.race.final_lap);
}

// Whole races through the referee: the lap lines (marbles, spots,
// eliminated) for field sizes and eliminations per lap, and a ranking of
// everyone with lap 1's eliminated last in their finishing order.
TEST(RaceModelLaps, TheNextLapsNumbersForEachFieldAndEliminationsPerLap) {
    struct Case {
        const char* what;
        int marbles, elim;
        std::vector<std::pair<int, int>> laps;  // marbles, spots; the last one the final
    };
    const std::vector<Case> cases = {
        {"197 with 20",
         197,
         20,
         {{197, 180},
          {180, 160},
          {160, 140},
          {140, 120},
          {120, 100},
          {100, 80},
          {80, 60},
          {60, 40},
          {40, 20},
          {20, 0}}},
        {"5 with 1", 5, 1, {{5, 4}, {4, 3}, {3, 2}, {2, 0}}},
        {"3 with 1", 3, 1, {{3, 2}, {2, 0}}},
        {"2 marbles: one final lap", 2, 1, {{2, 0}}},
        {"20 with 20: one final lap", 20, 20, {{20, 0}}},
        {"21 with 20", 21, 20, {{21, 20}, {20, 0}}},
        {"40 with 20", 40, 20, {{40, 20}, {20, 0}}},
        {"256 with 100", 256, 100, {{256, 200}, {200, 100}, {100, 0}}},
        {"7 with 3", 7, 3, {{7, 6}, {6, 3}, {3, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Referee r(c.marbles, c.elim);
        std::vector<std::string> lap1_out;
        for (std::size_t lap = 0; lap < c.laps.size(); ++lap) {
            SCOPED_TRACE("lap " + std::to_string(lap + 1));
            const bool final_lap = lap + 1 == c.laps.size();
            EXPECT_EQ(r.race.final_lap, final_lap);
            EXPECT_EQ(r.race.countries_left, c.laps[lap].first);
            // Odd laps finish in the field's order, even ones the other way round.
            auto order = r.running();
            if (lap % 2 == 1) std::reverse(order.begin(), order.end());
            ASSERT_EQ(order.size(), static_cast<std::size_t>(c.laps[lap].first));
            r.finish(order);
            ASSERT_EQ(r.ends.size(), lap + 1);
            const RaceModel::LapEnd& end = r.ends.back();
            EXPECT_EQ(end.lap, static_cast<int>(lap) + 1);
            EXPECT_EQ(end.marbles, c.laps[lap].first);
            EXPECT_EQ(end.race_over, final_lap);
            if (final_lap) {
                EXPECT_EQ(end.eliminated, 0);
                break;
            }
            EXPECT_EQ(end.spots, c.laps[lap].second);
            EXPECT_EQ(end.eliminated, c.laps[lap].first - c.laps[lap].second);
            if (lap == 0) lap1_out.assign(order.begin() + c.laps[0].second, order.end());
            r.next_lap();
        }
        const auto& ranking = r.race.final_results;
        ASSERT_EQ(ranking.size(), static_cast<std::size_t>(c.marbles));
        EXPECT_EQ(std::set<std::string>(ranking.begin(), ranking.end()).size(), ranking.size());
        EXPECT_TRUE(std::equal(lap1_out.begin(), lap1_out.end(), ranking.end() - lap1_out.size()));
    }
}

// 5 marbles, 1 out per lap, A to E: the final ranking is the final's
// finishers, then each earlier lap's eliminated, latest lap first; the
// followed marble's place and elimination are kept.
TEST(RaceModelFinal, TheRankingAndTheSignalsOfAWholeRace) {
    Referee r(5, 1, /*followed=*/0);
    std::vector<std::string> events;
    auto& m = r.model;
    r.links.add(m, m.lap_started,
                [&](int lap) { events.push_back("start " + std::to_string(lap)); });
    r.links.add(m, m.finish_booked, [&](const RaceModel::Finish& f) {
        events.push_back(f.code + (f.qualified ? " in" : f.eliminated ? " out" : " ranked"));
    });
    r.links.add(m, m.lap_ended, [&](const RaceModel::LapEnd& e) {
        events.push_back("end " + std::to_string(e.lap) + (e.race_over ? ", over" : ""));
    });
    r.links.add(m, m.race_ended, [&] { events.push_back("race ended"); });
    r.links.add(m, m.lap_prepared, [&] { events.push_back("prepared"); });
    r.links.add(m, m.finale_started, [&] { events.push_back("finale"); });

    const auto [a, b, c, d, e] =
        std::tuple{marble_name(0), marble_name(1), marble_name(2), marble_name(3), marble_name(4)};
    r.finish({a, b, c, d, e});  // e out
    EXPECT_EQ(r.race.current_lap_order, std::vector<std::string>{});
    r.next_lap();
    EXPECT_EQ(r.race.current_lap_order, (std::vector<std::string>{a, b, c, d}));
    r.finish({d, c, b, a});  // the followed marble is out
    EXPECT_TRUE(r.race.player_eliminated);
    r.next_lap();
    r.finish({b, d, c});  // c out
    r.next_lap();
    EXPECT_TRUE(r.race.race_ended);
    r.finish({d, b});
    EXPECT_EQ(r.race.final_results, (std::vector<std::string>{d, b, c, a, e}));
    EXPECT_EQ(r.race.player_result, 4);
    m.show_finale();
    EXPECT_TRUE(r.race.show_medals);

    const std::string e1 = "end 1", e2 = "end 2", e3 = "end 3";
    EXPECT_EQ(events,
              (std::vector<std::string>{
                  a + " in",     b + " in",     c + " in",     d + " in",    e + " out", e1,  //
                  "prepared",    "start 2",                                                   //
                  d + " in",     c + " in",     b + " in",     a + " out",   e2,              //
                  "prepared",    "start 3",                                                   //
                  b + " in",     d + " in",     c + " out",    e3,                            //
                  "prepared",    "start 4",                                                   //
                  d + " ranked", b + " ranked", "end 4, over", "race ended",                  //
                  "finale"}));
}

// A replay undoes what the lap's end decided and runs the lap again from
// its starting numbers: finished the same way, it ends the same way.
TEST(RaceModelReplay, AReplayedLapEndsAsItsFirstRunAndTheFinalCanBeReplayedToo) {
    const auto lap_line = [](const RaceModel::LapEnd& e) {
        return std::vector<int>{e.lap, e.marbles, e.spots, e.eliminated, e.race_over};
    };
    const auto replay = [](Referee& r) {
        r.model.undo_lap_end();
        r.model.restart_lap();
        r.model.note_lap_start();
        r.model.lap_set_up();
        r.model.lap_opened();
    };
    Referee r(4, 1, /*followed=*/3);
    const auto order1 = r.running();
    r.finish(order1);  // the followed marble is out
    const RaceModel::LapEnd first = r.ends.back();
    const game::RaceState after_first = r.race;
    ASSERT_TRUE(r.race.player_eliminated);

    // The eliminated marble comes back for the replay, as the flow re-creates it.
    r.marble(order1.back()).gone = false;
    replay(r);
    EXPECT_FALSE(r.race.player_eliminated);
    EXPECT_EQ(r.race.countries_left, 4);
    EXPECT_EQ(r.race.spots_left, 3);
    EXPECT_TRUE(r.race.results[0].empty());
    r.finish(order1);
    EXPECT_EQ(lap_line(r.ends.back()), lap_line(first));
    EXPECT_EQ(r.race.results, after_first.results);
    EXPECT_EQ(r.race.countries_left, after_first.countries_left);
    EXPECT_EQ(r.race.spots_left, after_first.spots_left);

    // On to the final, which ends the race; replayed, it ranks anew.
    r.next_lap();
    r.finish(r.running());
    r.next_lap();
    ASSERT_TRUE(r.race.race_ended);
    auto final_order = r.running();
    r.finish(final_order);
    ASSERT_TRUE(r.ends.back().race_over);
    for (const auto& code : final_order) r.marble(code).gone = false;
    replay(r);
    std::reverse(final_order.begin(), final_order.end());
    r.finish(final_order);
    ASSERT_TRUE(r.ends.back().race_over);
    EXPECT_EQ(r.race.final_results.size(), 4u);
    EXPECT_TRUE(std::equal(final_order.begin(), final_order.end(), r.race.final_results.begin()));
    EXPECT_EQ(r.race.final_results.back(), order1.back());
}

// Random tracks: the draws from the race's bag of unlocked tracks.
TEST(RaceModelTracks, TheBagNeverRepeatsTheTrackJustRacedAndOnlyHoldsTracksWithAScene) {
    struct Case {
        const char* what;
        std::vector<std::string> bag;
        std::string current;
        int lap;
        std::optional<std::string> drawn;
        std::vector<std::string> bag_after;
    };
    // The world's raceable tracks are 1, 2, 3 in that order; the race chose 1.
    const std::vector<Case> cases = {
        {"the next of the bag", {"2", "3", "1"}, "2", 3, "3", {"3", "1"}},
        {"a track without a scene is passed over", {"9", "2", "3"}, "1", 3, "2", {"2", "3"}},
        {"an empty bag refills, the track just raced not first", {}, "1", 4, "3", {"3", "2", "1"}},
        {"refilled after lap 1: never the chosen track again", {}, "1", 2, "2", {"2", "3"}},
        {"refilled, the track just raced elsewhere", {"2"}, "2", 5, "1", {"1", "2", "3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Referee r(4, 1);
        r.settings.sel_track_id = "1";
        r.race.track_ids = c.bag;
        r.race.current_track_id = c.current;
        r.race.current_lap = c.lap;
        EXPECT_EQ(r.model.draw_track(), c.drawn);
        EXPECT_EQ(r.race.track_ids, c.bag_after);
        if (c.drawn) {
            EXPECT_EQ(r.race.current_track_id, *c.drawn);
        }
    }
    Referee none(4, 1);
    none.world.tracks.clear();
    EXPECT_EQ(none.model.draw_track(), std::nullopt);
}

TEST(RaceModelSignals, AViewsConnectionsGoWithTheViewOrStayWhenTheModelWentFirst) {
    int heard = 0;
    auto referee = std::make_unique<Referee>(2, 1);
    {
        RaceModel::Connections view;
        view.add(referee->model, referee->model.lap_started, [&](int) { ++heard; });
        referee->model.lap_opened();
        EXPECT_EQ(heard, 1);
    }
    referee->model.lap_opened();
    EXPECT_EQ(heard, 1);

    RaceModel::Connections outlives;
    outlives.add(referee->model, referee->model.lap_started, [&](int) { ++heard; });
    referee.reset();
    outlives.reset();  // nothing left to disconnect from
    EXPECT_EQ(heard, 1);
}

}  // namespace
