/*
 * Keeps finished races and championships in a JSON text file, with a row of running figures for
 * each marble and overall totals. Reading is strict about the file as a whole (size, JSON,
 * version) but forgiving about its entries: one that fails its checks is left out and counted in
 * `Reading::dropped`. A change to the file goes through update(), which under one lock reads it,
 * puts aside or copies what cannot be carried over, applies the change and saves the whole text
 * again. The race and season lists are cut to their latest entries, while rows and totals go on
 * counting what the lists have let go.
 */
#include "game/RaceHistory.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <tuple>

#include "engine/resources/Resources.h"
#include "engine/settings/AtomicFile.h"
#include "engine/settings/ConfigFile.h"
#include "engine/settings/FolderLock.h"
#include "game/Championship.h"
#include "game/ParticipantPresets.h"
#include "game/RaceFlow.h"
#include "game/names/NameList.h"
#include "game/names/NamedField.h"

namespace game {
namespace {

using nlohmann::json;

// The largest count a file may claim: a race has at most every marble, and
// nobody runs a billion races.
constexpr std::int64_t kMaxCount = 1'000'000'000;
constexpr double kMaxSimSeconds = 365.0 * 24 * 3600;

// The whole number under `key`, from 0 to `hi`; nullopt when it is absent, negative, too large or
// written as a fraction (3.0 is refused as well). Keep `hi` at or below kMaxCount, because larger
// unsigned values are cut down to kMaxCount + 1 before the range check.
std::optional<std::int64_t> count(const json& j, const char* key, std::int64_t hi = kMaxCount) {
    const auto it = j.find(key);
    if (it == j.end() || !it->is_number_integer()) return std::nullopt;
    // The cut happens while the value is still unsigned, so a number past the signed range stays
    // simply "too large" instead of turning negative in the cast.
    const std::int64_t v = it->is_number_unsigned()
                               ? static_cast<std::int64_t>(std::min<std::uint64_t>(
                                     it->get<std::uint64_t>(), std::uint64_t(kMaxCount) + 1))
                               : it->get<std::int64_t>();
    if (v < 0 || v > hi) return std::nullopt;
    return v;
}

// Checks the shape only, 1 to 16 bytes, and not whether such a track exists, so an entry does not
// depend on the tracks at hand.
bool is_track_id(const json& j) {
    return j.is_string() && !j.get_ref<const std::string&>().empty() &&
           j.get_ref<const std::string&>().size() <= 16;
}

// A race entry of the file, or nullopt when any of it makes no sense.
std::optional<RaceHistory::Race> read_race(const json& j, const RaceHistory::KnownCode& known) {
    if (!j.is_object()) return std::nullopt;
    RaceHistory::Race r;
    const auto field = count(j, "field", RaceHistory::kMaxMarbles);
    const auto elim = count(j, "elim", 10000);
    const auto laps = count(j, "laps", 100000);
    const auto eliminated = count(j, "eliminated", RaceHistory::kMaxMarbles);
    const auto place = count(j, "followed_place", RaceHistory::kMaxMarbles);
    // `place` may be 0, which followed_places() takes as no place to show. The counts are tested
    // against `field` too: 12 eliminated out of a field of 10 refuses the race.
    if (!field || *field < 1 || !elim || !laps || !eliminated || *eliminated > *field || !place ||
        *place > *field)
        return std::nullopt;
    r.field = static_cast<int>(*field);
    r.elim_per_lap = static_cast<int>(*elim);
    r.laps = static_cast<int>(*laps);
    r.eliminated = static_cast<int>(*eliminated);
    r.followed_place = static_cast<int>(*place);

    const auto ended = j.find("ended");
    if (ended == j.end() || !ended->is_string() || ended->get_ref<const std::string&>().size() > 32)
        return std::nullopt;
    // Kept as text and never parsed as a time; only its length is limited.
    r.ended_utc = ended->get<std::string>();
    const auto sim = j.find("sim_s");
    // A year of race time is far beyond any race; past it the tenths the
    // file keeps would overflow.
    if (sim == j.end() || !sim->is_number() || !std::isfinite(sim->get<double>()) ||
        sim->get<double>() < 0 || sim->get<double>() > kMaxSimSeconds)
        return std::nullopt;
    r.sim_seconds = sim->get<double>();
    // The seed may be absent, as write_race() leaves it out when unset. One that is present but
    // negative or fractional refuses the whole race rather than being ignored.
    if (const auto seed = j.find("seed"); seed != j.end()) {
        if (!seed->is_number_unsigned()) return std::nullopt;
        r.seed = seed->get<std::uint64_t>();
    }
    const auto tracks = j.find("tracks");
    if (tracks == j.end() || !tracks->is_array() || tracks->size() > 100000) return std::nullopt;
    for (const auto& t : *tracks) {
        if (!is_track_id(t)) return std::nullopt;
        r.tracks.push_back(t.get<std::string>());
    }
    // With an empty `known` any string passes, so a caller without a list of marbles can still
    // read a file.
    const auto is_code = [&known](const json& c) {
        return c.is_string() && (!known || known(c.get_ref<const std::string&>()));
    };
    if (const auto f = j.find("followed"); f != j.end()) {
        if (!is_code(*f)) return std::nullopt;
        r.followed = f->get<std::string>();
    }
    // Fewer than three codes are fine, as a small field cannot fill a podium, but the array itself
    // must be there.
    const auto podium = j.find("podium");
    if (podium == j.end() || !podium->is_array() || podium->size() > 3) return std::nullopt;
    for (const auto& c : *podium) {
        if (!is_code(c)) return std::nullopt;
        r.podium.push_back(c.get<std::string>());
    }
    return r;
}

// The keys must match those read_race() looks up, and what is left out here (seed, followed) must
// stay optional there, or a saved race would be dropped at the next read.
json write_race(const RaceHistory::Race& r) {
    json j = json::object();
    j["ended"] = r.ended_utc;
    j["tracks"] = r.tracks;
    j["field"] = r.field;
    j["elim"] = r.elim_per_lap;
    if (r.seed) j["seed"] = *r.seed;
    if (!r.followed.empty()) j["followed"] = r.followed;
    j["followed_place"] = r.followed_place;
    j["podium"] = r.podium;
    j["laps"] = r.laps;
    j["eliminated"] = r.eliminated;
    // Rounded to tenths: 83.46 becomes 834.6, then 835, then 83.5.
    j["sim_s"] = std::round(r.sim_seconds * 10) / 10;
    return j;
}

// A championship entry of the file, or nullopt when any of it makes no sense.
std::optional<RaceHistory::Season> read_season(const json& j, const RaceHistory::KnownCode& known) {
    if (!j.is_object()) return std::nullopt;
    RaceHistory::Season s;
    const auto field = count(j, "field", RaceHistory::kMaxMarbles);
    const auto position = count(j, "followed_position", RaceHistory::kMaxMarbles);
    // A season needs at least two marbles, where a race may have one. Position 0 is accepted.
    if (!field || *field < 2 || !position || *position > *field) return std::nullopt;
    s.field = static_cast<int>(*field);
    s.followed_position = static_cast<int>(*position);
    const auto ended = j.find("ended");
    if (ended == j.end() || !ended->is_string() || ended->get_ref<const std::string&>().size() > 32)
        return std::nullopt;
    s.ended_utc = ended->get<std::string>();
    if (const auto seed = j.find("seed"); seed != j.end()) {
        if (!seed->is_number_unsigned()) return std::nullopt;
        s.seed = seed->get<std::uint64_t>();
    }
    const auto is_code = [&known](const json& c) {
        return c.is_string() && (!known || known(c.get_ref<const std::string&>()));
    };
    // Appends up to three codes to `out`. On failure `out` may be left partly filled, which does
    // no harm here because both callers then give up the whole season.
    const auto codes = [&](const json& list, std::vector<std::string>& out) {
        if (!list.is_array() || list.size() > 3) return false;
        for (const auto& c : list) {
            if (!is_code(c)) return false;
            out.push_back(c.get<std::string>());
        }
        return true;
    };
    const auto tracks = j.find("tracks");
    const auto race_podiums = j.find("race_podiums");
    const auto podium = j.find("podium");
    // race_podiums[i] belongs to tracks[i], so lists of different lengths cannot be matched up and
    // refuse the season. Note that this test also fills s.podium, through codes().
    if (tracks == j.end() || !tracks->is_array() || tracks->size() > 64 ||
        race_podiums == j.end() || !race_podiums->is_array() ||
        race_podiums->size() != tracks->size() || podium == j.end() || !codes(*podium, s.podium))
        return std::nullopt;
    for (const auto& t : *tracks) {
        if (!is_track_id(t)) return std::nullopt;
        s.tracks.push_back(t.get<std::string>());
    }
    // Each podium is read straight into a new element of the season's list, which keeps the order
    // of the tracks. An empty podium is valid.
    for (const auto& p : *race_podiums)
        if (!codes(p, s.race_podiums.emplace_back())) return std::nullopt;
    if (const auto f = j.find("followed"); f != j.end()) {
        if (!is_code(*f)) return std::nullopt;
        s.followed = f->get<std::string>();
    }
    return s;
}

// race_podiums goes out as an array of arrays, parallel to tracks; read_season() depends on the
// two having the same length.
json write_season(const RaceHistory::Season& s) {
    json j = json::object();
    j["ended"] = s.ended_utc;
    j["tracks"] = s.tracks;
    j["race_podiums"] = s.race_podiums;
    j["field"] = s.field;
    if (s.seed) j["seed"] = *s.seed;
    if (!s.followed.empty()) j["followed"] = s.followed;
    j["followed_position"] = s.followed_position;
    j["podium"] = s.podium;
    return j;
}

// A marble row of the file: [code, races, wins, podiums, best, place sum].
std::optional<RaceHistory::Marble> read_marble(const json& j, const RaceHistory::KnownCode& known) {
    if (!j.is_array() || j.size() != 6 || !j[0].is_string()) return std::nullopt;
    std::int64_t v[5];
    for (int i = 0; i < 5; ++i) {
        const json& n = j[static_cast<std::size_t>(i + 1)];
        // An unsigned number past the signed range comes out negative from the conversion, so this
        // test refuses it as well.
        if (!n.is_number_integer() || n.get<std::int64_t>() < 0) return std::nullopt;
        v[i] = n.get<std::int64_t>();
    }
    const auto [races, wins, podiums, best, sum] = std::tuple{v[0], v[1], v[2], v[3], v[4]};
    const std::int64_t places = static_cast<std::int64_t>(RaceHistory::kMaxMarbles);
    // The figures must be possible together: with 4 races and a best place of 2, the place sum
    // lies between 8 and 4 times the largest place. The order of the tests matters, as `races` and
    // `best` are bounded before they are multiplied.
    if (races < 1 || races > kMaxCount || wins > podiums || podiums > races || best < 1 ||
        best > places || sum < races * best || sum > races * places)
        return std::nullopt;
    // A win and a best place of 1 imply each other, and so do a podium and a best place of 3 or
    // better. A row with best 2 and one win is refused, and so is one with best 4 and one podium.
    if ((wins > 0) != (best == 1) || (podiums > 0) != (best <= 3)) return std::nullopt;
    RaceHistory::Marble m;
    m.code = j[0].get<std::string>();
    if (known && !known(m.code)) return std::nullopt;
    m.races = static_cast<int>(races);
    m.wins = static_cast<int>(wins);
    m.podiums = static_cast<int>(podiums);
    m.best = static_cast<int>(best);
    m.place_sum = sum;
    return m;
}

// Whether a bare token of the text is a number JSON cannot hold: NaN,
// Infinity, or one too large for a double (1e309).
bool is_unholdable_number(std::string_view token) {
    std::string t(token);
    for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Skips one leading sign, as the comparison yields 0 or 1: "-Infinity" is compared as
    // "infinity", "nan" as it is.
    const std::string_view body = std::string_view(t).substr(t[0] == '-' || t[0] == '+');
    if (body == "nan" || body == "inf" || body == "infinity") return true;
    // Words such as true, false and null leave here, before any number conversion.
    if (body.empty() || !(std::isdigit(static_cast<unsigned char>(body[0])) || body[0] == '.'))
        return false;
    char* end = nullptr;
    const double v = std::strtod(t.c_str(), &end);
    // The token must be a number to its last character and overflow: "1e309" converts to infinity
    // and counts, "1e5" is finite and "12abc" stops early, so neither does.
    return *end == '\0' && !std::isfinite(v);
}

// The text with every such number made null, so that the one entry holding
// it is dropped rather than the whole file failing to parse.
std::string with_unholdable_numbers_nulled(std::string_view text) {
    // These characters hold a number with its sign, point and exponent together as one token, so
    // that 1e309 or -Infinity is judged whole.
    const auto is_token_char = [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
    };
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        std::size_t j = i + 1;
        // A quoted string is copied as it stands, so a code or text that reads NaN is not touched.
        // Escapes are stepped over in pairs, so \" does not end the string.
        if (text[i] == '"') {
            while (j < text.size() && text[j] != '"') j += text[j] == '\\' ? 2 : 1;
            // Takes in the closing quote; the limit covers a string that is never closed or ends
            // in a backslash.
            j = std::min(j + 1, text.size());
            out.append(text.substr(i, j - i));
        } else if (is_token_char(text[i])) {
            while (j < text.size() && is_token_char(text[j])) ++j;
            // For example [1, NaN, 1e309] becomes [1, null, null], and the entry's own checks then
            // refuse the nulls.
            const std::string_view token = text.substr(i, j - i);
            out.append(is_unholdable_number(token) ? std::string_view("null") : token);
        } else {
            out.push_back(text[i]);
        }
        i = j;
    }
    return out;
}

}  // namespace

