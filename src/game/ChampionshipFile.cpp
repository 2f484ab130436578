/*
 * Turns a season into JSON text and back, and keeps that text in one file. `to_text` and `parse`
 * work on text alone, while `read` and `write` wrap them in the folder lock and the file handling.
 * `parse` checks types and sizes first, then puts the setup through `Championship::check` and
 * replays the results through `add_result`, so a loaded season meets the same rules as one being
 * played. `read` tells a missing file from an unusable one and tries to move the latter out of the
 * way.
 */
#include "game/ChampionshipFile.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/resources/Resources.h"
#include "engine/settings/AtomicFile.h"
#include "engine/settings/ConfigFile.h"
#include "engine/settings/FolderLock.h"
#include "game/Catalogue.h"

namespace game {
namespace {

using nlohmann::json;

// A list of short strings, each accepted by `known` when given.
std::optional<std::vector<std::string>> names(const json& j, const char* key,
                                              const ChampionshipFile::KnownName& known,
                                              std::size_t max_size) {
    // One bad entry fails the whole list. Skipping it would shift the entries after it, and their
    // index is the race number in `tracks` and the place in `ranking`. An empty array passes here
    // and is left to the caller's own rules.
    const auto it = j.find(key);
    if (it == j.end() || !it->is_array() || it->size() > max_size) return std::nullopt;
    std::vector<std::string> out;
    for (const auto& v : *it) {
        // The type test must come first, as `get_ref` throws on a value of another type. The
        // length limit counts bytes.
        if (!v.is_string() || v.get_ref<const std::string&>().empty() ||
            v.get_ref<const std::string&>().size() > 32)
            return std::nullopt;
        if (known && !known(v.get_ref<const std::string&>())) return std::nullopt;
        out.push_back(v.get<std::string>());
    }
    return out;
}

// An optional short string (empty when absent), or nullopt when it is there
// and not one `known` accepts.
std::optional<std::string> optional_name(const json& j, const char* key,
                                         const ChampionshipFile::KnownName& known) {
    const auto it = j.find(key);
    if (it == j.end()) return std::string();
    if (!it->is_string() || it->get_ref<const std::string&>().size() > 32) return std::nullopt;
    const std::string& v = it->get_ref<const std::string&>();
    // An empty string means no name, just like a missing key, so `known` is not asked about it.
    if (!v.empty() && known && !known(v)) return std::nullopt;
    return v;
}

std::optional<std::int64_t> integer(const json& j, const char* key, std::int64_t lo,
                                    std::int64_t hi) {
    const auto it = j.find(key);
    // Numbers written with a fraction, even 3.0, are not integers to the JSON library and are
    // refused.
    if (it == j.end() || !it->is_number_integer()) return std::nullopt;
    // Must precede the signed read: 18446744073709551615 would come out of it as -1. The cast of
    // `hi` needs an upper bound that is not negative.
    if (it->is_number_unsigned() && it->get<std::uint64_t>() > std::uint64_t(hi))
        return std::nullopt;
    const std::int64_t v = it->get<std::int64_t>();
    if (v < lo || v > hi) return std::nullopt;
    return v;
}

// Lets `parse` record the reason and return nothing in one statement; `why` may be null.
std::optional<ChampionshipFile::Saved> fail(std::string* why, std::string reason) {
    if (why) *why = std::move(reason);
    return std::nullopt;
}

}  // namespace

// The keys written here are the ones `parse` looks up, so a change to either has to be made in
// both.
std::string ChampionshipFile::to_text(const Saved& saved) {
    const Championship::Setup& s = saved.season.setup();
    json setup = {{"field", s.field},   {"followed", s.followed},
                  {"tracks", s.tracks}, {"elim", s.elim_per_lap},
                  {"points", s.points}, {"fastest_lap_point", s.fastest_lap_point},
                  {"seed", s.seed}};
    json results = json::array();
    for (const auto& r : saved.season.results())
        results.push_back(
            {{"track", r.track}, {"ranking", r.ranking}, {"lap_one_first", r.lap_one_first}});
    json j = {{"version", kVersion},
              {"started", saved.started_utc},
              {"setup", std::move(setup)},
              {"results", std::move(results)},
              {"race_running", saved.race_running},
              {"running_lap_one_first", saved.running_lap_one_first},
              {"standings_shown", saved.standings_shown}};
    return j.dump(1) + "\n";
}

std::optional<ChampionshipFile::Saved> ChampionshipFile::parse(std::string_view text,
                                                               const KnownName& known_marble,
                                                               const KnownName& known_track,
                                                               std::string* why) {
    // Tested before parsing, so the size of the text bounds the work and memory spent on it.
    if (text.size() > kMaxFileBytes)
        return fail(why, "larger than " + std::to_string(kMaxFileBytes >> 20) + " MB");
    // The last argument turns exceptions off: malformed text gives a discarded value, which the
    // next test catches.
    const json j = json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) return fail(why, "not a JSON object");
    const auto version = integer(j, "version", 0, 1'000'000'000);
    if (!version) return fail(why, "no version");
    // Needs an exact match; an older version is refused just as a newer one is, with no
    // conversion.
    if (*version != kVersion)
        return fail(why,
                    "version " + std::to_string(*version) + ", not " + std::to_string(kVersion));

    const auto setup_it = j.find("setup");
    if (setup_it == j.end() || !setup_it->is_object()) return fail(why, "no setup");
    const json& sj = *setup_it;
    Championship::Setup setup;
    // These are coarse limits on the input. How the values fit together, such as field size
    // against eliminations, is left to `Championship::check`.
    const auto field = names(sj, "field", known_marble, 4096);
    const auto tracks = names(sj, "tracks", known_track, Championship::kMaxRaces);
    const auto followed = optional_name(sj, "followed", known_marble);
    const auto elim = integer(sj, "elim", 1, 10000);
    const auto seed = sj.find("seed");
    const auto fastest = sj.find("fastest_lap_point");
    const auto points = sj.find("points");
    // Each iterator is compared with the end before it is used, so the order within the condition
    // matters. The seed bypasses `integer` because it may fill all 64 unsigned bits, beyond that
    // helper's signed range.
    if (!field || !tracks || !followed || !elim || seed == sj.end() ||
        !seed->is_number_unsigned() || fastest == sj.end() || !fastest->is_boolean() ||
        points == sj.end() || !points->is_array() ||
        points->size() > Championship::kMaxScoredPlaces)
        return fail(why, "the setup is incomplete or names what does not exist");
    // A new `Setup` already holds the default table; without this the saved points would be added
    // after it.
    setup.points.clear();
    for (const auto& p : *points) {
        if (!p.is_number_integer()) return fail(why, "a place's points are not a number");
        // Clamps before narrowing to int, to one step outside the valid range at either end, so
        // that `check` still refuses bad values. 4294967321 would narrow to a valid 25 on common
        // platforms; here it becomes 1001 and is rejected.
        setup.points.push_back(static_cast<int>(std::clamp<std::int64_t>(
            p.get<std::int64_t>(), -1, Championship::kMaxPlacePoints + 1)));
    }
    setup.field = *field;
    setup.tracks = *tracks;
    setup.followed = *followed;
    setup.elim_per_lap = static_cast<int>(*elim);
    setup.seed = seed->get<std::uint64_t>();
    setup.fastest_lap_point = fastest->get<bool>();
    // Has to run before the setup is moved into the season below.
    if (const std::string problem = Championship::check(setup); !problem.empty())
        return fail(why, "the setup cannot run: " + problem);

    Saved saved;
    saved.season = Championship(std::move(setup));
    const auto results = j.find("results");
    if (results == j.end() || !results->is_array()) return fail(why, "no results");
    for (const auto& r : *results) {
        if (!r.is_object()) return fail(why, "a result is not an object");
        Championship::RaceResult result;
        const auto track = optional_name(r, "track", known_track);
        const auto ranking = names(r, "ranking", known_marble, 4096);
        const auto first = optional_name(r, "lap_one_first", known_marble);
        // `optional_name` gives an empty string for a missing key, so a result without a track
        // needs its own test.
        if (!track || track->empty() || !ranking || !first)
            return fail(why, "a result is incomplete or names what does not exist");
        result.track = *track;
        result.ranking = *ranking;
        result.lap_one_first = *first;
        // Replaying in file order catches what the name checks cannot: more results than races, a
        // marble that exists but is not in this field, or one ranked twice.
        if (!saved.season.add_result(std::move(result)))
            return fail(why, "a result does not fit the season");
    }
    const auto running = j.find("race_running");
    const auto running_first = optional_name(j, "running_lap_one_first", known_marble);
    const auto shown = integer(j, "standings_shown", 0, Championship::kMaxRaces);
    const auto started = j.find("started");
    if (running == j.end() || !running->is_boolean() || !running_first || !shown ||
        started == j.end() || !started->is_string() ||
        started->get_ref<const std::string&>().size() > 32)
        return fail(why, "the season's progress is incomplete");
    // Progress that contradicts the results is corrected, not refused. A finished season has no
    // running race, and without one the lap-one marble is dropped. This has to follow the replay,
    // which settles `finished` and `races_run`.
    saved.race_running = running->get<bool>() && !saved.season.finished();
    saved.running_lap_one_first = saved.race_running ? *running_first : std::string();
    // If the file claims 5 standings shown but holds 3 results, 3 is kept.
    saved.standings_shown = std::min(static_cast<int>(*shown), saved.season.races_run());
    saved.started_utc = started->get<std::string>();
    return saved;
}

ChampionshipFile::Reading ChampionshipFile::read(const std::string& path,
                                                 const KnownName& known_marble,
                                                 const KnownName& known_track) {
    Reading reading;
    if (path.empty()) return reading;
    // Held until the function returns, so it spans both the reading and the setting aside. Reading
    // goes ahead even when the lock was not obtained.
    const engine::FolderLock lock(path);
    std::error_code ec;
    // `symlink_status` does not follow links, so a link whose target is gone counts as present and
    // ends up as "not a file" instead of Missing.
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) return reading;
    std::string problem;
    if (!std::filesystem::is_regular_file(path, ec)) {
        problem = "not a file";
    } else if (const auto size = std::filesystem::file_size(path, ec); ec || size > kMaxFileBytes) {
        // The size is meaningless when `ec` is set, so the system's message takes precedence over
        // the size one.
        problem = ec ? ec.message() : "larger than " + std::to_string(kMaxFileBytes >> 20) + " MB";
    } else {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        // Tests `in`, not `text`: an empty file sets the fail bit on `text` only, and goes on to
        // `parse`, which refuses it as not a JSON object.
        if (!in || in.bad())
            problem = "cannot be read";
        else
            reading.saved = parse(text.str(), known_marble, known_track, &problem);
    }
    if (reading.saved) {
        reading.state = Reading::State::Read;
        return reading;
    }
    reading.problem = problem;
    // The order matters: the file is not touched unless the lock is held. In both outcomes
    // `problem` keeps the reason and `saved` stays empty.
    reading.state = lock.locked() && engine::ConfigFile::set_aside(path) ? Reading::State::SetAside
                                                                         : Reading::State::Unusable;
    return reading;
}

engine::WriteResult ChampionshipFile::write(const std::string& path, const Saved& saved) {
    if (path.empty()) return engine::WriteResult::failed("no file named to write");
    const engine::FolderLock lock(path);
    // Stricter than `read`: without the lock nothing is written, and the caller gets the lock's
    // own reason.
    if (!lock.locked()) return engine::WriteResult::failed(lock.problem());
    return engine::AtomicFile::write(path, to_text(saved));
}

bool ChampionshipFile::remove(const std::string& path) {
    if (path.empty()) return false;
    const engine::FolderLock lock(path);
    std::error_code ec;
    std::filesystem::remove(path, ec);
    // Removing a file that is not there sets no error, so it counts as success.
    return !ec;
}

std::string ChampionshipFile::default_path(const engine::Resources& resources) {
    return resources.user_path(kFileName);
}

ChampionshipFile::KnownName ChampionshipFile::packaged_tracks(const engine::Resources& resources) {
    // The returned function keeps a reference to `resources`, which must outlive it.
    return [&resources](std::string_view id) {
        return Catalogue::track_exists(resources, std::string(id));
    };
}

}  // namespace game
