#include "game/RaceState.h"

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <numeric>
#include <unordered_set>

#include "engine/settings/ConfigFile.h"
#include "game/Catalogue.h"

namespace game {
namespace {

using engine::Variant;

constexpr int kIntMax = std::numeric_limits<int>::max();

// Reads the keys of one file, noting the first that is missing, of another
// type or out of range.
class KeyReader {
public:
    // Only a reference is kept, so the file must outlive the reader.
    explicit KeyReader(const engine::ConfigFile& file) : file_(file) {}

    const std::string& problem() const { return problem_; }
    void fail(std::string why) {
        // The first problem wins; later ones are dropped, as they may just follow from it.
        if (problem_.empty()) problem_ = std::move(why);
    }

    // An integer in [lo, hi]; anything else is a problem.
    int int_in(const char* key, std::int64_t lo, std::int64_t hi) {
        const auto v = value(key);
        const auto i = v ? engine::as_int(*v) : std::nullopt;
        if (v && !i) fail(std::string(key) + " is not a whole number");
        // The range is tested on the 64-bit value before it is narrowed: 4294967301 is reported,
        // not cut down to 5. On any failure the result is 0, which may lie outside the range, so
        // problem() has to be checked before the number is used.
        if (i && (*i < lo || *i > hi)) fail(std::string(key) + " is out of range");
        return i && *i >= lo && *i <= hi ? static_cast<int>(*i) : 0;
    }
    // An integer brought into [lo, hi].
    int int_clamped(const char* key, int lo, int hi) {
        const auto v = value(key);
        // Too large or too small is no problem here: with limits 1 and 8, a 12 is read as 8. A
        // missing key or another type still is one, and then gives lo.
        const auto i = v ? engine::as_int_clamped(*v, lo, hi) : std::nullopt;
        if (v && !i) fail(std::string(key) + " is not a whole number");
        return i.value_or(lo);
    }
    bool boolean(const char* key) {
        const auto v = value(key);
        const auto b = v ? engine::as_bool(*v) : std::nullopt;
        if (v && !b) fail(std::string(key) + " is not true or false");
        return b.value_or(false);
    }
    std::vector<std::string> list(const char* key) {
        const auto v = value(key);
        auto l = v ? engine::as_string_list(*v) : std::nullopt;
        if (v && !l) fail(std::string(key) + " is not a list of strings");
        return l ? std::move(*l) : std::vector<std::string>{};
    }
    std::vector<std::vector<std::string>> lists(const char* key) {
        const auto v = value(key);
        auto l = v ? engine::as_string_list_list(*v) : std::nullopt;
        if (v && !l) fail(std::string(key) + " is not a list of lists of strings");
        return l ? std::move(*l) : std::vector<std::vector<std::string>>{};
    }
    // Keys only some files hold: absent is fine, another type is not.
    std::optional<std::vector<std::string>> optional_list(const char* key) {
        // Asked first because list() goes through value(), which would report an absent key as
        // missing.
        if (!file_.has_section_key(engine::ConfigFile::kSettingsSection, key)) return std::nullopt;
        return list(key);
    }
    std::optional<std::vector<std::vector<std::string>>> optional_lists(const char* key) {
        if (!file_.has_section_key(engine::ConfigFile::kSettingsSection, key)) return std::nullopt;
        return lists(key);
    }
    std::optional<int> optional_int_clamped(const char* key, int lo, int hi) {
        if (!file_.has_section_key(engine::ConfigFile::kSettingsSection, key)) return std::nullopt;
        return int_clamped(key, lo, hi);
    }
    std::optional<std::string> optional_string(const char* key) {
        // Reads the file directly instead of through value(), so absence gives nullopt without a
        // problem.
        const auto v = file_.get_value(engine::ConfigFile::kSettingsSection, key);
        if (!v) return std::nullopt;
        auto s = engine::as_string(*v);
        if (!s) fail(std::string(key) + " is not a string");
        return s;
    }

private:
    std::optional<Variant> value(const char* key) {
        auto v = file_.get_value(engine::ConfigFile::kSettingsSection, key);
        if (!v) fail(std::string(key) + " is missing");
        return v;
    }