// Returns a pointer into marbles_ itself, or nullptr when the code has no row. Do not hold it
// across a change to the list.
const RaceHistory::Marble* RaceHistory::marble(std::string_view code) const {
    for (const Marble& m : marbles_)
        if (m.code == code) return &m;
    return nullptr;
}

// Finds the row or appends one holding just the code. It checks no limit; add() does that before
// calling it.
RaceHistory::Marble& RaceHistory::row(std::string_view code) {
    for (Marble& m : marbles_)
        if (m.code == code) return m;
    Marble& m = marbles_.emplace_back();
    m.code = std::string(code);
    return m;
}

// Books one race: into the list, into the rows by `ranking` (winner first), and into the totals.
void RaceHistory::add(const Finished& finished) {
    races_.push_back(finished.race);
    // The oldest races sit at the front and go first. Their results remain in the rows and totals.
    if (races_.size() > kMaxRaces)
        races_.erase(races_.begin(), races_.end() - static_cast<std::ptrdiff_t>(kMaxRaces));
    for (std::size_t i = 0; i < finished.ranking.size(); ++i) {
        const std::string& code = finished.ranking[i];
        // Once its kind's rows are full, a new marble gets none, while those with a row go on
        // counting. Places come from the index, so a skipped marble does not move the ones after
        // it up.
        if (!marble(code) && rows_of_kind(code) >= row_limit(code)) continue;
        Marble& m = row(code);
        const int place = static_cast<int>(i) + 1;
        m.races += 1;
        m.wins += place == 1;
        m.podiums += place <= 3;
        // A best of 0 means no race yet. A marble placed 3rd and then 1st ends with 2 races, 1
        // win, 2 podiums, best 1 and place sum 4.
        m.best = m.best == 0 ? place : std::min(m.best, place);
        m.place_sum += place;
    }
    totals_.races += 1;
    totals_.laps += finished.race.laps;
    totals_.eliminated += finished.race.eliminated;
    // Adds 1 or 0: a race of exactly long_race_laps counts as long. parse() uses the same test
    // when it rebuilds the totals.
    totals_.long_races += finished.race.laps >= RaceFlow::long_race_laps;
}

