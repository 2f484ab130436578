#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/settings/WriteResult.h"

namespace engine {
class Resources;
}

namespace game {

class Championship;

// The races this device finished and what each marble made of them, kept in
// `history.json` in the data folder beside settings.cfg. The race list keeps
// the latest kMaxRaces; the per-marble table and the totals run over every
// race ever recorded, so they outlive the list. Reading never changes the
// file. Single entries that make no sense are dropped alone; a file that
// cannot be read as a history at all (damaged, of another version, too
// large, not a file) reads as an empty history. Only the writer, record(),
// keeps what it cannot use: it sets such a file aside ("<file>.bad",
// numbered after the first) before writing a new one, and keeps a copy of a
// file it dropped entries of.
class RaceHistory {
public:
    static constexpr int kVersion = 1;
    static constexpr std::size_t kMaxRaces = 500;
    // Every packaged marble: 256 countries and 112 subdivisions.
    static constexpr std::size_t kMaxMarbles = 368;
    // Names' marbles have rows of their own beside the flags': the lists a
    // player races over time.
    static constexpr std::size_t kMaxNamedMarbles = 4 * kMaxMarbles;
    // A full file is about 200 KB; anything far beyond is not ours.
    static constexpr std::size_t kMaxFileBytes = 4u << 20;
    static constexpr const char* kFileName = "history.json";

    // One finished race.
    struct Race {
        std::string ended_utc;            // "2026-12-30T11:05:27Z"
        std::vector<std::string> tracks;  // track ids in the order raced
        int field = 0;                    // marbles that started
        int elim_per_lap = 0;
        std::optional<std::uint64_t> seed;
        std::string followed;             // its code, empty when none was followed
        int followed_place = 0;           // 1 = won; 0 when not in the ranking
        std::vector<std::string> podium;  // winner first, up to three codes
        int laps = 0;
        int eliminated = 0;      // marbles knocked out over the race
        double sim_seconds = 0;  // simulated race time, s
    };

    // One marble's record over every race it ran.
    struct Marble {
        std::string code;
        int races = 0;
        int wins = 0;
        int podiums = 0;
        int best = 0;                // best final place, 1 = won
        std::int64_t place_sum = 0;  // sum of final places, for the mean
        double mean_place() const { return races > 0 ? double(place_sum) / races : 0.0; }
    };

    // Running totals over every race recorded.
    struct Totals {
        std::int64_t races = 0;
        std::int64_t laps = 0;
        std::int64_t eliminated = 0;
        // Races long enough to earn a heart (RaceFlow::long_race_laps laps or more).
        std::int64_t long_races = 0;
    };

    // A race at its final ranking, as the game or the command line hands it
    // over: its record and the whole ranking, winner first.
    struct Finished {
        Race race;
        std::vector<std::string> ranking;
    };

    // One finished championship, with its races' tracks and podiums.
    struct Season {
        std::string ended_utc;
        std::vector<std::string> tracks;                     // each race's, in order
        std::vector<std::vector<std::string>> race_podiums;  // each race's top three
        int field = 0;
        std::string followed;             // its code, empty when none was followed
        int followed_position = 0;        // in the final standings; 0 when none
        std::vector<std::string> podium;  // the champion first, up to three codes
        std::optional<std::uint64_t> seed;
    };
    // One marble's championships: titles won and final podiums.
    struct SeasonMarble {
        std::string code;
        int titles = 0;
        int podiums = 0;
    };
    static constexpr std::size_t kMaxSeasons = 200;

    // Whether a code names a marble; codes that do not are dropped on reading.
    using KnownCode = std::function<bool(std::string_view)>;

    // How reading a file went.
    struct Reading {
        enum class State { Missing, Read, Unusable };
        State state = State::Missing;
        // Entries (races, marble rows) that made no sense and were left out.
        std::size_t dropped = 0;
        // Why an unusable file is not a history ("version 2, not 1", ...).
        std::string problem;
    };

    // The list of the latest races, oldest first.
    const std::vector<Race>& races() const { return races_; }
    // The per-marble table, in the order marbles first raced.
    const std::vector<Marble>& marbles() const { return marbles_; }
    const Marble* marble(std::string_view code) const;
    const Totals& totals() const { return totals_; }
    // The latest kMaxSeasons championships, oldest first, and every marble's
    // titles and podiums over all of them.
    const std::vector<Season>& seasons() const { return seasons_; }
    const std::vector<SeasonMarble>& season_marbles() const { return season_marbles_; }
    const SeasonMarble* season_marble(std::string_view code) const;
    bool empty() const { return totals_.races == 0; }

    // Books a finished race: its record into the list (dropping the oldest
    // past kMaxRaces), every ranked marble's place into its row, the totals.
    void add(const Finished& finished);

    // The entry of a finished championship, ended now.
    static Season season_from(const Championship& championship);
    // Books a finished championship: its entry (dropping the oldest past
    // kMaxSeasons) and its podium's titles and podiums.
    void add_season(const Season& season);

    // The marbles with the most wins (then podiums, then fewer races, then
    // code), at most `n`, winners only.
    std::vector<const Marble*> top_winners(std::size_t n) const;
    // The followed marble's places in the latest `n` races that followed one,
    // oldest first.
    std::vector<int> followed_places(std::size_t n) const;

    // The text of the file, and reading it back. parse() returns false when
    // the text is not a history of this version (`reading` then says why);
    // the history is then empty. Entries dropped are counted in `reading`.
    std::string to_text() const;
    bool parse(std::string_view text, const KnownCode& known = {}, Reading* reading = nullptr);

    // Reads `path` and leaves it as it is; a missing file is an empty
    // history. `reading`, when given, says how it went.
    static RaceHistory read(const std::string& path, const KnownCode& known = {},
                            Reading* reading = nullptr);
    // Writes the whole history atomically; a failure says why.
    [[nodiscard]] engine::WriteResult save(const std::string& path) const;
    // The one way a finished race reaches the file: under the data folder's
    // lock, read the file, add the race, write it back, so two processes
    // sharing the folder never lose each other's races. A file that cannot
    // be read is set aside first, and a copy kept of one read in part.
    // Fails, saying why and writing nothing, when the folder cannot be
    // locked, an unusable file cannot be set aside or the write fails.
    [[nodiscard]] static engine::WriteResult record(const std::string& path,
                                                    const Finished& finished,
                                                    const KnownCode& known = {});

    // record() for a finished championship.
    [[nodiscard]] static engine::WriteResult record_season(const std::string& path,
                                                           const Season& season,
                                                           const KnownCode& known = {});

    // The file in the store's data folder (empty when none is set).
    static std::string default_path(const engine::Resources& resources);
    // Tells the codes of a store's packaged marbles (countries and subdivisions).
    static KnownCode packaged_marbles(const engine::Resources& resources);
    // The current time, UTC, as Race::ended_utc writes it.
    static std::string now_utc();

private:
    // The rows of flags, or of names, as `code` is one; and how many there may be.
    std::size_t rows_of_kind(std::string_view code) const;
    static std::size_t row_limit(std::string_view code);

    Marble& row(std::string_view code);
    // Under the folder's lock: reads the file, lets `change` add to it, writes it back.
    static engine::WriteResult update(const std::string& path, const KnownCode& known,
                                      const std::function<void(RaceHistory&)>& change);

    std::vector<Race> races_;
    std::vector<Season> seasons_;
    std::vector<SeasonMarble> season_marbles_;
    std::vector<Marble> marbles_;
    Totals totals_;
};

}  // namespace game
