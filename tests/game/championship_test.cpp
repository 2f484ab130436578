// A season's rules: points per place, the lap-1 point, the order of the
// standings and its tie-breaks, movement between races, and the tracks drawn.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/Championship.h"

namespace {

using game::Championship;

// Splits at any run of whitespace, so a ranking can be written as "W X Y Z", best place first.
// Empty text gives an empty list.
std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// Builds a season for the tests below. The track list is padded to kMinRaces, so a table row with
// one or two races still gets a season of allowed length; such a season is then simply not
// finished. Every track is "1", as the standings do not depend on it.
Championship season(std::vector<std::string> field, std::vector<int> points, bool fastest,
                    int races) {
    Championship::Setup setup;
    setup.field = std::move(field);
    setup.tracks.assign(static_cast<std::size_t>(std::max(races, Championship::kMinRaces)), "1");
    setup.elim_per_lap = 1;
    setup.points = std::move(points);
    setup.fastest_lap_point = fastest;
    return Championship(std::move(setup));
}

// One race's outcome: the codes from first to last, parted by spaces, and the marble first at the
// end of lap 1, or empty text for none.
struct RaceRow {
    const char* ranking;
    const char* lap_one_first;
};

// One season and the table it must lead to. There is no separate field: the test takes it from the
// first race's ranking, so that race has to name every marble.
struct StandingsCase {
    const char* name;
    std::vector<int> points;
    bool fastest_lap_point;
    std::vector<RaceRow> races;
    const char* order;  // expected standings, leader first
    // Listed in the order of the standings, not of the field. In the second case Y has 2 + 5 = 7
    // points, while X has 5 + 1 and W 3 + 3, both 6; X goes ahead by its one win.
    std::vector<int> expected_points;
};

// Every tie below is won by the code that sorts later, so that a missing
// tie-break (falling through to the code) shows.
const StandingsCase kStandings[] = {
    {"points add up over races",
     {5, 3, 2, 1},
     false,
     {{"W X Y Z", ""}, {"W Y X Z", ""}},
     "W Y X Z",
     {10, 5, 5, 2}},
    {"equal points: more wins first",
     {5, 3, 2, 1},
     false,
     {{"X W Y Z", ""}, {"Y W Z X", ""}},
     "Y X W Z",
     {7, 6, 6, 3}},
    {"equal points and wins: more second places first",
     {5, 3, 2, 1},
     false,
     {{"X Y W Z", ""}, {"W X Y Z", ""}, {"Y Z W X", ""}},
     "Y X W Z",
     {10, 9, 9, 5}},
    {"equal points, wins and seconds: the better latest race first",
     {5, 3, 2, 1},
     false,
     {{"Y Z W X", ""}, {"Z Y X W", ""}},
     "Z Y X W",
     {8, 8, 3, 3}},
    {"places past the table score nothing; the latest race still splits them",
     {3, 1},
     false,
     {{"W X Y Z", ""}, {"W X Z Y", ""}},
     "W X Z Y",
     {6, 2, 0, 0}},
    {"the lap-1 point counts when the season gives it",
     {5, 3, 2, 1},
     true,
     {{"W X Y Z", "X"}, {"X W Y Z", "Z"}},
     "X W Y Z",
     {9, 8, 4, 3}},
    {"the lap-1 point is ignored when the season does not give it",
     {5, 3, 2, 1},
     false,
     {{"W X Y Z", "X"}, {"X W Y Z", "Z"}},
     "X W Y Z",
     {8, 8, 4, 2}},
    {"default table over eleven marbles",
     Championship::default_points(),
     false,
     {{"A B C D E F G H I J K", ""}},
     "A B C D E F G H I J K",
     {25, 18, 15, 12, 10, 8, 6, 4, 2, 1, 0}},
};

TEST(Championship, StandingsFollowPointsThenWinsThenSecondsThenTheLatestRace) {
    for (const StandingsCase& c : kStandings) {
        SCOPED_TRACE(c.name);
        const auto field = words(c.races.front().ranking);
        Championship ch =
            season(field, c.points, c.fastest_lap_point, static_cast<int>(c.races.size()));
        // With the lap-1 point given, X scores 3 + 1 for the first race and 5 for the second, 9 in
        // all, against W's 5 + 3 = 8. Without it both have 8 and one win, and the order rests on
        // later tie-breaks.
        for (const RaceRow& r : c.races)
            ASSERT_TRUE(ch.add_result({"1", words(r.ranking), r.lap_one_first}));
        const auto standings = ch.standings();
        std::vector<std::string> order;
        std::vector<int> points;
        for (const auto& s : standings) {
            order.push_back(s.code);
            points.push_back(s.points);
        }
        EXPECT_EQ(order, words(c.order));
        EXPECT_EQ(points, c.expected_points);
        // Positions run 1, 2, 3 without gaps or sharing, even where two marbles have equal points.
        for (std::size_t i = 0; i < standings.size(); ++i)
            EXPECT_EQ(standings[i].position, static_cast<int>(i) + 1);
    }
}

TEST(Championship, StandingsCountWinsSecondsPlacesAndMovementSinceTheRaceBefore) {
    Championship ch = season(words("W X Y Z"), {5, 3, 2, 1}, false, 3);
    // The season's own tracks are all "1", yet results for "4" and "7" are accepted: adding a
    // result does not hold its track against the schedule.
    ASSERT_TRUE(ch.add_result({"4", words("W X Y Z"), ""}));
    // After one race there is no earlier table to compare with, so nobody has moved.
    for (const auto& s : ch.standings()) EXPECT_EQ(s.movement(), 0) << s.code;
    ASSERT_TRUE(ch.add_result({"7", words("Z Y X W"), ""}));
    // Z and W tie on points, wins and seconds: Z won the latest race. So do Y and X.
    const auto s = ch.standings();
    // The expected row of one marble; places holds its finishing place in each race, in the order
    // the races were run.
    struct Row {
        const char* code;
        int position, previous, points, wins, seconds;
        std::vector<int> places;
    };
    // Z scores 1 + 5 and W 5 + 1, both 6; Y scores 2 + 3 and X 3 + 2, both 5. The previous
    // positions are the first race's order, W X Y Z.
    const Row rows[] = {{"Z", 1, 4, 6, 1, 0, {4, 1}},
                        {"W", 2, 1, 6, 1, 0, {1, 4}},
                        {"Y", 3, 3, 5, 0, 1, {3, 2}},
                        {"X", 4, 2, 5, 0, 1, {2, 3}}};
    ASSERT_EQ(s.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(rows[i].code);
        EXPECT_EQ(s[i].code, rows[i].code);
        EXPECT_EQ(s[i].position, rows[i].position);
        EXPECT_EQ(s[i].previous_position, rows[i].previous);
        // Positive means places gained: Z went from 4 to 1, a movement of 3, and W from 1 to 2, a
        // movement of -1.
        EXPECT_EQ(s[i].movement(), rows[i].previous - rows[i].position);
        EXPECT_EQ(s[i].points, rows[i].points);
        EXPECT_EQ(s[i].wins, rows[i].wins);
        EXPECT_EQ(s[i].seconds, rows[i].seconds);
        EXPECT_EQ(s[i].places, rows[i].places);
    }
    // The chart's series: the running sum after each race, in the standings' order.
    EXPECT_EQ(ch.points_over_races(s),
              (std::vector<std::vector<int>>{{1, 6}, {5, 6}, {2, 5}, {3, 5}}));
    // Standings of an earlier point of the season are those of then.
    EXPECT_EQ(ch.standings(1).front().code, "W");
    // The places are cut to the first race too, so W's later fourth place must not appear.
    EXPECT_EQ(ch.standings(1).front().places, std::vector<int>{1});
}

TEST(Championship, RefusesResultsThatAreNotOfTheSeason) {
    struct Case {
        const char* name;
        Championship::RaceResult result;
    };
    const Case cases[] = {
        {"a marble outside the field", {"1", words("W X Y Q"), ""}},
        {"a marble ranked twice", {"1", words("W X W Y"), ""}},
        {"a lap-1 marble outside the field", {"1", words("W X Y Z"), "Q"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Championship ch = season(words("W X Y Z"), {5, 3, 2, 1}, true, 3);
        EXPECT_FALSE(ch.add_result(c.result));
        // A refused result must leave the season as it was, with no race counted.
        EXPECT_EQ(ch.races_run(), 0);
    }
    Championship ch = season(words("W X Y Z"), {5, 3, 2, 1}, true, 3);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(ch.add_result({"1", words("W X Y Z"), ""}));
    EXPECT_TRUE(ch.finished());
    // Once all races are booked there is no next track, which is reported as empty text.
    EXPECT_EQ(ch.next_track(), "");
    EXPECT_FALSE(ch.add_result({"1", words("W X Y Z"), ""})) << "a fourth race of three";
}

TEST(Championship, CheckNamesWhatASetupCannotRun) {
    // A setup that passes the check, built anew for each case so that a complaint can only come
    // from the one change made to it. The points are left at the defaults of Setup.
    const auto good = [] {
        Championship::Setup s;
        s.field = words("W X Y Z");
        s.followed = s.field[1];
        s.tracks = words("1 2 3");
        s.elim_per_lap = 1;
        return s;
    };
    // Empty text means the setup can run; otherwise the text says what is wrong.
    EXPECT_EQ(Championship::check(good()), "");
    struct Case {
        const char* name;
        void (*spoil)(Championship::Setup&);
        const char* says;
    };
    const Case cases[] = {
        {"two races", [](Championship::Setup& s) { s.tracks.pop_back(); }, "3 to 16 races"},
        {"seventeen races", [](Championship::Setup& s) { s.tracks.assign(17, "1"); },
         "3 to 16 races"},
        {"a race without a track", [](Championship::Setup& s) { s.tracks[1].clear(); }, "no track"},
        {"fewer marbles than go out per lap", [](Championship::Setup& s) { s.elim_per_lap = 5; },
         "cannot race"},
        {"one marble",
         [](Championship::Setup& s) {
             // The followed marble is X, which this field no longer holds. It is cleared so that
             // the complaint is about the field's size and not about the follower.
             s.field = {"W"};
             s.followed.clear();
         },
         "cannot race"},
        {"a marble twice", [](Championship::Setup& s) { s.field.push_back("W"); }, "twice"},
        {"a followed marble outside the field", [](Championship::Setup& s) { s.followed = "Q"; },
         "not in the field"},
        {"a negative place",
         [](Championship::Setup& s) {
             // The first value is allowed and the second is not, so looking at the winner's points
             // alone would miss it.
             s.points = {5, -1};
         },
         "0 to 1000"},
        {"an enormous place", [](Championship::Setup& s) { s.points = {5000}; }, "0 to 1000"},
        {"too many scored places", [](Championship::Setup& s) { s.points.assign(33, 1); },
         "at most 32"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Championship::Setup s = good();
        c.spoil(s);
        EXPECT_NE(Championship::check(s).find(c.says), std::string::npos) << Championship::check(s);
    }
}

TEST(Championship, DrawnTracksRunEveryTrackOnceBeforeAnyAgainAndNeverTwiceInARow) {
    const auto unlocked = words("1 2 3 4 5");
    for (std::uint64_t seed : {1ull, 2ull, 3ull, 99ull, 12345ull}) {
        SCOPED_TRACE(seed);
        const auto tracks = Championship::draw_tracks(unlocked, 16, seed);
        ASSERT_EQ(tracks.size(), 16u);
        // Sixteen races over five tracks make three full cycles, starting at 0, 5 and 10. The
        // sixteenth race stands alone and is covered only by the check on neighbours.
        for (std::size_t cycle = 0; cycle + 5 <= tracks.size(); cycle += 5) {
            const std::set<std::string> once(tracks.begin() + cycle, tracks.begin() + cycle + 5);
            EXPECT_EQ(once.size(), 5u) << "cycle from race " << cycle + 1;
        }
        // The neighbours include those across two cycles, such as races 5 and 6, where a fresh
        // shuffle could otherwise start with the track just run.
        for (std::size_t i = 1; i < tracks.size(); ++i)
            EXPECT_NE(tracks[i], tracks[i - 1]) << "race " << i + 1;
        EXPECT_EQ(Championship::draw_tracks(unlocked, 16, seed), tracks) << "same seed";
    }
    EXPECT_NE(Championship::draw_tracks(unlocked, 16, 1),
              Championship::draw_tracks(unlocked, 16, 2));
    // With a single track unlocked the rule against repeats has to give way, and the season is
    // still drawn at full length.
    EXPECT_EQ(Championship::draw_tracks({"7"}, 3, 1), words("7 7 7"));
    EXPECT_NE(Championship::race_seed(5, 0), Championship::race_seed(5, 1));
    // Simply adding the race index to the seed would give 6 for both, making one season's second
    // race share its seed with another season's first.
    EXPECT_NE(Championship::race_seed(5, 1), Championship::race_seed(6, 0));
}

TEST(Championship, StandingsAsTsvHoldEveryRaceAndTheNames) {
    Championship ch = season(words("W X Y"), {5, 3, 2}, false, 3);
    ASSERT_TRUE(ch.add_result({"2", words("X W Y"), ""}));
    // A ranking may be shorter than the field: the marble left out scores nothing for that race
    // and gets a dash in its column.
    ASSERT_TRUE(ch.add_result({"9", {"X", "W"}, ""}));  // Y not ranked in race 2
    // The names come from the caller's function, and only races already run get a column: two
    // here, though the season has three.
    EXPECT_EQ(ch.standings_tsv([](const std::string& c) { return "name of " + c; }),
              "position\tcode\tname\tpoints\twins\trace 1 (track 2)\trace 2 (track 9)\n"
              "1\tX\tname of X\t10\t2\t1\t1\n"
              "2\tW\tname of W\t6\t0\t2\t2\n"
              "3\tY\tname of Y\t2\t0\t3\t-\n");
}

}  // namespace
