/*
 * Turns the rankings of the races run into season points and standings. A setup should pass
 * `check` before a season is built from it, since the constructor takes it as given. `add_result`
 * appends to `results_`, whose length also serves as the index of the next race. Points and
 * standings are worked out afresh from `setup_` and `results_` on each call, so no stored total
 * can go stale.
 */
#include "game/Championship.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/math/Random.h"

namespace game {
namespace {

// splitmix64's finaliser: neighbouring seeds give unrelated race seeds.
std::uint64_t mix(std::uint64_t z) {
    // Unsigned arithmetic wraps, as the mixing needs. The addition keeps an input of 0 from coming
    // out as 0. Each step can be undone, so two different inputs never give the same output.
    z += 0x9e3779b97f4a7c15ull;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

// The words joined: one string built by appending, which GCC 12's bounds
// checks do not misread as the temporaries of a chain of operator+.
std::string words(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (std::string_view p : parts) text.append(p);
    return text;
}

// Takes its own copy because it sorts: equal codes end up side by side, so b, a, b becomes a, b, b
// and one pass finds the pair.
bool has_duplicate(std::vector<std::string> codes) {
    std::sort(codes.begin(), codes.end());
    return std::adjacent_find(codes.begin(), codes.end()) != codes.end();
}

}  // namespace

std::vector<int> Championship::default_points() {
    return {25, 18, 15, 12, 10, 8, 6, 4, 2, 1};
}

// Reports the first problem only, so the order of the tests decides which message the player gets.
std::string Championship::check(const Setup& s) {
    const int races = static_cast<int>(s.tracks.size());
    if (races < kMinRaces || races > kMaxRaces)
        return words({"a season has ", std::to_string(kMinRaces), " to ", std::to_string(kMaxRaces),
                      " races, not ", std::to_string(races)});
    for (const auto& t : s.tracks)
        if (t.empty()) return "a race has no track";
    if (s.elim_per_lap < 1) return "at least one marble must be eliminated per lap";
    const int field = static_cast<int>(s.field.size());
    // With 20 eliminated per lap, 15 marbles are refused; with 1 per lap, a single marble still
    // is, because the floor is 2.
    if (field < std::max(2, s.elim_per_lap))
        return words({std::to_string(field), " marbles cannot race with ",
                      std::to_string(s.elim_per_lap),
                      " eliminated per lap: take at least that many, and at least 2"});
    if (has_duplicate(s.field)) return "a marble is listed twice in the field";
    if (!s.followed.empty() &&
        std::find(s.field.begin(), s.field.end(), s.followed) == s.field.end())
        return words({"the followed marble '", s.followed, "' is not in the field"});
    if (s.points.size() > kMaxScoredPlaces)
        return words(
            {"the points table scores at most ", std::to_string(kMaxScoredPlaces), " places"});
    // Only the range of each value is tested: an empty table passes and scores no places, and the
    // points need not fall from place to place.
    for (int p : s.points)
        if (p < 0 || p > kMaxPlacePoints)
            return words({"a place scores 0 to ", std::to_string(kMaxPlacePoints), " points, not ",
                          std::to_string(p)});
    return {};
}

std::vector<std::string> Championship::draw_tracks(const std::vector<std::string>& unlocked,
                                                   int count, std::uint64_t seed) {
    std::vector<std::string> drawn;
    if (unlocked.empty() || count <= 0) return drawn;
    // The constant gives the draw another starting value than `mix(seed)` alone would.
    engine::Random random(mix(seed ^ 0x7472616b73ull));
    std::vector<std::string> bag;
    // Tracks come off the back of a shuffled bag, refilled when empty. With 3 tracks and a count
    // of 7 the bag is filled three times: each track runs twice and one a third time. Avoiding a
    // repeat across a refill relies on the ids in `unlocked` being distinct, since the swap brings
    // the front id to the back.
    while (static_cast<int>(drawn.size()) < count) {
        if (bag.empty()) {
            bag = unlocked;
            random.shuffle(bag);
            // A refilled bag never starts with the track just raced.
            if (!drawn.empty() && bag.size() > 1 && bag.back() == drawn.back())
                std::swap(bag.back(), bag.front());
        }
        drawn.push_back(bag.back());
        bag.pop_back();
    }
    return drawn;
}

// Counting from 1 keeps race 0 from using the bare season seed. The multiplier is odd and `mix` is
// one-to-one, so no two races of a season share a seed.
std::uint64_t Championship::race_seed(std::uint64_t season_seed, int index) {
    return mix(season_seed + 0x632be59bd9b4e019ull * static_cast<std::uint64_t>(index + 1));
}

// The `finished` test keeps the index inside `tracks`; a default-built season has no tracks and
// counts as finished at once.
std::string Championship::next_track() const {
    return finished() ? std::string() : setup_.tracks[results_.size()];
}

// All tests come before the append, so a refusal leaves the season untouched. The ranking may be
// shorter than the field; marbles left out of it are unranked in that race.
bool Championship::add_result(RaceResult result) {
    if (finished()) return false;
    const std::unordered_set<std::string> field(setup_.field.begin(), setup_.field.end());
    for (const auto& code : result.ranking)
        if (!field.count(code)) return false;
    if (has_duplicate(result.ranking)) return false;
    if (!result.lap_one_first.empty() && !field.count(result.lap_one_first)) return false;
    results_.push_back(std::move(result));
    return true;
}

// With the default table, place 1 gives 25, place 10 gives 1 and place 11 gives 0.
int Championship::points_for_place(int place) const {
    if (place < 1 || place > static_cast<int>(setup_.points.size())) return 0;
    return setup_.points[static_cast<std::size_t>(place - 1)];
}

int Championship::race_points(const std::string& code, int index) const {
    if (index < 0 || index >= races_run()) return 0;
    const RaceResult& r = results_[static_cast<std::size_t>(index)];
    int points = 0;
    const auto it = std::find(r.ranking.begin(), r.ranking.end(), code);
    if (it != r.ranking.end())
        points += points_for_place(static_cast<int>(it - r.ranking.begin()) + 1);
    // Stands apart from the ranking, so an unranked marble can still earn this point. A win under
    // the default table plus this point makes 26.
    if (setup_.fastest_lap_point && r.lap_one_first == code) points += 1;
    return points;
}

std::vector<Championship::Standing> Championship::standings(std::optional<int> races) const {
    // Asking for more races than were run gives them all, and a negative number gives none.
    const int n = std::clamp(races.value_or(races_run()), 0, races_run());
    std::vector<Standing> rows = ranked(n);
    // After one race there is no earlier order worth comparing, so `previous_position` stays 0 and
    // `movement` gives 0. Later, a marble that was 5th and is now 2nd shows a movement of 3.
    if (n >= 2) {
        std::unordered_map<std::string, int> position_before;
        for (const Standing& s : ranked(n - 1)) position_before[s.code] = s.position;
        for (Standing& s : rows) s.previous_position = position_before[s.code];
    }
    return rows;
}

std::vector<Championship::Standing> Championship::ranked(int n) const {
    std::vector<Standing> rows;
    std::unordered_map<std::string, std::size_t> row_of;
    for (const auto& code : setup_.field) {
        // Stores the index of the row about to be added, not a pointer, because `rows` may move
        // its elements as it grows.
        row_of[code] = rows.size();
        Standing& s = rows.emplace_back();
        s.code = code;
        s.places.assign(static_cast<std::size_t>(n), 0);
    }
    for (int i = 0; i < n; ++i) {
        const RaceResult& r = results_[static_cast<std::size_t>(i)];
        for (std::size_t p = 0; p < r.ranking.size(); ++p) {
            // `at` throws on an unknown code; `add_result` has already kept such codes out of
            // `results_`.
            Standing& s = rows[row_of.at(r.ranking[p])];
            const int place = static_cast<int>(p) + 1;
            s.places[static_cast<std::size_t>(i)] = place;
            s.wins += place == 1;
            s.seconds += place == 2;
        }
        // Runs over the whole field, not just the ranked marbles, because of the lap-one point.
        for (Standing& s : rows) s.points += race_points(s.code, i);
    }
    // An unranked race counts below every place.
    const auto place_key = [](int place) { return place == 0 ? 1 << 30 : place; };
    std::sort(rows.begin(), rows.end(), [&](const Standing& a, const Standing& b) {
        if (a.points != b.points) return a.points > b.points;
        if (a.wins != b.wins) return a.wins > b.wins;
        if (a.seconds != b.seconds) return a.seconds > b.seconds;
        // Walks back from the latest race. Places 1, 3 and 3, 1 tie on points, wins and seconds,
        // so the marble that won the last race leads.
        for (std::size_t i = a.places.size(); i-- > 0;)
            if (a.places[i] != b.places[i]) return place_key(a.places[i]) < place_key(b.places[i]);
        // Codes are distinct in a checked field, so no two rows tie and the unstable sort has just
        // one possible result.
        return a.code < b.code;
    });
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i].position = static_cast<int>(i) + 1;
    return rows;
}

std::vector<std::vector<int>> Championship::points_over_races(
    const std::vector<Standing>& order) const {
    std::vector<std::vector<int>> series;
    for (const Standing& s : order) {
        auto& line = series.emplace_back();
        int sum = 0;
        // Pushes the running total: races worth 25 and 18 give 25, 43.
        for (int i = 0; i < races_run(); ++i) line.push_back(sum += race_points(s.code, i));
    }
    return series;
}

std::string Championship::standings_tsv(
    const std::function<std::string(const std::string&)>& name) const {
    std::string text = "position\tcode\tname\tpoints\twins";
    for (int i = 0; i < races_run(); ++i)
        text += words({"\trace ", std::to_string(i + 1), " (track ",
                       results_[static_cast<std::size_t>(i)].track, ")"});
    text += '\n';
    for (const Standing& s : standings()) {
        text += words({std::to_string(s.position), "\t", s.code, "\t", name ? name(s.code) : s.code,
                       "\t", std::to_string(s.points), "\t", std::to_string(s.wins)});
        // Place 0 becomes a dash, so each line has a cell for every race in the header.
        for (int place : s.places) text += words({"\t", place ? std::to_string(place) : "-"});
        text += '\n';
    }
    return text;
}

}  // namespace game