const RaceHistory::SeasonMarble* RaceHistory::season_marble(std::string_view code) const {
    for (const SeasonMarble& m : season_marbles_)
        if (m.code == code) return &m;
    return nullptr;
}

// Condenses a championship into the form the file keeps. The end time is the moment of this call,
// so call it when the championship finishes.
RaceHistory::Season RaceHistory::season_from(const Championship& championship) {
    Season s;
    s.ended_utc = now_utc();
    const auto& setup = championship.setup();
    s.field = static_cast<int>(setup.field.size());
    s.seed = setup.seed;
    s.followed = setup.followed;
    const auto standings = championship.standings();
    for (const auto& row : standings) {
        // Takes the first three rows in the order standings() gives them, so that order decides
        // the podium.
        if (s.podium.size() < 3) s.podium.push_back(row.code);
        if (row.code == setup.followed) s.followed_position = row.position;
    }
    // Each result adds one track and one podium, even an empty one, which keeps the two lists
    // equally long as read_season() requires.
    for (const auto& race : championship.results()) {
        s.tracks.push_back(race.track);
        auto& podium = s.race_podiums.emplace_back();
        for (std::size_t i = 0; i < race.ranking.size() && i < 3; ++i)
            podium.push_back(race.ranking[i]);
    }
    return s;
}

