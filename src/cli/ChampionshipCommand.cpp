/*
 * Runs a championship season without a window and reports it as text or as one JSON document. The
 * arguments become a Setup that is checked in full, and the data folder is examined, before the
 * first race starts. Each race then runs through a RaceRunner, its ranking goes into the season,
 * and the season is saved if there is a data folder. The season holds points and standings, while
 * the outcomes kept beside it hold laps and times; the two lists must stay in step, race by race.
 * Results go to stdout, and problems to stderr with an exit code.
 */
#include "cli/ChampionshipCommand.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

#include "cli/Args.h"
#include "cli/MarbleList.h"
#include "cli/RaceReport.h"
#include "engine/resources/Resources.h"
#include "engine/services/Services.h"
#include "engine/settings/FolderLock.h"
#include "game/Catalogue.h"
#include "game/Championship.h"
#include "game/ChampionshipFile.h"
#include "game/GameTypes.h"
#include "game/ParticipantPresets.h"
#include "game/RaceHistory.h"
#include "game/RaceRunner.h"
#include "platform/DataDir.h"

namespace cli {
namespace {

// Limits the listing of each race in both the text and the JSON output; a shorter ranking gives
// fewer rows.
constexpr std::size_t kTopTen = 10;

// Returns the exit code for bad arguments, so a caller can print the reason and leave in one
// statement.
int bad_arguments(const std::string& reason) {
    std::fprintf(stderr, "quandrel championship: %s\n", reason.c_str());
    return 2;
}

// Empty pieces are dropped: "1,,2," gives 1 and 2, so a count of the result covers only the names
// really given.
std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream in(text);
    for (std::string w; std::getline(in, w, ',');)
        if (!w.empty()) out.push_back(w);
    return out;
}

// The packaged track ids, in number order.
std::vector<std::string> packaged_tracks(const engine::Resources& res) {
    std::vector<std::string> ids;
    for (const std::string& id : res.list_dir("scenes/tracks"))
        if (game::Catalogue::track_exists(res, id)) ids.push_back(id);
    // Shorter ids go first, so 2 comes before 10, where plain text order would put 10 first. The
    // fixed order also matters to the seeded draw, which should not depend on how the folder
    // happens to be listed.
    std::sort(ids.begin(), ids.end(), [](const std::string& a, const std::string& b) {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    return ids;
}

std::string joined(const std::vector<int>& values) {
    std::string text;
    for (int v : values) {
        if (!text.empty()) text += ',';
        text += std::to_string(v);
    }
    return text;
}

// Also serves a season cut short by --races-now, which gets the heading with the number of races
// run so far.
void print_standings(const game::Championship& season) {
    if (season.finished())
        std::printf("final standings:\n");
    else
        std::printf("standings after race %d of %d:\n", season.races_run(), season.race_count());
    std::printf("%4s %-8s %6s %4s %7s  places\n", "pos", "marble", "points", "wins", "seconds");
    for (const auto& s : season.standings()) {
        std::printf("%4d %-8s %6d %4d %7d ", s.position, s.code.c_str(), s.points, s.wins,
                    s.seconds);
        // A place of 0 stands for no place in that race and prints as a dash.
        for (int place : s.places) std::printf(" %3s", place ? std::to_string(place).c_str() : "-");
        std::printf("\n");
    }
}

// Needs one outcome for each race the season has run, in the same order, since results and
// outcomes are read with the same index. The ordered JSON type keeps the keys in the order they
// are written here.
std::string season_json(const game::Championship& season,
                        const std::vector<game::RaceRunner::Outcome>& outcomes) {
    using nlohmann::ordered_json;
    const auto& setup = season.setup();
    ordered_json doc;
    doc["championship"] = {{"races", season.race_count()},
                           {"tracks", setup.tracks},
                           {"marbles", setup.field.size()},
                           {"follow", setup.followed},
                           {"elim", setup.elim_per_lap},
                           {"points", setup.points},
                           {"lap_one_point", setup.fastest_lap_point},
                           {"seed", setup.seed}};
    ordered_json races = ordered_json::array();
    for (int i = 0; i < season.races_run(); ++i) {
        const auto& result = season.results()[static_cast<std::size_t>(i)];
        const auto& outcome = outcomes[static_cast<std::size_t>(i)];
        ordered_json top = ordered_json::array();
        for (std::size_t p = 0; p < result.ranking.size() && p < kTopTen; ++p)
            top.push_back({{"place", p + 1},
                           {"code", result.ranking[p]},
                           {"points", season.race_points(result.ranking[p], i)}});
        // The highest lap number among the recorded laps, or 0 when none was recorded.
        int laps = 0;
        for (const auto& lap : outcome.laps) laps = std::max(laps, lap.lap);
        // The seed is derived again from the season's seed and the race index, exactly as the run
        // loop does, so it is the one the race used. The seconds pass through the same rounding as
        // the text report and back to a number, so both outputs agree.
        races.push_back({{"race", i + 1},
                         {"track", result.track},
                         {"seed", game::Championship::race_seed(setup.seed, i)},
                         {"laps", laps},
                         {"sim_s", std::stod(RaceReport::tenths(outcome.sim_seconds))},
                         {"lap_one_first", result.lap_one_first},
                         {"top_ten", std::move(top)}});
    }
    doc["races"] = std::move(races);
    ordered_json standings = ordered_json::array();
    for (const auto& s : season.standings())
        standings.push_back({{"position", s.position},
                             {"code", s.code},
                             {"points", s.points},
                             {"wins", s.wins},
                             {"seconds", s.seconds},
                             {"places", s.places},
                             {"movement", s.movement()}});
    doc["standings"] = std::move(standings);
    return doc.dump(2) + "\n";
}

}  // namespace

// The ranges and defaults here are plain text, while the code takes the race limits from kMinRaces
// and kMaxRaces and the other values from run_championship; a change to one side needs the same
// change in the other.
const char* const kChampionshipUsage =
    "usage: quandrel championship --races N [--tracks ID,ID,...]\n"
    "                     [--preset 0-7 | --marbles CODE,CODE,...] [--follow CODE]\n"
    "                     [--elim N] [--points P,P,...] [--lap-one-point] [--seed S]\n"
    "                     [--data-dir DIR [--races-now K]] [--json]\n"
    "A season of N races (3 to 16), headless: each race's top ten with the points it\n"
    "earned, then the final standings (--json: one JSON document). --tracks names the\n"
    "track of each race; without it they are drawn from every track, none again before\n"
    "each has run. --points is the points table for places 1, 2, ... (25,18,15,12,10,\n"
    "8,6,4,2,1 by default); --lap-one-point gives one point more to the first marble\n"
    "home in lap 1. The same seed runs the same season. With --data-dir the season\n"
    "is saved in that folder's championship.json after each race and its races are\n"
    "booked in its history; --races-now K runs only the first K races, leaving the rest\n"
    "to the game.\n"
    "Exit codes: 0 the season was run, 1 the packaged presets cannot be read, 2 bad\n"
    "arguments or an unusable --data-dir, 3 a race stalled, 5 the season or a race\n"
    "could not be saved in --data-dir.\n";

// Works in stages, each of which can end the run with its own exit code: read the arguments, build
// and check the setup, examine the data folder, run the races, then report and book the season.
int run_championship(std::vector<std::string> words) {
    Args args(std::move(words));
    // Comes before the error check, so --help prints the usage and returns 0 even beside wrong
    // arguments.
    if (args.take_flag("--help")) {
        std::fputs(kChampionshipUsage, stdout);
        return 0;
    }
    // Every option is read before the first check, even those that may turn out to conflict,
    // because a word nobody has read is reported as unknown.
    const auto races =
        args.take_int("--races", game::Championship::kMinRaces, game::Championship::kMaxRaces);
    const auto tracks = args.take("--tracks");
    const auto preset = args.take_int("--preset", 0, 7);
    const auto marbles = args.take("--marbles");
    const auto follow = args.take("--follow");
    const auto elim = args.take_int("--elim", 1, 10000);
    const auto points = args.take("--points");
    const bool lap_one_point = args.take_flag("--lap-one-point");
    const auto seed = args.take_u64("--seed");
    const auto data_dir = args.take("--data-dir");
    const auto races_now = args.take_int("--races-now", 1, game::Championship::kMaxRaces);
    const bool json = args.take_flag("--json");
    if (const auto error = args.error(); !error.empty()) return bad_arguments(error);
    // An absent option is no error to Args, so the one required option is checked here; a value
    // out of range has already been reported above. The later checks can then read *races.
    if (!races) return bad_arguments("--races N is needed (3 to 16)");
    if (preset && marbles) return bad_arguments("give either --preset or --marbles, not both");
    if (races_now && !data_dir) return bad_arguments("--races-now needs --data-dir");
    if (races_now && *races_now > *races)
        return bad_arguments("--races-now cannot run more than the season's --races");

    engine::Services services;
    // Engine messages go to stderr, which leaves stdout to the report, so that --json output stays
    // one parsable document.
    services.set_console_sink([](const std::string& line) {
        std::fprintf(stderr, "quandrel championship: %s\n", line.c_str());
    });
    auto& res = services.resources();
    res.set_roots({QUANDREL_ASSETS_DIR, QUANDREL_STAGED_ASSETS_DIR});
    game::register_game_types(res.registry());
    std::string presets_error;
    const auto presets = game::ParticipantPresets::load(res, &presets_error);
    // The presets are needed even with --marbles, since marble_list is given them too.
    if (!presets.loaded()) {
        std::fprintf(stderr, "quandrel championship: %s\n", presets_error.c_str());
        return 1;
    }

    game::Championship::Setup setup;
    // Settled once and then printed with the report, so a season started without --seed can be run
    // again from the number shown.
    setup.seed = seed ? *seed : std::random_device{}();
    setup.elim_per_lap = static_cast<int>(elim.value_or(20));
    setup.fastest_lap_point = lap_one_point;
    // Either branch must leave at least one code in the field, because the followed marble
    // defaults to the first. Without --marbles or --preset, preset 0 is used.
    if (marbles) {
        setup.field = marble_list(res, *marbles, presets);
        if (setup.field.empty()) return bad_arguments("--marbles lists no code");
    } else {
        setup.field = presets.preset_codes(static_cast<int>(preset.value_or(0)));
        if (setup.field.empty())
            return bad_arguments("preset " + std::to_string(preset.value_or(0)) +
                                 " is not available in this build");
    }
    for (const auto& code : setup.field)
        if (!game::Catalogue::marble_scene_path(res, code))
            return bad_arguments("no marble scene for code '" + code + "'");
    setup.followed = follow.value_or(setup.field.front());
    // Without --points the table that Setup starts with stays; a given list replaces it whole
    // instead of changing its first places.
    if (points) {
        setup.points.clear();
        for (const std::string& p : split(*points)) {
            // No digits at all, or anything after them as in 12a, is refused. The clamp makes the
            // cast to int fit whatever strtol returns: -5 becomes -1 and 5000000 becomes 1000000.
            char* end = nullptr;
            const long v = std::strtol(p.c_str(), &end, 10);
            if (end == p.c_str() || *end) return bad_arguments("--points lists '" + p + "'");
            setup.points.push_back(static_cast<int>(std::clamp(v, -1L, 1000000L)));
        }
    }
    const int count = static_cast<int>(*races);
    if (tracks) {
        setup.tracks = split(*tracks);
        // One track is needed for each race of the whole season, even when --races-now runs only
        // some of them.
        if (static_cast<int>(setup.tracks.size()) != count)
            return bad_arguments("--tracks lists " + std::to_string(setup.tracks.size()) +
                                 " tracks for " + std::to_string(count) + " races");
        for (const auto& id : setup.tracks)
            if (!game::Catalogue::track_exists(res, id))
                return bad_arguments("no track '" + id + "'");
    } else {
        // Uses the season's seed, so the same seed and the same packaged tracks are drawn alike.
        setup.tracks = game::Championship::draw_tracks(packaged_tracks(res), count, setup.seed);
    }
    // Checks the assembled setup as a whole, defaults and drawn tracks included, before the data
    // folder is touched.
    if (const std::string problem = game::Championship::check(setup); !problem.empty())
        return bad_arguments(problem);

    // The data folder, checked before anything is raced.
    std::string season_path;
    if (data_dir) {
        if (const std::string problem = platform::prepare_data_dir(*data_dir); !problem.empty())
            return bad_arguments(problem);
        // The lock is a temporary that ends with this condition: it tests whether the folder can
        // be locked now and is not held while the races run.
        if (!engine::FolderLock((std::filesystem::path(*data_dir) / "settings.cfg").string())
                 .locked())
            return bad_arguments("--data-dir '" + *data_dir + "' stays locked by another process");
        // Must come before the default paths of the season and history files are asked for, so
        // that they lie in the given folder.
        res.set_user_dir(*data_dir);
        season_path = game::ChampionshipFile::default_path(res);
        const auto reading =
            game::ChampionshipFile::read(season_path, game::RaceHistory::packaged_marbles(res),
                                         game::ChampionshipFile::packaged_tracks(res));
        // A file that could not be read as a season is only worth a warning; the run goes on and
        // writes a new one.
        if (reading.state == game::ChampionshipFile::Reading::State::SetAside)
            std::fprintf(stderr,
                         "quandrel championship: %s was not a season (%s): kept aside as .bad\n",
                         season_path.c_str(), reading.problem.c_str());
        // The first save below replaces the saved season, so one with races left is refused here,
        // while a finished one may be replaced.
        if (reading.saved && !reading.saved->season.finished())
            return bad_arguments("a season is still running in '" + *data_dir +
                                 "': finish or end it in the game first");
    }

    game::Championship season(setup);
    game::ChampionshipFile::Saved saved;
    saved.started_utc = game::RaceHistory::now_utc();
    // Written after each race: the game shows its standings and runs the rest.
    const auto save_season = [&]() -> bool {
        // Without a data folder there is nothing to save, which counts as success, so the callers
        // need no check of their own.
        if (season_path.empty()) return true;
        // Copied anew at each save, as the season has moved on since the last one; started_utc
        // stays the same throughout.
        saved.season = season;
        const auto written = game::ChampionshipFile::write(season_path, saved);
        if (!written)
            std::fprintf(stderr, "quandrel championship: the season could not be saved: %s\n",
                         written.reason().c_str());
        return written.ok();
    };
    // Saves the season before any race, so a folder that cannot be written ends the run at once
    // instead of after the first race.
    if (!save_season()) return 5;
    if (!json) {
        std::printf(
            "championship: %d races, %zu marbles, follow %s, elim %d, points %s%s, seed %llu\n",
            count, setup.field.size(), setup.followed.c_str(), setup.elim_per_lap,
            joined(setup.points).c_str(), setup.fastest_lap_point ? " +1 lap 1" : "",
            static_cast<unsigned long long>(setup.seed));
        // Flushed here and after each race, so progress shows at once even when stdout is a pipe
        // or a file.
        std::fflush(stdout);
    }
    std::vector<game::RaceRunner::Outcome> outcomes;
    // Only the number of races run now changes; the season keeps its full count, so with --races 8
    // --races-now 3 it stays unfinished after race 3.
    const int run_now = static_cast<int>(races_now.value_or(count));
    for (int i = 0; i < run_now; ++i) {
        game::GameOptions options;
        options.participants = setup.field;
        options.follow = setup.followed;
        // The track comes from the season, which moves on through add_result below, while the seed
        // comes from the index; both therefore need this loop to start with a season that has run
        // no race.
        options.track = season.next_track();
        options.elim_per_lap = setup.elim_per_lap;
        options.seed = game::Championship::race_seed(setup.seed, i);
        options.record_history = data_dir.has_value();
        game::RaceRunner runner(options, services);
        if (!runner.launch()) return bad_arguments(runner.error());
        auto outcome = runner.run();
        for (const auto& line : outcome.diagnostics)
            std::fprintf(stderr, "quandrel championship: race %d: %s\n", i + 1, line.c_str());
        // A stall has its own exit code, 3; any other incomplete race gives 1 with the outcome's
        // note. Races saved before this one stay in the season file.
        if (!outcome.completed) {
            std::fprintf(stderr, "quandrel championship: race %d on track %s %s\n", i + 1,
                         options.track.c_str(), outcome.stalled ? "stalled" : outcome.note.c_str());
            return outcome.stalled ? 3 : 1;
        }
        // Has to succeed before the race is printed or saved: race_points needs the result in the
        // season, and a refused ranking must not reach the file.
        if (!season.add_result({options.track, outcome.ranking, outcome.lap_one_first})) {
            std::fprintf(
                stderr, "quandrel championship: race %d ranked marbles outside the field\n", i + 1);
            return 1;
        }
        if (!json) {
            int laps = 0;
            for (const auto& lap : outcome.laps) laps = std::max(laps, lap.lap);
            std::printf("race %d/%d: track %s, seed %llu, laps %d, sim %s s, lap 1 first %s\n",
                        i + 1, count, options.track.c_str(),
                        static_cast<unsigned long long>(options.seed), laps,
                        RaceReport::tenths(outcome.sim_seconds).c_str(),
                        outcome.lap_one_first.empty() ? "-" : outcome.lap_one_first.c_str());
            for (std::size_t p = 0; p < outcome.ranking.size() && p < kTopTen; ++p)
                std::printf("  %2zu %-8s +%d\n", p + 1, outcome.ranking[p].c_str(),
                            season.race_points(outcome.ranking[p], i));
            std::fflush(stdout);
        }
        // Moved only after its last use above. Adding it here, after add_result, keeps the
        // outcomes in step with the season's results, which season_json relies on.
        outcomes.push_back(std::move(outcome));
        if (!save_season()) return 5;
    }
    // The JSON document is printed only once all the races are run, so a run that ends early
    // leaves no partial document on stdout.
    if (json)
        std::fputs(season_json(season, outcomes).c_str(), stdout);
    else
        print_standings(season);
    // A race that could not be booked in the history does not stop the season; it only turns the
    // final exit code into 5.
    bool booked = true;
    for (const auto& outcome : outcomes) booked = booked && !outcome.booking_failed;
    // The season itself is booked only when complete. One cut short by --races-now has just its
    // single races in the history.
    if (data_dir && season.finished()) {
        const auto written = game::RaceHistory::record_season(
            game::RaceHistory::default_path(res), game::RaceHistory::season_from(season),
            game::RaceHistory::packaged_marbles(res));
        if (!written)
            std::fprintf(stderr,
                         "quandrel championship: the season could not be booked in the "
                         "history: %s\n",
                         written.reason().c_str());
        booked = booked && written.ok();
    }
    return booked ? 0 : 5;
}

}  // namespace cli
