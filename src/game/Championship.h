#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace game {

// A season of races over one field: its setup (the marbles, a track per
// race, the eliminations per lap, the points table), the ranking of every
// race run so far, and the standings those give. Pure rules: no scene, no
// file, so the screens, the command line and the tests share them.
class Championship {
public:
    static constexpr int kMinRaces = 3;
    static constexpr int kMaxRaces = 16;
    // Places a points table may score (the table's length).
    static constexpr std::size_t kMaxScoredPlaces = 32;
    // A place's points, at most: keeps a season's sum far inside an int.
    static constexpr int kMaxPlacePoints = 1000;

    struct Setup {
        std::vector<std::string> field;   // marble codes
        std::string followed;             // its code, empty when none is followed
        std::vector<std::string> tracks;  // one track id per race, in race order
        int elim_per_lap = 20;
        // Points for places 1, 2, ...; places past the table score nothing.
        std::vector<int> points = default_points();
        // One point more for the marble that finished first in lap 1.
        bool fastest_lap_point = false;
        std::uint64_t seed = 1;
    };

    struct RaceResult {
        std::string track;
        std::vector<std::string> ranking;  // winner first
        // The marble that finished first in lap 1; empty when none was booked.
        std::string lap_one_first;
    };

    // One marble's line of the standings after some races.
    struct Standing {
        std::string code;
        int points = 0;
        int wins = 0;
        int seconds = 0;
        // Its place in each race so far (1 = won), 0 where it was not ranked.
        std::vector<int> places;
        int position = 0;  // in these standings, 1 = leads
        // Its position before the latest race; 0 when there was none.
        int previous_position = 0;
        // Positions gained since the race before (negative: lost); 0 after race 1.
        int movement() const { return previous_position ? previous_position - position : 0; }
    };

    static std::vector<int> default_points();

    Championship() = default;
    explicit Championship(Setup setup) : setup_(std::move(setup)) {}

    // What the setup cannot run as a season, or empty when it can: 3 to 16
    // races, a track for each, a field of at least 2 (and at least the
    // eliminations per lap) without a code twice, a followed marble of the
    // field, a points table of at most kMaxScoredPlaces places, each from 0
    // to kMaxPlacePoints.
    static std::string check(const Setup& setup);

    // `count` track ids drawn from `unlocked`: no track again before every
    // one has run once, and never the same track twice in a row while there
    // are two or more. The same seed gives the same tracks.
    static std::vector<std::string> draw_tracks(const std::vector<std::string>& unlocked, int count,
                                                std::uint64_t seed);
    // The seed of race `index` (0-based) of a season of `season_seed`.
    static std::uint64_t race_seed(std::uint64_t season_seed, int index);

    const Setup& setup() const { return setup_; }
    const std::vector<RaceResult>& results() const { return results_; }
    int race_count() const { return static_cast<int>(setup_.tracks.size()); }
    int races_run() const { return static_cast<int>(results_.size()); }
    bool finished() const { return races_run() >= race_count(); }
    // The track of the next race; empty once the season is over.
    std::string next_track() const;

    // Books the next race's result. False, changing nothing, once the
    // season is over or when the ranking names a marble outside the field or
    // one twice, or the lap-1 marble is not of the field.
    bool add_result(RaceResult result);

    // The points a place earns (1 = won); 0 past the table.
    int points_for_place(int place) const;
    // Points a marble earned in race `index` (its place, and the lap-1 point).
    int race_points(const std::string& code, int index) const;

    // The standings after the first `races` races (all run when omitted),
    // best first: most points, then most wins, then most second places, then
    // the better place in the latest race (and the one before, and so on),
    // then the code, so that the order never depends on the field's.
    std::vector<Standing> standings(std::optional<int> races = std::nullopt) const;
    // Each marble's points after each race run (points_over_races[i][r] is
    // the sum after race r + 1), in the order of standings().
    std::vector<std::vector<int>> points_over_races(const std::vector<Standing>& order) const;

    // The standings after every race run as tab-separated text: a header
    // line, then one line a marble (position, code, name, points, wins, its
    // place in each race); `name` gives a marble's name (none: the code).
    std::string standings_tsv(
        const std::function<std::string(const std::string&)>& name = {}) const;

private:
    // The standings after the first `n` races, without their movement.
    std::vector<Standing> ranked(int n) const;

    Setup setup_;
    std::vector<RaceResult> results_;
};

}  // namespace game