void RaceHistory::add_season(const Season& season) {
    seasons_.push_back(season);
    if (seasons_.size() > kMaxSeasons)
        seasons_.erase(seasons_.begin(), seasons_.end() - static_cast<std::ptrdiff_t>(kMaxSeasons));
    // Just the podium marks a marble's season row: first place adds a title and a podium, second
    // and third a podium alone. Titles therefore never exceed podiums, which parse() checks.
    for (std::size_t i = 0; i < season.podium.size() && i < 3; ++i) {
        const std::string& code = season.podium[i];
        SeasonMarble* m = nullptr;
        for (SeasonMarble& row : season_marbles_)
            if (row.code == code) m = &row;
        if (!m) {
            // When the list is full a new marble is passed over, but the loop goes on, since the
            // next one may already have a row.
            if (season_marbles_.size() >= kMaxMarbles) continue;
            m = &season_marbles_.emplace_back();
            m->code = code;
        }
        m->titles += i == 0;
        m->podiums += 1;
    }
}

// The pointers refer to rows of this history, so they must not outlive it or a change to its
// marbles.
std::vector<const RaceHistory::Marble*> RaceHistory::top_winners(std::size_t n) const {
    std::vector<const Marble*> winners;
    for (const Marble& m : marbles_)
        if (m.wins > 0) winners.push_back(&m);
    // Equal wins are split by more podiums, then by fewer races: 3 wins and 5 podiums in 8 races
    // rank above the same in 10. The code comes last, so ties do not depend on the order of the
    // rows.
    std::sort(winners.begin(), winners.end(), [](const Marble* a, const Marble* b) {
        if (a->wins != b->wins) return a->wins > b->wins;
        if (a->podiums != b->podiums) return a->podiums > b->podiums;
        if (a->races != b->races) return a->races < b->races;
        return a->code < b->code;
    });
    if (winners.size() > n) winners.resize(n);
    return winners;
}

