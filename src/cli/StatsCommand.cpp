/*
 * Reads the race history of one data folder and prints it as text or as a single JSON document.
 * The command settles its arguments and the folder first, then reads the history once and looks at
 * how the reading went before printing any statistics. Both printers work from the same loaded
 * history and share the ranking helpers and the list limits, so their orders and selections agree.
 * Statistics go to stdout, while refusals and warnings go to stderr.
 */
#include "cli/StatsCommand.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "cli/Args.h"
#include "engine/resources/Resources.h"
#include "game/RaceHistory.h"
#include "platform/DataDir.h"

namespace cli {
namespace {

// Used by both the text and the JSON form, so a change here alters both.
constexpr std::size_t kTopWinners = 10;
constexpr std::size_t kFollowedRaces = 50;

// Most wins first, then podiums, best place, mean place, code.
std::vector<const game::RaceHistory::Marble*> ranked_rows(const game::RaceHistory& history) {
    // The rows point into the history and own nothing, so they must not outlive it or be kept
    // across a change to it.
    std::vector<const game::RaceHistory::Marble*> rows;
    for (const auto& m : history.marbles()) rows.push_back(&m);
    std::sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) {
        if (a->wins != b->wins) return a->wins > b->wins;
        if (a->podiums != b->podiums) return a->podiums > b->podiums;
        if (a->best != b->best) return a->best < b->best;
        // Compares the unrounded means, so two marbles that both print as 2.33 may still be
        // ordered by a smaller difference.
        if (a->mean_place() != b->mean_place()) return a->mean_place() < b->mean_place();
        // std::sort does not keep equal elements in their former order; the code as last key makes
        // the output repeatable as long as codes are unique.
        return a->code < b->code;
    });
    return rows;
}

// Most titles first, then podiums, then code.
std::vector<const game::RaceHistory::SeasonMarble*> ranked_seasons(
    const game::RaceHistory& history) {
    // As with the marble rows, these are pointers borrowed from the history.
    std::vector<const game::RaceHistory::SeasonMarble*> rows;
    for (const auto& m : history.season_marbles()) rows.push_back(&m);
    std::sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) {
        if (a->titles != b->titles) return a->titles > b->titles;
        if (a->podiums != b->podiums) return a->podiums > b->podiums;
        return a->code < b->code;
    });
    return rows;
}

// Rounds a value but keeps it a number, so a mean of 7/3 appears in the JSON as 2.33, in line with
// the two decimals of the text table.
double hundredths(double v) {
    return std::round(v * 100) / 100;
}

// The output is built up piece by piece: the winners and followed places each continue a line
// already begun, and the next printf starts with the newline that ends it. An empty history
// therefore still prints its labels and the table heading.
void print_text(const game::RaceHistory& history) {
    const auto& t = history.totals();
    std::printf("totals: races=%lld laps=%lld eliminated=%lld long_races=%lld\n",
                static_cast<long long>(t.races), static_cast<long long>(t.laps),
                static_cast<long long>(t.eliminated), static_cast<long long>(t.long_races));
    std::printf("top winners:");
    for (const auto* m : history.top_winners(kTopWinners))
        std::printf(" %s(%d)", m->code.c_str(), m->wins);
    std::printf("\nfollowed places:");
    for (int place : history.followed_places(kFollowedRaces)) std::printf(" %d", place);
    std::printf("\n%-8s %6s %5s %7s %4s %7s\n", "marble", "races", "wins", "podiums", "best",
                "mean");
    for (const auto* m : ranked_rows(history))
        std::printf("%-8s %6d %5d %7d %4d %7.2f\n", m->code.c_str(), m->races, m->wins, m->podiums,
                    m->best, m->mean_place());
    // Only with championships: a history without them prints as it always did.
    if (history.seasons().empty()) return;
    std::printf("championships: %zu\n%-8s %6s %7s\n", history.seasons().size(), "marble", "titles",
                "podiums");
    for (const auto* m : ranked_seasons(history))
        std::printf("%-8s %6d %7d\n", m->code.c_str(), m->titles, m->podiums);
}

