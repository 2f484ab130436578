// Any bytes as a race history file: reading never crashes or hangs, what it
// keeps stays within the file's bounds, and the text written back reads back
// whole (nothing dropped) as the same text, before and after a race is added.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/RaceHistory.h"

namespace {

void require(bool holds) {
    if (!holds) std::abort();
}

bool known(std::string_view code) {
    return code == "FRA" || code == "DEU" || code == "ITA" || code == "US-CA";
}

void require_bounded(const game::RaceHistory& h) {
    require(h.races().size() <= game::RaceHistory::kMaxRaces);
    require(h.marbles().size() <= game::RaceHistory::kMaxMarbles);
    require(h.totals().races >= static_cast<std::int64_t>(h.races().size()));
    require(h.totals().long_races <= h.totals().races);
    for (const auto& m : h.marbles()) require(m.races > 0 && m.wins <= m.podiums);
}

// The history written and read again: nothing dropped, the same text.
void require_round_trip(const game::RaceHistory& h) {
    const std::string written = h.to_text();
    game::RaceHistory again;
    game::RaceHistory::Reading reading;
    require(again.parse(written, known, &reading));
    require(reading.dropped == 0);
    require(again.to_text() == written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    game::RaceHistory h;
    game::RaceHistory::Reading reading;
    const bool read = h.parse(text, known, &reading);
    require(read == (reading.state == game::RaceHistory::Reading::State::Read));
    if (!read) {
        require(h.empty() && h.races().empty() && h.marbles().empty());
        require(!reading.problem.empty());
        return 0;
    }
    require_bounded(h);
    require_round_trip(h);

    game::RaceHistory::Finished f;
    f.race.ended_utc = "2026-12-30T10:00:00Z";
    f.race.tracks = {"1"};
    f.race.field = 3;
    f.race.elim_per_lap = 1;
    f.race.followed = "ITA";
    f.race.followed_place = 2;
    f.race.podium = {"FRA", "ITA", "DEU"};
    f.race.laps = 2;
    f.race.eliminated = 2;
    f.race.sim_seconds = 61.7;
    f.ranking = {"FRA", "ITA", "DEU"};
    h.add(f);
    require_bounded(h);
    require_round_trip(h);
    return 0;
}