// Collects from the newest race backwards, then reverses, so the result runs from oldest to
// newest. Races with nobody followed or with place 0 do not use up `n`: places 5, 0, 2, 1, 4 with
// n = 3 give 2, 1, 4.
std::vector<int> RaceHistory::followed_places(std::size_t n) const {
    std::vector<int> places;
    for (auto it = races_.rbegin(); it != races_.rend() && places.size() < n; ++it)
        if (!it->followed.empty() && it->followed_place > 0) places.push_back(it->followed_place);
    std::reverse(places.begin(), places.end());
    return places;
}

std::string RaceHistory::to_text() const {
    json j = json::object();
    j["version"] = kVersion;
    j["totals"] = {{"races", totals_.races},
                   {"laps", totals_.laps},
                   {"eliminated", totals_.eliminated},
                   {"long_races", totals_.long_races}};
    json marbles = json::array();
    // The order of the columns is the format: read_marble() reads them by position, so a change
    // here needs the same change there.
    for (const Marble& m : marbles_)
        marbles.push_back({m.code, m.races, m.wins, m.podiums, m.best, m.place_sum});
    j["marbles"] = std::move(marbles);
    json races = json::array();
    for (const Race& r : races_) races.push_back(write_race(r));
    j["races"] = std::move(races);
    // One race or marble a line: small, and a person can still read it.
    std::string text = "{\"version\":" + std::to_string(kVersion) +
                       ",\n\"totals\":" + j["totals"].dump() + ",\n\"marbles\":[";
    // The separator goes before each element and is a bare line break for the first, so no comma
    // trails at the end.
    for (std::size_t i = 0; i < j["marbles"].size(); ++i)
        text += (i ? ",\n" : "\n") + j["marbles"][i].dump();
    text += "],\n\"races\":[";
    for (std::size_t i = 0; i < j["races"].size(); ++i)
        text += (i ? ",\n" : "\n") + j["races"][i].dump();
    text += "]";
    // Championships only once there are some: files without them stay as they were.
    if (!seasons_.empty()) {
        text += ",\n\"season_marbles\":[";
        for (std::size_t i = 0; i < season_marbles_.size(); ++i) {
            const SeasonMarble& m = season_marbles_[i];
            text += (i ? ",\n" : "\n") + json::array({m.code, m.titles, m.podiums}).dump();
        }
        text += "],\n\"seasons\":[";
        for (std::size_t i = 0; i < seasons_.size(); ++i)
            text += (i ? ",\n" : "\n") + write_season(seasons_[i]).dump();
        text += "]";
    }
    text += "}\n";
    return text;
}