// Unlike the text form, this writes the championship keys even when there are none, as empty
// arrays, so a reader finds the same top-level keys for any history.
void print_json(const game::RaceHistory& history) {
    using nlohmann::ordered_json;
    const auto& t = history.totals();
    ordered_json doc;
    doc["totals"] = {{"races", t.races},
                     {"laps", t.laps},
                     {"eliminated", t.eliminated},
                     {"long_races", t.long_races}};
    ordered_json top = ordered_json::array();
    for (const auto* m : history.top_winners(kTopWinners))
        top.push_back({{"code", m->code}, {"wins", m->wins}});
    doc["top_winners"] = std::move(top);
    doc["followed_places"] = history.followed_places(kFollowedRaces);
    ordered_json rows = ordered_json::array();
    for (const auto* m : ranked_rows(history))
        rows.push_back({{"code", m->code},
                        {"races", m->races},
                        {"wins", m->wins},
                        {"podiums", m->podiums},
                        {"best", m->best},
                        {"mean", hundredths(m->mean_place())}});
    doc["marbles"] = std::move(rows);
    ordered_json races = ordered_json::array();
    for (const auto& r : history.races()) {
        // A race without a stored seed gets null here, which keeps it apart from a race whose seed
        // is 0.
        ordered_json race = {{"ended", r.ended_utc},
                             {"tracks", r.tracks},
                             {"field", r.field},
                             {"elim", r.elim_per_lap},
                             {"seed", r.seed ? ordered_json(*r.seed) : ordered_json()},
                             {"followed", r.followed},
                             {"followed_place", r.followed_place},
                             {"podium", r.podium},
                             {"laps", r.laps},
                             {"eliminated", r.eliminated},
                             {"sim_s", r.sim_seconds}};
        races.push_back(std::move(race));
    }
    doc["races"] = std::move(races);
    ordered_json titles = ordered_json::array();
    for (const auto* m : ranked_seasons(history))
        titles.push_back({{"code", m->code}, {"titles", m->titles}, {"podiums", m->podiums}});
    doc["championship_marbles"] = std::move(titles);
    ordered_json seasons = ordered_json::array();
    for (const auto& s : history.seasons())
        seasons.push_back({{"ended", s.ended_utc},
                           {"tracks", s.tracks},
                           {"race_podiums", s.race_podiums},
                           {"field", s.field},
                           {"seed", s.seed ? ordered_json(*s.seed) : ordered_json()},
                           {"followed", s.followed},
                           {"followed_position", s.followed_position},
                           {"podium", s.podium}});
    doc["championships"] = std::move(seasons);
    // The document is complete before the first byte is written, so an exception while building it
    // leaves no half-printed JSON on stdout.
    std::fputs((doc.dump(2) + "\n").c_str(), stdout);
}

}  // namespace

const char* const kStatsUsage =
    "usage: quandrel stats [--data-dir DIR] [--json]\n"
    "The race history of a data folder (the player's own by default): totals, the\n"
    "marbles with the most wins, the followed marble's last places and every marble\n"
    "that raced. --json prints one JSON document. It only reads: a history it cannot\n"
    "read is reported and left as it is. Exit codes: 0, 2 bad arguments or no usable\n"
    "data folder, 5 the history file cannot be read.\n";

// Each failure returns before the next stage starts: 2 while arguments or folder are in doubt, 5
// once the file proves unreadable. Nothing but the usage text reaches stdout before the history
// has been read.
int run_stats(std::vector<std::string> words) {
    Args args(std::move(words));
    // Help comes before the error check, so it is printed even next to faulty arguments.
    if (args.take_flag("--help")) {
        std::fputs(kStatsUsage, stdout);
        return 0;
    }
    const auto data_dir = args.take("--data-dir");
    const bool json = args.take_flag("--json");
    const auto refuse = [](const std::string& reason) {
        std::fprintf(stderr, "quandrel stats: %s\n", reason.c_str());
        return 2;
    };
    // Asked only after all options have been taken, and before the folder is touched.
    if (const auto error = args.error(); !error.empty()) return refuse(error);
    // Only a folder named by the user goes through this check; the default one is tested just for
    // being empty.
    if (data_dir) {
        if (const std::string problem = platform::readable_data_dir(*data_dir); !problem.empty())
            return refuse(problem);
    }
    const std::filesystem::path folder = data_dir ? *data_dir : platform::user_data_dir();
    if (folder.empty()) return refuse(platform::kNoUserDataDir);
    // The asset roots have to be set before the packaged marbles are loaded from them, and that
    // list is an input to reading the history.
    engine::Resources res;
    res.set_roots({QUANDREL_ASSETS_DIR, QUANDREL_STAGED_ASSETS_DIR});
    const std::string path = (folder / game::RaceHistory::kFileName).string();
    game::RaceHistory::Reading reading;
    const game::RaceHistory history =
        game::RaceHistory::read(path, game::RaceHistory::packaged_marbles(res), &reading);
    // The state must be tested before the history is used, since the read returns a history object
    // in this case too.
    if (reading.state == game::RaceHistory::Reading::State::Unusable) {
        std::fprintf(stderr,
                     "quandrel stats: the race history '%s' cannot be read (%s); it is left as "
                     "it is, and the next race booked sets it aside\n",
                     path.c_str(), reading.problem.c_str());
        return 5;
    }
    // Left-out entries are a warning and not a failure: the remaining ones are printed and the
    // exit code stays 0. Because the warning goes to stderr, the JSON on stdout can still be
    // parsed. The wording follows the count, "1 entry ... is" or "3 entries ... are".
    if (reading.dropped > 0)
        std::fprintf(stderr,
                     "quandrel stats: %zu entr%s of the race history '%s' made no sense and %s "
                     "left out\n",
                     reading.dropped, reading.dropped == 1 ? "y" : "ies", path.c_str(),
                     reading.dropped == 1 ? "is" : "are");
    if (json)
        print_json(history);
    else
        print_text(history);
    return 0;
}

}  // namespace cli