    const engine::ConfigFile& file_;
    std::string problem_;
};

// The reason a saved race cannot run, or empty.
std::string inconsistency(const RaceState& r, const engine::Resources& resources) {
    if (r.countries_left < 2 || r.countries_left > r.num_countries)
        return "countries_left is out of range";
    if (r.current_lap > r.num_countries) return "current_lap is out of range";
    // The final lap may have 0 spots, as next_lap() sets it. An earlier lap needs at least 1 and
    // fewer than its marbles, or nobody would go on or nobody would drop out.
    if (r.final_lap ? r.spots_left > r.countries_left
                    : r.spots_left < 1 || r.spots_left >= r.countries_left)
        return "spots_left is out of range";
    if (r.race_ended != r.final_lap) return "race_ended and final_lap disagree";
    // Since current_lap was read as at least 1, passing this also means that results has a last
    // list for the next check to look at.
    if (r.results.size() != static_cast<std::size_t>(r.current_lap))
        return "results does not hold one list per lap";
    if (!r.results.back().empty()) return "the running lap already has eliminations";
    if (r.current_lap_order.size() != static_cast<std::size_t>(r.countries_left))
        return "current_lap_order does not hold the marbles left";
    if (!r.final_results.empty()) return "a race at a lap's start has no final ranking";
    // The size_t start value makes accumulate add in size_t, not int. For 10 marbles in lap 3,
    // results of 2, 2 and 0 names need 6 marbles in current_lap_order.
    const std::size_t eliminated =
        std::accumulate(r.results.begin(), r.results.end(), std::size_t{0},
                        [](std::size_t n, const auto& lap) { return n + lap.size(); });
    if (eliminated + r.current_lap_order.size() != static_cast<std::size_t>(r.num_countries))
        return "the marbles left and eliminated are not the marbles that started";
    // One set serves both loops below, so it also catches a marble that is both still racing and
    // eliminated. As the totals already match, passing means every marble is in exactly one place.
    std::unordered_set<std::string> seen;
    auto known = [&seen, &resources, &r](const std::string& code) {
        const bool exists = NamedField::is_name_code(code)
                                ? r.named.find(code) != nullptr
                                : Catalogue::marble_scene_path(resources, code).has_value();
        // insert() reports false for a code already seen; an unknown code is turned down before it
        // gets that far.
        return exists && seen.insert(code).second;
    };
    for (const auto& code : r.current_lap_order)
        if (!known(code)) return "marble '" + code + "' is unknown or twice in the race";
    for (const auto& lap : r.results)
        for (const auto& code : lap)
            if (!known(code)) return "marble '" + code + "' is unknown or twice in the race";
    return {};
}

}  // namespace

std::optional<RaceState> RaceState::read_saved(const engine::ConfigFile& file,
                                               const engine::Resources& resources,
                                               ProbeCounts* probe, std::string* why) {
    KeyReader in(file);
    RaceState r;
    r.num_countries = in.int_in("num_countries", 2, kIntMax);
    r.current_lap = in.int_in("current_lap", 1, kIntMax);
    r.current_lap_order = in.list("current_lap_order");
    r.countries_left = in.int_in("countries_left", 0, kIntMax);
    r.spots_left = in.int_in("spots_left", 0, kIntMax);
    r.results = in.lists("results");
    r.final_results = in.list("final_results");
    // num_countries must be read before this, as it is the upper limit. If that read failed it is
    // 0, and the result is clamped to 0 as well.
    r.player_result = in.int_clamped("player_result", 0, std::max(0, r.num_countries));
    r.player_eliminated = in.boolean("player_eliminated");
    r.final_lap = in.boolean("final_lap");
    r.race_ended = in.boolean("race_ended");
    ProbeCounts counts;
    counts.started = in.int_clamped("http_req_count", 0, kIntMax);
    // No more answers than requests: 5 started and 9 answered are read as 5 and 5.
    counts.answered = in.int_clamped("http_req_success", 0, counts.started);
    // Held in locals until the race has been accepted, but read now, so that a wrong type still
    // counts among the problems.
    auto track_ids = in.optional_list("track_ids");
    auto current_track_id = in.optional_string("current_track_id");
    r.watch_speed = in.optional_int_clamped("watch_speed", 1, 8).value_or(1);
    // The names must be in place before inconsistency() runs, because it looks up name codes in
    // r.named.
    if (auto named = in.optional_lists("named_marbles")) {
        for (auto& entry : *named) {
            // Tested before the three elements are moved out by index; one bad entry refuses the
            // whole race.
            if (entry.size() != 3) {
                in.fail("named_marbles holds an entry that is not [name, emoji, image]");
                break;
            }
            r.named.entries().push_back(
                {std::move(entry[0]), std::move(entry[1]), std::move(entry[2])});
        }
    }
    r.named_list = in.optional_string("named_list").value_or("");
    // saved_keys() writes these two only for a race with names, so without names they are not
    // looked at and keep their defaults.
    if (!r.named.empty()) {
        r.drum_steps = in.optional_int_clamped("drum_steps", 0, kIntMax).value_or(0);
        if (auto seed = in.optional_string("race_seed")) {
            r.seed = std::strtoull(seed->c_str(), nullptr, 10);
        }
    }
    // An absent key means a race without a draw; a text that parse() does not understand refuses
    // the race.
    if (auto rule = in.optional_string("draw_rule")) {
        r.draw = DrawRule::parse(*rule);
        if (!r.draw) in.fail("draw_rule is not first, last or a place");
    }
    std::string problem = in.problem();
    if (problem.empty()) problem = inconsistency(r, resources);
    if (!problem.empty()) {
        if (why) *why = std::move(problem);
        return std::nullopt;
    }
    if (track_ids) {
        // Unknown tracks are dropped from the bag instead of refusing the race, so a save still
        // loads when one of its tracks no longer exists.
        std::erase_if(*track_ids,
                      [&](const auto& id) { return !Catalogue::track_exists(resources, id); });
        r.track_ids = std::move(*track_ids);
    }
    if (current_track_id) r.current_track_id = std::move(*current_track_id);
    // Written on success only: after a refusal the caller's counts are as they were.
    if (probe) *probe = counts;
    return r;
}

std::vector<std::pair<std::string, Variant>> RaceState::saved_keys(const ProbeCounts& probe,
                                                                   bool with_track_bag) const {
    std::vector<std::pair<std::string, Variant>> out = {
        {"current_lap", current_lap},
        {"current_lap_order", current_lap_order},
        {"num_countries", num_countries},
        {"countries_left", countries_left},
        {"spots_left", spots_left},
        {"results", results},
        {"final_results", final_results},
        {"player_result", player_result},
        {"player_eliminated", player_eliminated},
        {"final_lap", final_lap},
        {"race_ended", race_ended},
        {"http_req_count", probe.started},
        {"http_req_success", probe.answered},
        {"watch_speed", watch_speed},
    };
    // Keys that do not apply are left out, not written empty. read_saved() takes the presence of
    // named_marbles as the sign of a race with names.
    if (!named.empty()) {
        std::vector<std::vector<std::string>> entries;
        for (const auto& e : named.entries()) entries.push_back({e.name, e.emoji, e.image});
        out.emplace_back("named_marbles", entries);
        out.emplace_back("named_list", named_list);
        out.emplace_back("drum_steps", drum_steps);
        // As text: a seed may be past the file's integer range.
        out.emplace_back("race_seed", std::to_string(seed));
    }
    if (draw) out.emplace_back("draw_rule", draw->to_text());
    // The caller decides whether the track bag is saved; without it read_saved() leaves both track
    // fields at their defaults.
    if (with_track_bag) {
        out.emplace_back("track_ids", track_ids);
        out.emplace_back("current_track_id", current_track_id);
    }
    return out;
}

}  // namespace game