// Replaces this object's content with what `text` holds. On false the history is empty and
// `reading` names the problem; on true some entries may still have been dropped. `reading` may be
// null.
bool RaceHistory::parse(std::string_view text, const KnownCode& known, Reading* reading) {
    *this = {};
    Reading ignored;
    Reading& r = reading ? *reading : ignored;
    r = {};
    r.state = Reading::State::Unusable;
    if (text.size() > kMaxFileBytes) {
        r.problem = "larger than " + std::to_string(kMaxFileBytes >> 20) + " MB";
        return false;
    }
    // The last argument turns exceptions off, so a failure comes back as a discarded value.
    json j = json::parse(text.begin(), text.end(), nullptr, false);
    // The tolerant second attempt runs only when the text is not valid JSON as it stands. It mends
    // just the numbers JSON cannot hold; other damage still fails below.
    if (j.is_discarded()) {
        const std::string tolerated = with_unholdable_numbers_nulled(text);
        j = json::parse(tolerated, nullptr, false);
    }
    if (j.is_discarded() || !j.is_object()) {
        r.problem = "not a JSON object";
        return false;
    }
    const auto version = j.find("version");
    if (version == j.end() || !version->is_number_integer()) {
        r.problem = "no version";
        return false;
    }
    // Compared whole: a version past the int range is not this one.
    if (version->is_number_unsigned() ? version->get<std::uint64_t>() != std::uint64_t(kVersion)
                                      : version->get<std::int64_t>() != kVersion) {
        r.problem = "version " + version->dump() + ", not " + std::to_string(kVersion);
        return false;
    }
    // From here on the file counts as read. A missing section stays empty, and a bad entry costs
    // only itself.
    r.state = Reading::State::Read;

    if (const auto races = j.find("races"); races != j.end() && races->is_array()) {
        // Only the latest kMaxRaces count; older ones are not read at all.
        const std::size_t skip = races->size() > kMaxRaces ? races->size() - kMaxRaces : 0;
        for (std::size_t i = skip; i < races->size(); ++i) {
            if (auto race = read_race((*races)[i], known))
                races_.push_back(std::move(*race));
            else
                ++r.dropped;
        }
    }
    if (const auto marbles = j.find("marbles"); marbles != j.end() && marbles->is_array()) {
        for (const auto& row_json : *marbles) {
            auto m = read_marble(row_json, known);
            // Of two rows with the same code the first stands and the second counts as dropped, as
            // does a row past its kind's limit.
            if (m && !marble(m->code) && rows_of_kind(m->code) < row_limit(m->code))
                marbles_.push_back(std::move(*m));
            else
                ++r.dropped;
        }
    }
    if (const auto seasons = j.find("seasons"); seasons != j.end() && seasons->is_array()) {
        const std::size_t skip = seasons->size() > kMaxSeasons ? seasons->size() - kMaxSeasons : 0;
        for (std::size_t i = skip; i < seasons->size(); ++i) {
            if (auto season = read_season((*seasons)[i], known))
                seasons_.push_back(std::move(*season));
            else
                ++r.dropped;
        }
    }
    if (const auto rows = j.find("season_marbles"); rows != j.end() && rows->is_array()) {
        for (const auto& m : *rows) {
            // Rows past the limit end the loop without being counted as dropped.
            if (season_marbles_.size() >= kMaxMarbles) break;
            // The shape is tested before the elements are used, so a short or foreign row fails
            // without being indexed. Titles may not exceed podiums, and a code that already has a
            // row is refused.
            const bool ok = m.is_array() && m.size() == 3 && m[0].is_string() &&
                            (!known || known(m[0].get_ref<const std::string&>())) &&
                            m[1].is_number_integer() && m[2].is_number_integer() &&
                            m[1].get<std::int64_t>() >= 0 &&
                            m[1].get<std::int64_t>() <= m[2].get<std::int64_t>() &&
                            m[2].get<std::int64_t>() <= kMaxCount &&
                            !season_marble(m[0].get_ref<const std::string&>());
            if (!ok) {
                ++r.dropped;
                continue;
            }
            season_marbles_.push_back({m[0].get<std::string>(),
                                       static_cast<int>(m[1].get<std::int64_t>()),
                                       static_cast<int>(m[2].get<std::int64_t>())});
        }
    }
    // A missing or invalid total reads as 0, and long_races is held to the number of races.
    if (const auto t = j.find("totals"); t != j.end() && t->is_object()) {
        totals_.races = count(*t, "races").value_or(0);
        totals_.laps = count(*t, "laps").value_or(0);
        totals_.eliminated = count(*t, "eliminated").value_or(0);
        totals_.long_races = std::min(count(*t, "long_races").value_or(0), totals_.races);
    }
    // Totals never claim fewer races than the list holds.
    if (totals_.races < static_cast<std::int64_t>(races_.size())) {
        totals_ = {};
        for (const Race& race : races_) {
            totals_.races += 1;
            totals_.laps += race.laps;
            totals_.eliminated += race.eliminated;
            totals_.long_races += race.laps >= RaceFlow::long_race_laps;
        }
    }
    return true;
}

