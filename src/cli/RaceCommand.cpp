/*
 * Runs one race from command-line arguments and reports it. The arguments are gathered into a
 * single set of options, checked as a whole, and only then is the data folder prepared. The race
 * next takes one of three ways: recorded off screen into a clip, shown in a window, or run
 * headless. Each way that gets through leaves the same kind of outcome, which one common ending
 * prints and turns into the exit code. The report goes to stdout, while warnings, progress and
 * refusals go to stderr.
 */
#include "cli/RaceCommand.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include <unistd.h>

#include "cli/Args.h"
#include "cli/MarbleList.h"
#include "cli/PlayCommand.h"
#include "cli/RaceReport.h"
#include "cli/RecordArgs.h"
#include "engine/resources/Resources.h"
#include "engine/services/Services.h"
#include "engine/settings/FolderLock.h"
#include "frontend/sdl/PointerScript.h"
#include "frontend/sdl/ProcessClipMaker.h"
#include "frontend/sdl/WindowedGame.h"
#include "game/App.h"
#include "game/GameOptions.h"
#include "game/ParticipantPresets.h"
#include "game/RaceRunner.h"
#include "game/names/NameList.h"
#include "platform/DataDir.h"
#include "platform/VideosFolder.h"

namespace cli {
namespace {

// The whole of a names file (a list is small: a larger file is not one).
bool read_names_file(const std::string& path, std::string& text) {
    // A file of exactly 1048576 bytes is still read; one byte more is refused.
    constexpr std::uintmax_t kMaxBytes = 1u << 20;
    std::error_code ec;
    // Directories and pipes are turned away here, before anything is opened. With an error_code
    // these calls do not throw on a file system error: a size that cannot be read comes back as
    // the largest value of its type, so it fails the limit too.
    if (!std::filesystem::is_regular_file(path, ec) ||
        std::filesystem::file_size(path, ec) > kMaxBytes)
        return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream all;
    all << in.rdbuf();
    text = all.str();
    // An empty file is not a failure: it gives true with an empty text, and the caller judges
    // whether any name was found.
    return !in.bad();
}

// Prints and gives back the exit code in one go, so that a refusal anywhere in run_race is a
// single return statement.
int bad_arguments(const std::string& reason) {
    std::fprintf(stderr, "quandrel race: %s\n", reason.c_str());
    return 2;
}

// The lines of a race's end: the ranking, then the summary.
void print_ranking_and_summary(const game::GameOptions& options,
                               const game::RaceRunner::Outcome& outcome) {
    for (std::size_t i = 0; i < outcome.ranking.size(); ++i)
        std::printf("%zu %s\n", i + 1, outcome.ranking[i].c_str());
    // The summary takes the highest lap number, not the number of entries: entries numbered 1, 2,
    // 2, 3 give laps=3. With no lap at all it prints 0.
    int laps = 0;
    for (const auto& lap : outcome.laps) laps = std::max(laps, lap.lap);
    std::printf(
        "summary: laps=%d marbles=%zu sim_s=%s wall_s=%s realtime_x=%.1f stalled=%d "
        "seed=%llu\n",
        laps, options.participants.size(), RaceReport::tenths(outcome.sim_seconds).c_str(),
        RaceReport::hundredths(outcome.wall_seconds).c_str(),
        outcome.wall_seconds > 0 ? outcome.sim_seconds / outcome.wall_seconds : 0.0,
        outcome.stalled ? 1 : 0, static_cast<unsigned long long>(options.seed));
    if (options.draw) {
        // The picked place counts from 1 and the ranking from 0, so place 3 reads ranking[2]. When
        // the rule picks no place in a ranking of this size, the draw line is left out.
        const auto place = options.draw->picked_place(outcome.ranking.size());
        if (place)
            std::printf(
                "draw: %s, place %zu of %zu: %s\n", options.draw->to_text().c_str(), *place,
                outcome.ranking.size(),
                std::string(game::NamedField::name_of(outcome.ranking[*place - 1])).c_str());
    }
}

}  // namespace

// The exit codes at the end of this text mirror the returns of run_race, and the number ranges
// mirror its takes, so a change to one calls for a change to the other.
const char* const kRaceUsage =
    "usage: quandrel race [--track ID] [--preset 0-7 | --marbles CODE,CODE,...] [--names FILE]\n"
    "                     [--follow CODE] [--elim N] [--seed N] [--replays N] [--data-dir DIR]\n"
    "                     [--drum-seconds S | --drum-steps N] [--music-volume V] [--sfx-volume V]\n"
    "                     [--lap-waits N,N,...] [--draw first|last|N]\n"
    "                     [--record FILE [--size WxH] [--fps 30|60] [--laps L1-L2 | --finale]\n"
    "                      [--record-jobs N]]\n"
    "                     [--json] [--window [--pause S] [--frames N] [--screenshot PNG] [--script "
    "FILE]\n"
    "                     [--width PX --height PX]]\n"
    "One whole race, headless (or in a window at real speed), printed lap by lap\n"
    "(--json: the laps, the ranking and the summary as one JSON document). With\n"
    "--data-dir the finished race is added to that folder's race history.\n"
    "--random-tracks draws each lap's track from --unlocked (or the settings file's\n"
    "unlocked tracks); --track must then be one of them. --names races the names of\n"
    "FILE (one a line, up to 368), beside the --marbles given; a name's code is the\n"
    "name behind '~', and --follow takes a name or a code. --draw names the marble\n"
    "of the final ranking the draw picks (the first home, the last or the N-th);\n"
    "--drum-steps adds single steps of the drum (a shared link's drum=N).\n"
    "With --data-dir each replay\n"
    "costs one of the folder's hearts and replays never add to them. --drum-seconds\n"
    "turns the drum that long before the race starts, as a player's time in the menus\n"
    "does (0 by default: the drum has not mixed the marbles); --drum-steps in steps.\n"
    "--music-volume and --sfx-volume (0-100) set the player's volumes for the race;\n"
    "--lap-waits N,N,... lets the world run N steps after each lap before its button.\n"
    "--record FILE writes the race as a clip (.webm: VP9 and Opus; .mp4: H.264 and AAC)\n"
    "as the window shows it, with the game's music and sounds: --size 1280x720 (the\n"
    "default), 1920x1080 or 1080x1920 (portrait), --fps 30 (the default) or 60, and\n"
    "--laps L1-L2 (or L) or --finale for a part of it. The race and its lines are the\n"
    "same as without it; the progress goes to stderr. --record-jobs N draws and\n"
    "encodes it in N processes (by default one for each core the race may run on).\n"
    "Exit codes: 0 the final ranking was reached (or the race was left for the menu),\n"
    "1 the window closed first, 2 bad arguments or an unusable --data-dir, 3 the race\n"
    "stalled or no window could be opened, 4 a script step failed, 5 the finished race\n"
    "could not be booked in --data-dir's history, 6 the --record clip could not be written.\n";

int run_race(std::vector<std::string> words) {
    Args args(std::move(words));
    if (args.take_flag("--help")) {
        std::fputs(kRaceUsage, stdout);
        return 0;
    }
    game::GameOptions options;
    // The values are only collected here. Whatever compares or combines them waits until the whole
    // command line has been taken, and defaults are filled in later, so the checks can still tell
    // an option that was left out from one given its default value.
    const auto track = args.take_int("--track", 1, 1000000);
    const bool random_tracks = args.take_flag("--random-tracks");
    const auto unlocked = args.take("--unlocked");
    const auto preset = args.take_int("--preset", 0, 7);
    const auto marbles = args.take("--marbles");
    const auto names_file = args.take("--names");
    const auto draw = args.take("--draw");
    const auto follow = args.take("--follow");
    const auto elim = args.take_int("--elim", 1, 10000);
    const auto seed = args.take_u64("--seed");
    const auto replays = args.take_int("--replays", 0, 1000);
    const auto drum_seconds = args.take_int("--drum-seconds", 0, 600);
    const auto drum_steps = args.take_int("--drum-steps", 0, 1000000);
    const auto lap_waits = args.take("--lap-waits");
    const auto music_volume = args.take_int("--music-volume", 0, 100);
    const auto sfx_volume = args.take_int("--sfx-volume", 0, 100);
    const auto data_dir = args.take("--data-dir");
    const bool json = args.take_flag("--json");
    const bool window = args.take_flag("--window");
    const auto frames = args.take_int("--frames", 1, 100000000);
    const auto screenshot = args.take("--screenshot");
    const auto pause = args.take("--pause");
    const auto script_path = args.take("--script");
    const auto width = args.take_int("--width", 320, 7680);
    const auto height = args.take_int("--height", 180, 4320);
    std::string clip_error;
    // The clip's options report through a string of their own, so two errors have to be empty
    // before the race is set up. The general one is reported first.
    const auto clip = RecordArgs::take(args, &clip_error);
    if (const auto error = args.error(); !error.empty()) return bad_arguments(error);
    if (!clip_error.empty()) return bad_arguments(clip_error);
    if (clip && (window || script_path))
        return bad_arguments("--record plays off screen: no --window");
    if (preset && marbles) return bad_arguments("give either --preset or --marbles, not both");
    if (preset && names_file) return bad_arguments("give either --preset or --names, not both");
    // A pause between laps also shows in a clip, so --record lets --pause through without a
    // window. The other options named here serve the window alone and are refused with --record as
    // well.
    if (!window && (frames || screenshot || (pause && !clip) || script_path || width || height))
        return bad_arguments(
            "--frames, --screenshot, --pause, --script, --width and --height need --window");
    double lap_pause = 2.5;
    if (pause) {
        char* end = nullptr;
        lap_pause = std::strtod(pause->c_str(), &end);
        // The number must fill the whole text: 2.5s stops at the s and is refused, and an empty
        // value leaves the end pointer at the start. The range is written as a negated test
        // because strtod accepts nan, for which both comparisons are false; a plain test for below
        // 0 or above 600 would let it pass.
        if (end == pause->c_str() || *end || !(lap_pause >= 0 && lap_pause <= 600))
            return bad_arguments("--pause wants seconds from 0 to 600, not '" + *pause + "'");
    }

    std::optional<frontend::PointerScript> script;
    if (script_path) {
        script = read_pointer_script(*script_path, "race");
        if (!script) return 2;
    }

    engine::Services services;
    // The game's diagnostics (a file that could not be saved, a scene that
    // cannot be built) go beside the other warnings: stdout is the report.
    services.set_console_sink(
        [](const std::string& line) { std::fprintf(stderr, "quandrel race: %s\n", line.c_str()); });
    // This is a reference into the services, which the headless runner uses too, so roots and user
    // folder set through it later reach that runner. The services must live as long as the race.
    auto& res = services.resources();
    res.set_roots({QUANDREL_ASSETS_DIR, QUANDREL_STAGED_ASSETS_DIR});
    std::string presets_error;
    const auto presets = game::ParticipantPresets::load(res, &presets_error);
    // The presets are needed even for a --marbles list, because its word all is expanded from
    // them. A failed load therefore ends the command with 1 whichever field was asked for.
    if (!presets.loaded()) {
        std::fprintf(stderr, "quandrel race: %s\n", presets_error.c_str());
        return 1;
    }

    options.track = std::to_string(track.value_or(1));
    options.random_tracks = random_tracks;
    if (unlocked) {
        if (!random_tracks) return bad_arguments("--unlocked needs --random-tracks");
        std::stringstream in(*unlocked);
        for (std::string id; std::getline(in, id, ',');)
            if (!id.empty()) options.unlocked_tracks.push_back(id);
        if (options.unlocked_tracks.empty()) return bad_arguments("--unlocked lists no track");
        const auto& list = options.unlocked_tracks;
        // The default track 1 may be missing from the list. With --unlocked 5,7 and no --track the
        // race starts on 5, while an explicit --track 1 is refused instead of being replaced.
        if (std::find(list.begin(), list.end(), options.track) == list.end()) {
            // The first lap runs on an unlocked track, as in the game.
            if (track)
                return bad_arguments("--track " + options.track + " is not among --unlocked");
            options.track = list.front();
        }
    }
    if (draw) {
        options.draw = game::DrawRule::parse(*draw);
        if (!options.draw)
            return bad_arguments("--draw wants first, last or a place from 1, not '" + *draw + "'");
    }
    options.elim_per_lap = static_cast<int>(elim.value_or(20));
    options.replays = static_cast<int>(replays.value_or(0));
    options.drum_seconds = static_cast<int>(drum_seconds.value_or(0));
    options.drum_steps = static_cast<std::uint64_t>(drum_steps.value_or(0));
    if (lap_waits) {
        std::stringstream in(*lap_waits);
        for (std::string n; std::getline(in, n, ',');) {
            // Testing for digits keeps out signs and spaces, which stoull would accept, and the
            // limit of nine digits keeps the value within its range, so it cannot throw. A gap as
            // in 60,,30 is refused, but a comma at the end yields no further part and passes.
            if (n.empty() || n.find_first_not_of("0123456789") != std::string::npos || n.size() > 9)
                return bad_arguments("--lap-waits wants step counts N,N,..., not '" + *lap_waits +
                                     "'");
            options.lap_waits.push_back(std::stoull(n));
        }
    }
    // A volume that was not given is left alone, so 0 is a real setting and differs from no
    // setting.
    if (music_volume) options.music_volume = static_cast<double>(*music_volume);
    if (sfx_volume) options.sfx_volume = static_cast<double>(*sfx_volume);
    // The game books the race it finishes into the folder given, and only there.
    options.record_history = data_dir.has_value();
    // A drawn seed is stored like a given one. Each report names it, so the race can be asked for
    // again with --seed.
    options.seed = seed ? *seed : std::random_device{}();
    if (names_file) {
        std::string text;
        if (!read_names_file(*names_file, text))
            return bad_arguments("--names: cannot read '" + *names_file + "'");
        const game::NameList list = game::NameList::parse(text);
        // Notes on the list are warnings: the race goes on as long as one name is left.
        for (const auto& note : list.describe_notes())
            std::fprintf(stderr, "quandrel race: %s: %s\n", names_file->c_str(), note.c_str());
        if (list.names().empty())
            return bad_arguments("--names: '" + *names_file + "' holds no name");
        options.named = game::NamedField::of_names(list.names());
    }
    // Marbles and names may race together. The marble codes go in first, so with both given the
    // default marble to follow, the front of the list, comes from --marbles. A preset is used only
    // when neither was given.
    if (marbles || names_file) {
        if (marbles) {
            options.participants = marble_list(res, *marbles, presets);
            if (options.participants.empty()) return bad_arguments("--marbles lists no code");
        }
        const auto codes = options.named.codes();
        options.participants.insert(options.participants.end(), codes.begin(), codes.end());
    } else {
        options.participants = presets.preset_codes(static_cast<int>(preset.value_or(0)));
        if (options.participants.empty())
            return bad_arguments("preset " + std::to_string(preset.value_or(0)) +
                                 " is not available in this build");
    }
    // The front exists because an empty preset, a list without codes and a file without names have
    // all been refused above. A followed word is first taken as it stands and then swapped for a
    // name's code if the list holds that name: with Ada in the file, Ada becomes ~Ada, while ~Ada
    // is kept.
    options.follow = follow ? std::optional<std::string>(*follow)
                            : std::optional<std::string>(options.participants.front());
    // A name of the list is followed by its name as well as by its code.
    if (follow && !game::NamedField::is_name_code(*follow) &&
        options.named.find(game::NamedField::code_of(*follow)))
        options.follow = game::NamedField::code_of(*follow);

    // Refused before the data folder is touched: a refused race writes nothing.
    if (const std::string problem = game::RaceRunner::check(options, res); !problem.empty())
        return bad_arguments(problem);
    // The user data folder; without one nothing is read or written at all.
    if (data_dir) {
        if (const std::string problem = platform::prepare_data_dir(*data_dir); !problem.empty())
            return bad_arguments(problem);
        // A folder another process keeps locked is found out once, here, not
        // at each of the race's writes.
        if (!engine::FolderLock((std::filesystem::path(*data_dir) / "settings.cfg").string())
                 .locked())
            return bad_arguments("--data-dir '" + *data_dir + "' stays locked by another process");
        // The clip and the window read the folder back from here for their own options, so this
        // one call serves all three ways. The lock tested above was a temporary, destroyed with
        // its condition, and is not held during the race.
        res.set_user_dir(*data_dir);
    }

    // With --json the laps stay silent here and come out in the document at the end. All three
    // ways report through this function, so their lap lines have the same form.
    const auto print_lap = [json](const game::RaceRunner::Lap& lap) {
        if (json) return;
        std::printf("lap %d: track %s, marbles %d, spots %d, eliminated %d, sim %s s%s\n", lap.lap,
                    lap.track.empty() ? "-" : lap.track.c_str(), lap.marbles, lap.spots,
                    lap.eliminated, RaceReport::tenths(lap.sim_seconds).c_str(),
                    lap.replayed ? " (replayed)" : "");
        // Into a pipe or a file stdout is buffered in blocks; the flush lets a reader follow the
        // race lap by lap.
        std::fflush(stdout);
    };
    // Kept as a function because the moment differs: the clip and the window print the header
    // before they start, the headless run only once its launch has succeeded.
    const auto print_header = [&options, json] {
        if (json) return;
        std::printf("race: track %s%s, %zu marbles, follow %s, elim %d, seed %llu\n",
                    options.track.c_str(), options.random_tracks ? " (random tracks)" : "",
                    options.participants.size(), options.follow ? options.follow->c_str() : "-",
                    options.elim_per_lap, static_cast<unsigned long long>(options.seed));
        std::fflush(stdout);
    };

    game::RaceRunner::Outcome outcome;
    if (clip) {
        // The same race, played off screen frame by frame into the clip.
        frontend::WindowedGameOptions wo;
        wo.race = options;
        wo.roots = res.roots();
        wo.data_dir = res.user_dir();
        wo.lap_pause = lap_pause;
        wo.on_lap = print_lap;
        print_header();
        frontend::RaceRecorder recorder(wo, *clip);
        const bool terminal = ::isatty(STDERR_FILENO) != 0;
        // Kept outside the callback so that the progress calls and the closing call after the
        // recording share one memory of what was last printed.
        long long last = -1;
        const bool written =
            recorder.run([terminal, &last, fps = clip->fps](const frontend::RecordProgress& p) {
                RecordArgs::print_progress(p, fps, terminal, &last);
            });
        if (written) {
            // The finale's length is not known ahead: the last share is its end.
            frontend::RecordProgress whole;
            whole.finale = true;
            whole.fraction = 1;
            whole.frames = recorder.frames_written();
            RecordArgs::print_progress(whole, clip->fps, terminal, &last);
        }
        if (terminal) std::fputc('\n', stderr);
        const frontend::WindowedGameResult& r = recorder.game_result();
        // This test comes before the one for the clip. A race refused as bad arguments wrote no
        // clip either, and would otherwise end with 6 instead of 2.
        if (r.rc == 2) return bad_arguments(r.outcome.note);
        if (!written) {
            std::fprintf(stderr, "quandrel race: the clip %s was not written: %s\n",
                         clip->path.c_str(), recorder.error().c_str());
            return 6;
        }
        // The length is worked out from the frames written: 900 frames at 30 a second print as
        // 30.0 s.
        std::fprintf(stderr, "quandrel race: wrote %s (%lld frames, %.1f s)\n", clip->path.c_str(),
                     static_cast<long long>(recorder.frames_written()),
                     static_cast<double>(recorder.frames_written()) / clip->fps);
        outcome = r.outcome;
    } else if (window) {
        // The same race, stepped by the same runner, at real speed.
        frontend::WindowedGameOptions wo;
        wo.race = options;
        wo.roots = res.roots();
        wo.data_dir = res.user_dir();
        wo.lap_pause = lap_pause;
        // The fallback is the option's own default, read before it is overwritten, so giving only
        // --width leaves the default height.
        wo.width = static_cast<int>(width.value_or(wo.width));
        wo.height = static_cast<int>(height.value_or(wo.height));
        wo.frames = static_cast<int>(frames.value_or(0));
        wo.screenshot = screenshot.value_or("");
        // On Linux /proc/self/exe stands for the running program, so the clip maker is given this
        // same binary wherever it is installed.
        wo.clip_maker = std::make_shared<frontend::ProcessClipMaker>(
            "/proc/self/exe", platform::VideosFolder::find());
        wo.on_lap = print_lap;
        print_header();
        frontend::WindowedGame game(wo);
        int script_rc = 0;
        // A game that did not open is not played. The script's code then stays 0 and the game's
        // own result below tells what happened.
        if (game.open()) script_rc = play_windowed(game, script ? &*script : nullptr, "race");
        const frontend::WindowedGameResult& r = game.result();
        // The game's code outranks the script's. With either of them other than 0 the command ends
        // here, before a ranking or a JSON document is printed.
        if (r.rc == 2) return bad_arguments(r.outcome.note);
        if (r.rc != 0) return r.rc;
        if (script_rc != 0) return script_rc;
        outcome = r.outcome;
    } else {
        game::RaceRunner runner(options, services);
        // The runner must be launched before it runs. A refusal at this point comes before the
        // header, so stdout stays empty.
        if (!runner.launch()) return bad_arguments(runner.error());
        print_header();
        outcome = runner.run([&print_lap](const game::RaceRunner::Lap& lap) {
            print_lap(lap);
            return true;
        });
    }
    for (const auto& line : outcome.diagnostics)
        std::fprintf(stderr, "quandrel race: %s\n", line.c_str());
    if (!outcome.note.empty()) std::fprintf(stderr, "quandrel race: %s\n", outcome.note.c_str());
    // The report is printed for a stalled or unfinished race too; only the exit code below sets
    // these apart. The warnings above went to stderr, so with --json stdout holds the document
    // alone.
    if (json)
        std::fputs(RaceReport::json(options, outcome).c_str(), stdout);
    else
        print_ranking_and_summary(options, outcome);
    // Refused replays do not change the exit code. A count of 1 reads "1 replay not played", and 2
    // reads "2 replays not played".
    if (outcome.replays_refused > 0)
        std::fprintf(stderr,
                     "quandrel race: %d replay%s not played: each costs one of the data "
                     "folder's hearts, and none was left\n",
                     outcome.replays_refused, outcome.replays_refused == 1 ? "" : "s");
    // The order settles which code wins when several apply. Leaving comes first, since such a race
    // need not be completed and still counts as 0. A stall hides a failed booking, and 1 remains
    // for a race that ended without its final ranking for none of these reasons.
    if (outcome.left) return 0;  // the player left through the pause screen
    if (outcome.stalled) return 3;
    if (outcome.booking_failed) return 5;
    return outcome.completed ? 0 : 1;
}

}  // namespace cli