// Returns an empty history on any failure; `reading` tells a file that is absent from one that is
// there but unusable, and update() acts on that difference.
RaceHistory RaceHistory::read(const std::string& path, const KnownCode& known, Reading* reading) {
    RaceHistory history;
    Reading ignored;
    Reading& r = reading ? *reading : ignored;
    r = {};
    std::error_code ec;
    // A link to nothing yet is a history not written yet.
    if (path.empty() || !std::filesystem::exists(path, ec)) return history;
    r.state = Reading::State::Unusable;
    if (!std::filesystem::is_regular_file(path, ec)) {
        r.problem = "not a file";
        return history;
    }
    const auto size = std::filesystem::file_size(path, ec);
    // The size is checked before the content is loaded, so an oversized file is never taken into
    // memory.
    if (ec || size > kMaxFileBytes) {
        r.problem =
            ec ? ec.message() : "larger than " + std::to_string(kMaxFileBytes >> 20) + " MB";
        return history;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in || in.bad()) {
        r.problem = "cannot be read";
        return history;
    }
    // An empty file gets this far and fails here, as it holds no JSON object.
    if (!history.parse(text.str(), known, &r)) history = {};
    return history;
}

// Writes this object's whole text without taking the lock or merging what the file holds. To add
// to an existing file use update().
engine::WriteResult RaceHistory::save(const std::string& path) const {
    return engine::AtomicFile::write(path, to_text());
}

// Reads, changes and writes the file as one step. Any failure before the save returns without
// calling it, so a result is not booked on top of data that could not be kept.
engine::WriteResult RaceHistory::update(const std::string& path, const KnownCode& known,
                                        const std::function<void(RaceHistory&)>& change) {
    if (path.empty()) return engine::WriteResult::failed("no file named to write");
    // Held until the function returns, so it covers the read as well as the save. With a lock
    // around the save alone, two programs could start from the same content and the second would
    // erase the first one's race.
    const engine::FolderLock lock(path);
    if (!lock.locked()) return engine::WriteResult::failed(lock.problem());
    Reading reading;
    RaceHistory history = read(path, known, &reading);
    // What cannot be carried over is kept beside the file, never overwritten.
    if (reading.state == Reading::State::Unusable && !engine::ConfigFile::set_aside(path))
        return engine::WriteResult::failed("cannot move the unusable '" + path + "' (" +
                                           reading.problem + ") aside");
    // The file can still be used here, so it is copied rather than moved; the save below writes it
    // without the dropped entries.
    if (reading.dropped > 0 && !engine::ConfigFile::set_aside_copy(path))
        return engine::WriteResult::failed("cannot keep a copy of '" + path +
                                           "', whose damaged entries would be dropped");
    // Starts from an empty history when there was no file or an unusable one was moved away.
    change(history);
    return history.save(path);
}

// Capturing `finished` by reference is enough, as update() runs the change before it returns.
engine::WriteResult RaceHistory::record(const std::string& path, const Finished& finished,
                                        const KnownCode& known) {
    return update(path, known, [&finished](RaceHistory& h) { h.add(finished); });
}

engine::WriteResult RaceHistory::record_season(const std::string& path, const Season& season,
                                               const KnownCode& known) {
    return update(path, known, [&season](RaceHistory& h) { h.add_season(season); });
}

std::string RaceHistory::default_path(const engine::Resources& resources) {
    return resources.user_path(kFileName);
}

// Name codes and other codes are counted apart, each against its own row_limit(), so many named
// marbles cannot take the rows of the others.
std::size_t RaceHistory::rows_of_kind(std::string_view code) const {
    const bool named = NamedField::is_name_code(code);
    return static_cast<std::size_t>(std::count_if(
        marbles_.begin(), marbles_.end(),
        [named](const Marble& m) { return NamedField::is_name_code(m.code) == named; }));
}

std::size_t RaceHistory::row_limit(std::string_view code) {
    return NamedField::is_name_code(code) ? kMaxNamedMarbles : kMaxMarbles;
}

// Builds the test for codes that the readers take as `known`. The folders are listed once, here;
// later calls only look in the set.
RaceHistory::KnownCode RaceHistory::packaged_marbles(const engine::Resources& res) {
    // Shared so that the returned function keeps the set alive after this call, and copies of it
    // use the same one.
    auto codes = std::make_shared<std::unordered_set<std::string>>();
    const auto presets = ParticipantPresets::load(res);
    for (const std::string& iso : presets.all_isos()) codes->insert(iso);
    for (const std::string& folder : res.list_dir("scenes/states"))
        for (const std::string& f : res.list_dir("scenes/states/" + folder))
            if (f.ends_with(".scene")) codes->insert(f.substr(0, f.size() - 6));
    // A name's marble is known by its code alone: any name a list can hold.
    return [codes](std::string_view code) {
        return codes->contains(std::string(code)) || NameList::holds_name_code(code);
    };
}

// The text is 20 characters for a four-digit year, within both this buffer and the 32 characters
// the readers accept. Its fixed width makes such times sort correctly as plain text.
std::string RaceHistory::now_utc() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

}  // namespace game
