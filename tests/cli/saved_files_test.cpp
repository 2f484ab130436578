// What the commands do with the data folder when it is hostile: damaged,
// linked, locked, full, shared by several copies of the game at once, or
// the game killed in the middle of a write. Nothing the player saved is lost
// and no command reports a failure as a success.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "cli/RaceCommand.h"
#include "cli/StatsCommand.h"
#include "cli_fixture.h"
#include "engine/resources/Resources.h"
#include "engine/resources_fixture.h"
#include "engine/settings/ConfigFile.h"
#include "game/App.h"
#include "game/RaceHistory.h"

namespace {

namespace fs = std::filesystem;
using cli_test::Outcome;
using cli_test::run;
using cli_test::Words;
using nlohmann::json;
using testing_support::TempDir;

// Four marbles with one out a lap: a quick race for the cases about files, where who wins does not
// matter.
const Words kShortRace = {"--marbles", "FRA,DEU,ITA,ESP", "--elim", "1", "--seed", "1"};
// 21 marbles, 2 out a lap: 11 laps, long enough to earn a heart.
const char* const kLongField =
    "ABW,AFG,AGO,AIA,ALA,ALB,AND,ARE,ARG,ARM,ASM,ATA,ATF,ATG,AUS,AUT,AZE,BDI,BEL,BEN,BFA";

Words with(Words words, const Words& more) {
    words.insert(words.end(), more.begin(), more.end());
    return words;
}

// The `error_code` form makes a missing folder give an empty list instead of an exception. Links
// and folders are listed too, and the sorting is needed because a directory is read in no fixed
// order. Comparing the whole list also catches stray temporaries and copies.
std::vector<std::string> names_in(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A settings file that cannot be loaded gives no value, which is unequal to 0, so a lost file is
// not mistaken for hearts spent.
std::optional<int> hearts_in(const TempDir& dir) {
    engine::ConfigFile file;
    if (!file.load(dir.file("settings.cfg"))) return std::nullopt;
    return engine::as_int(file.get_value("Settings", "hearts", engine::Variant()));
}

// A history in any state other than read counts as zero races, so a damaged or missing file fails
// a check that expects some.
std::size_t races_in(const std::string& history) {
    game::RaceHistory::Reading reading;
    const auto h = game::RaceHistory::read(history, {}, &reading);
    return reading.state == game::RaceHistory::Reading::State::Read ? h.races().size() : 0;
}

// A history of `n` races of four marbles, as the game writes it.
std::string history_text(int n) {
    // Goes through the game's own `add` and `to_text`, so the tests start from the format the game
    // writes and follow it when it changes.
    game::RaceHistory h;
    for (int i = 0; i < n; ++i) {
        game::RaceHistory::Finished f;
        f.race.ended_utc = "2026-12-30T10:00:00Z";
        f.race.tracks = {"1"};
        f.race.field = 4;
        f.race.elim_per_lap = 1;
        f.race.podium = {"FRA", "DEU", "ITA"};
        // The figures fit each other: four marbles with one out a lap are down to the winner after
        // three laps and three eliminations.
        f.race.laps = 3;
        f.race.eliminated = 3;
        // Race i lasts 60 + i seconds, so the entries are not all alike.
        f.race.sim_seconds = 60 + i;
        f.ranking = {"FRA", "DEU", "ITA", "ESP"};
        h.add(f);
    }
    return h.to_text();
}

// ---- One case a line: the folder as found, the command, what it gives.

struct Case {
    const char* name;
    // May be left empty: the command then finds the new folder with nothing in it.
    std::function<void(const TempDir&)> arrange;
    bool stats;   // else race
    Words words;  // "DIR" stands for the folder
    int rc;
    // May be left empty when the exit code says it all; otherwise it runs after the command and
    // sees both the folder and the output.
    std::function<void(const TempDir&, const Outcome&)> check;
};

TEST(SavedFiles, HostileFoldersAndOptionsThatDoNothing) {
    // JSON that breaks off after a comma, so it cannot be parsed. It is kept in a variable so that
    // the file can be compared byte for byte afterwards.
    const std::string damaged = "{\"version\":1,";
    const Case cases[] = {
        {"stats of a damaged history reports it and leaves it",
         [&](const TempDir& d) { d.write("history.json", damaged); },
         true,
         {"--data-dir", "DIR"},
         5,
         [&](const TempDir& d, const Outcome& r) {
             // The full listing shows that no copy was set aside and no temporary left: `stats`
             // just reads.
             EXPECT_EQ(names_in(d.path()), std::vector<std::string>{"history.json"});
             EXPECT_EQ(d.read("history.json"), damaged);
             EXPECT_TRUE(r.out.empty()) << r.out;
             EXPECT_NE(r.err.find("cannot be read"), std::string::npos) << r.err;
         }},
        {"stats of a folder in the history's place",
         [](const TempDir& d) { fs::create_directories(d.path() / "history.json"); },
         true,
         {"--data-dir", "DIR", "--json"},
         5,
         [](const TempDir& d, const Outcome&) {
             EXPECT_TRUE(fs::is_directory(d.path() / "history.json"));
             EXPECT_EQ(names_in(d.path()).size(), 1u);
         }},
        {"stats of a history with one race it cannot hold drops that race alone",
         [](const TempDir& d) {
             // Changes the first race alone, since `find` stops at the first "sim_s". Everything
             // up to the closing brace is replaced by 1e309, which is beyond the largest double,
             // about 1.8e308, while the text around it stays well-formed.
             std::string text = history_text(3);
             const auto at = text.find("\"sim_s\":");
             text.replace(at, text.find('}', at) - at, "\"sim_s\":1e309");
             d.write("history.json", text);
         },
         true,
         {"--data-dir", "DIR", "--json"},
         0,
         [](const TempDir& d, const Outcome& r) {
             const json doc = json::parse(r.out, nullptr, false);
             ASSERT_FALSE(doc.is_discarded()) << r.out;
             // Two races remain in the list while the total still says three: the totals are kept
             // on their own and not counted again from the list.
             EXPECT_EQ(doc["races"].size(), 2u);
             EXPECT_EQ(doc["totals"]["races"], 3);
             EXPECT_NE(r.err.find("left out"), std::string::npos) << r.err;
             EXPECT_EQ(names_in(d.path()), std::vector<std::string>{"history.json"});
         }},
        {"stats of a folder that is not there",
         {},
         true,
         {"--data-dir", "DIR/missing"},
         2,
         [](const TempDir& d, const Outcome&) { EXPECT_TRUE(names_in(d.path()).empty()); }},
        {"stats of no folder", {}, true, {"--data-dir", ""}, 2, {}},
        {"stats of a device", {}, true, {"--data-dir", "/dev/null"}, 2, {}},
        {"--unlocked without --random-tracks",
         {},
         false,
         with(kShortRace, {"--unlocked", "3", "--data-dir", "DIR"}),
         2,
         [](const TempDir& d, const Outcome& r) {
             // The option is refused before anything is written to the folder it was given.
             EXPECT_TRUE(names_in(d.path()).empty());
             EXPECT_NE(r.err.find("--unlocked needs --random-tracks"), std::string::npos);
         }},
        {"--track not among --unlocked",
         {},
         false,
         with(kShortRace, {"--random-tracks", "--unlocked", "3", "--track", "5"}),
         2,
         {}},
        {"--unlocked decides the first track too",
         {},
         false,
         with(kShortRace, {"--random-tracks", "--unlocked", "3", "--json"}),
         0,
         [](const TempDir&, const Outcome& r) {
             // Track 3 is the only one unlocked, so a random choice has nothing else to pick, on
             // the first lap or later.
             const json doc = json::parse(r.out);
             EXPECT_EQ(doc["race"]["track"], "3");
             for (const auto& lap : doc["laps"]) EXPECT_EQ(lap["track"], "3");
         }},
        {"a refused race creates nothing in a new folder",
         {},
         false,
         {"--marbles", "FRA,XXX", "--elim", "1", "--data-dir", "DIR/new"},
         2,
         [](const TempDir& d, const Outcome&) { EXPECT_FALSE(fs::exists(d.path() / "new")); }},
        {"linked settings and history are written through",
         [](const TempDir& d) {
             d.write("real/settings.cfg", "[Settings]\nhearts=3\n");
             d.write("real/history.json", history_text(1));
             // The link target is relative and is resolved from the folder holding the link, which
             // is why it starts with "real/".
             fs::create_symlink("real/settings.cfg", d.path() / "settings.cfg");
             fs::create_symlink("real/history.json", d.path() / "history.json");
         },
         false, with(kShortRace, {"--data-dir", "DIR"}), 0,
         [](const TempDir& d, const Outcome&) {
             // Renaming a new file onto the link would replace the link itself, so its survival
             // shows that the write went to the target.
             EXPECT_TRUE(fs::is_symlink(d.path() / "settings.cfg"));
             EXPECT_TRUE(fs::is_symlink(d.path() / "history.json"));
             // One race was there and one was added, so the target behind the link holds two.
             EXPECT_EQ(races_in(d.file("real/history.json")), 2u);
             EXPECT_NE(d.read("real/settings.cfg").find("version=9"), std::string::npos);
             // Temporaries made beside the target have to be gone as well, so the real folder is
             // listed too.
             EXPECT_EQ(names_in(d.path() / "real"),
                       (std::vector<std::string>{"history.json", "settings.cfg"}));
         }},
        {"temporaries of killed writes are removed at start-up",
         [](const TempDir& d) {
             // Two leftovers carry the names of the game's own files. The third has the same
             // ending but another name, and clearing up must leave it alone.
             d.write("settings.cfg.tmp-a1B2c3", "[Settings]\n");
             d.write("history.json.tmp-Zy9x8W", "{");
             d.write("notes.tmp-a1B2c3", "the player's");
         },
         false, with(kShortRace, {"--data-dir", "DIR"}), 0,
         [](const TempDir& d, const Outcome&) {
             EXPECT_EQ(
                 names_in(d.path()),
                 (std::vector<std::string>{"history.json", "notes.tmp-a1B2c3", "settings.cfg"}));
         }},
        {"a settings file past the cap is set aside whole",
         [](const TempDir& d) {
             // The filler alone is as long as the cap, so with the two lines before it the file is
             // past it.
             d.write("settings.cfg", "[Settings]\nhearts=7\n" +
                                         std::string(engine::ConfigFile::kMaxFileBytes, ';'));
         },
         false, with(kShortRace, {"--data-dir", "DIR"}), 0,
         [](const TempDir& d, const Outcome&) {
             // Larger than the cap means that the copy set aside was not cut off; the small file
             // beside it is the new one.
             EXPECT_GT(fs::file_size(d.path() / "settings.cfg.bad"),
                       engine::ConfigFile::kMaxFileBytes);
             EXPECT_LT(fs::file_size(d.path() / "settings.cfg"), 1000u);
         }},
        {"replays cost the folder's hearts and never add to them",
         [](const TempDir& d) { d.write("settings.cfg", "[Settings]\nhearts=1\n"); },
         false,
         {"--preset", "6", "--elim", "3", "--seed", "8800", "--replays", "1000", "--data-dir",
          "DIR"},
         0,
         [](const TempDir& d, const Outcome& r) {
             // A thousand replays are asked for with one heart: it pays for one, 1 - 1 = 0, and
             // the rest are reported as not played.
             EXPECT_EQ(hearts_in(d), 0);
             EXPECT_NE(r.out.find("(replayed)"), std::string::npos) << "the one heart was spent";
             EXPECT_NE(r.err.find("not played"), std::string::npos) << r.err;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        // Calling an empty `std::function` throws, so both optional steps are tested before use.
        if (c.arrange) c.arrange(dir);
        Words words = c.words;
        // Three characters are replaced and the rest kept, so "DIR/missing" becomes the temporary
        // folder followed by "/missing". The words are a copy, because the cases are constant.
        for (std::string& w : words)
            if (w.starts_with("DIR")) w = dir.path().string() + w.substr(3);
        const Outcome r = run(c.stats ? cli::run_stats : cli::run_race, words);
        EXPECT_EQ(r.rc, c.rc) << r.err;
        if (c.check) c.check(dir, r);
    }
}

// Text and JSON say each lap's time alike (a time of exactly x.x5 s once
// rounded one way in the lines and the other in the document).
TEST(SavedFiles, TextAndJsonGiveTheSameLapTimes) {
    // One race, printed both ways from the same seed; its second lap is the one with a time on the
    // edge of rounding.
    const Words race = {"--seed", "0", "--preset", "7", "--elim", "2", "--track", "3"};
    const Outcome text = run(cli::run_race, race);
    const Outcome doc = run(cli::run_race, with(race, {"--json"}));
    ASSERT_EQ(text.rc, 0);
    std::vector<std::string> from_text, from_json;
    std::istringstream in(text.out);
    // " sim " is five characters long, so the time starts at `at + 5` and ends before the next "
    // s": "sim 22.6 s" gives "22.6". It stays text, since it is the printed digits that must
    // agree.
    for (std::string line; std::getline(in, line);)
        if (const auto at = line.find(" sim "); line.starts_with("lap ") && at != line.npos)
            from_text.push_back(line.substr(at + 5, line.find(" s", at + 5) - at - 5));
    const json parsed = json::parse(doc.out);
    for (const auto& lap : parsed["laps"]) {
        char tenths[32];
        // Rounds the document's number to one decimal, as the lap lines show it, so both lists
        // hold the same kind of text.
        std::snprintf(tenths, sizeof tenths, "%.1f", lap["sim_s"].get<double>());
        from_json.emplace_back(tenths);
    }
    EXPECT_EQ(from_text, from_json);
    // Makes sure that there is a second lap before it is looked at.
    ASSERT_GE(from_text.size(), 2u);
    EXPECT_EQ(from_text[1], "22.6") << "the lap lines stay as they were (22.55 s)";
}

TEST(SavedFiles, ARaceWithoutDataFolderNeedsNoTemporaryFolder) {
    // One folder does not exist; the other does, but no file can be created in it.
    for (const char* tmp : {"/nonexistent", "/proc"}) {
        SCOPED_TRACE(tmp);
        const char* old = std::getenv("TMPDIR");
        // Copied at once, because the pointer from `getenv` may no longer hold after `setenv`.
        const std::string kept = old ? old : "";
        ::setenv("TMPDIR", tmp, 1);
        const Outcome r = run(cli::run_race, {"--marbles", "AFG,ALB", "--elim", "1"});
        // The command runs inside the test's own process, so the variable must be put back for the
        // tests after it. If it was not set before, it is removed again, since an empty value is
        // not the same as none.
        if (old)
            ::setenv("TMPDIR", kept.c_str(), 1);
        else
            ::unsetenv("TMPDIR");
        EXPECT_EQ(r.rc, 0) << r.err;
    }
}

// ---- The game as separate processes.

struct Process {
    explicit Process(Words words, std::function<void()> before_exec = {})
        : args(std::move(words)), in_child(std::move(before_exec)) {}
    // The child's argument list points into these strings, so they have to live until the exec.
    Words args;
    std::function<void()> in_child;  // before exec: limits, environment
    pid_t pid = -1;
    std::string out_file, err_file;
};

// Forks once and returns in the parent with the pid set; the child goes on to become the command.
// The number n keeps the logs of processes running together apart. The function returns nothing
// because `ASSERT_GE` can be used only in such functions.
void start(Process& p, const fs::path& logs, int n) {
    p.out_file = (logs / ("out" + std::to_string(n))).string();
    p.err_file = (logs / ("err" + std::to_string(n))).string();
    p.pid = ::fork();
    ASSERT_GE(p.pid, 0);
    // All below this line runs in the child, which must never return into the test code.
    if (p.pid != 0) return;
    const int out = ::open(p.out_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = ::open(p.err_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(out, 1);
    ::dup2(err, 2);
    // Runs after the output is redirected, so what it prints lands in the logs. Limits,
    // environment, ignored signals and the current folder set here carry over into the new
    // program.
    if (p.in_child) p.in_child();
    std::vector<char*> argv;
    for (std::string& a : p.args) argv.push_back(a.data());
    // The list must end in a null pointer. `execvp` comes back just when it fails; 127 is then the
    // code a shell gives for a command not found, and `_exit` leaves without running the test
    // program's own clean-up in the child.
    argv.push_back(nullptr);
    ::execvp(argv[0], argv.data());
    ::_exit(127);
}

// Waits first and reads the logs after, since output read earlier could be incomplete.
Outcome finish(const Process& p) {
    int status = 0;
    ::waitpid(p.pid, &status, 0);
    Outcome r;
    // A process ended by a signal gets 128 plus its number, as in a shell: SIGKILL is 9 and gives
    // 137. A crash can thus not pass for exit code 0.
    r.rc = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    const auto slurp = [](const std::string& path) {
        std::ifstream in(path);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    r.out = slurp(p.out_file);
    r.err = slurp(p.err_file);
    return r;
}

// Takes the process by value because `start` fills in its pid and log names. The log number is
// fixed at 0, so a later run with the same log folder overwrites the earlier output.
Outcome run_process(Process p, const fs::path& logs) {
    start(p, logs, 0);
    return finish(p);
}

// The executable goes first: it is both the program to run and the child's `argv[0]`.
Words game(Words args) {
    args.insert(args.begin(), QUANDREL_EXECUTABLE);
    return args;
}

Words long_race(const std::string& seed, const std::string& folder) {
    return game(
        {"race", "--marbles", kLongField, "--elim", "2", "--seed", seed, "--data-dir", folder});
}

// Three long races at once on one folder each earn their heart: they add up
// as one after another would (the file starts at 1).
TEST(SavedFilesProcesses, ConcurrentGamesAddUpHeartsAndRaces) {
    // The logs have a folder of their own, so the data folder holds nothing the game did not put
    // there.
    TempDir dir, logs;
    std::vector<Process> games;
    for (const char* seed : {"8201", "8202", "8203"})
        games.emplace_back(long_race(seed, dir.path()));
    // All are started before the first is waited for; starting and finishing them one by one would
    // never let them meet.
    for (std::size_t i = 0; i < games.size(); ++i) start(games[i], logs.path(), int(i));
    for (const Process& p : games) {
        const Outcome r = finish(p);
        EXPECT_EQ(r.rc, 0) << r.err;
        EXPECT_NE(r.out.find("laps=11"), std::string::npos) << "a long race";
    }
    // 1 to begin with and one from each of the three races make 4. A game that wrote back a count
    // read before another had saved would leave fewer.
    EXPECT_EQ(hearts_in(dir), 4);
    EXPECT_EQ(races_in(dir.file("history.json")), 3u);
    engine::ConfigFile settings;
    ASSERT_TRUE(settings.load(dir.file("settings.cfg")));
    EXPECT_EQ(settings.get_value("Achievements", "a_quandrel_unlocked"), true);
}

// A full disk: the race's JSON still parses, the warning is on stderr, the
// exit code says the race was not booked, and the race can still be
// continued from its autosave. (A file size limit makes every write larger
// than the settings file fail, as a full disk would.)
TEST(SavedFilesProcesses, AFullDiskIsReportedAndTheRaceKept) {
    TempDir dir, logs;
    const std::string history = history_text(40);
    dir.write("history.json", history);
    // The history must be larger than the limit below, or its write would succeed and the test
    // would show nothing.
    ASSERT_GT(history.size(), 4096u);
    const Process p(game({"race", "--marbles", "FRA,DEU,ITA", "--elim", "1", "--seed", "3",
                          "--json", "--data-dir", dir.path().string()}),
                    [] {
                        ::signal(SIGXFSZ, SIG_IGN);
                        // The limit holds for each file the process writes, its redirected output
                        // included, so the JSON of this small race has to fit in 4096 bytes too.
                        // SIGXFSZ is ignored because it would otherwise end the process; ignored,
                        // the write fails with "File too large", the reason looked for below.
                        const rlimit limit{4096, 4096};
                        ::setrlimit(RLIMIT_FSIZE, &limit);
                    });
    const Outcome r = run_process(p, logs.path());
    EXPECT_EQ(r.rc, 5) << r.err;
    const json doc = json::parse(r.out, nullptr, false);
    EXPECT_FALSE(doc.is_discarded()) << r.out;
    EXPECT_EQ(doc["summary"]["booked"], false);
    EXPECT_NE(r.err.find("could not be booked"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("File too large"), std::string::npos) << "the reason, " << r.err;
    // The old history must be there unchanged: a write that fails may not cost the forty races
    // already saved.
    EXPECT_EQ(dir.read("history.json"), history);
    EXPECT_TRUE(fs::exists(dir.path() / "autosave.cfg")) << "the race can be continued";
}

// With no HOME and no XDG_DATA_HOME there is no data folder: the commands
// say so, and never take the current folder for one.
TEST(SavedFilesProcesses, NoDataFolderIsNeverTheCurrentFolder) {
    TempDir dir, logs;
    const std::string damaged = "{\"version\":1,";
    // The bait: if the current folder were taken for the data folder, `stats` would find this
    // damaged file and give 5, as in the cases above, instead of 2.
    dir.write("history.json", damaged);
    const std::string here = dir.path().string();
    const Process p(game({"stats"}), [here] {
        ::unsetenv("HOME");
        ::unsetenv("XDG_DATA_HOME");
        // If the child cannot enter the folder, the test would prove nothing, so it leaves with a
        // code that the check for 2 rejects.
        if (::chdir(here.c_str()) != 0) ::_exit(126);
    });
    const Outcome r = run_process(p, logs.path());
    EXPECT_EQ(r.rc, 2);
    EXPECT_NE(r.err.find("no data folder"), std::string::npos) << r.err;
    EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{"history.json"});
    EXPECT_EQ(dir.read("history.json"), damaged);
}

// The game killed at each rename of a long race, in the order it really
// writes (strace injects the kill as the rename is called): from the first
// autosave on, the race is always either booked in the history or still to
// be continued from a readable autosave; before it nothing was promised.
TEST(SavedFilesProcesses, AKillAtAnyRenameLeavesTheRaceResumableOrBooked) {
    if (std::system("strace -V >/dev/null 2>&1") != 0) GTEST_SKIP() << "strace is not installed";
    TempDir logs;
    // LeakSanitizer cannot run under ptrace: a sanitizer build leaves it out.
    const auto under_strace = [] { ::setenv("ASAN_OPTIONS", "detect_leaks=0", 1); };
    // Which renames the run makes, in order.
    std::vector<std::string> targets;
    {
        TempDir dir;
        // The first run goes to its end and serves to list the renames. The trace is written to a
        // file, which keeps it out of the game's stderr.
        const std::string trace = logs.file("trace");
        Words args = long_race("8200", dir.path());
        args.insert(args.begin(), {"strace", "-f", "-qq", "-e", "trace=rename", "-o", trace});
        const Outcome r = run_process(Process(args, under_strace), logs.path());
        ASSERT_EQ(r.rc, 0) << r.err;
        std::ifstream in(trace);
        // A traced line reads `rename("a/x.tmp", "a/x") = 0`: the destination starts three
        // characters after the `, "` and ends at the next quote. Its file name alone is kept, here
        // "x", since every run has another folder.
        for (std::string line; std::getline(in, line);)
            if (const auto at = line.find("rename("); at != std::string::npos) {
                const auto to = line.find(", \"", at);
                targets.push_back(fs::path(line.substr(to + 3, line.find('"', to + 3) - to - 3))
                                      .filename()
                                      .string());
            }
    }
    // The first autosave must be there, and the history must be renamed after it; otherwise the
    // loop would not cover the step from resumable to booked.
    const auto first_autosave = std::find(targets.begin(), targets.end(), "autosave.cfg");
    ASSERT_NE(first_autosave, targets.end());
    ASSERT_NE(std::find(first_autosave, targets.end(), "history.json"), targets.end());
    int checked = 0;
    // Starts one past the first autosave: a kill at the next rename is the earliest that finds
    // that autosave in place.
    for (auto it = first_autosave + 1; it != targets.end(); ++it) {
        // strace counts calls from 1 and the list from 0, so the entry at index 4 is killed with
        // `when=5`.
        const int nth = static_cast<int>(it - targets.begin()) + 1;
        SCOPED_TRACE("killed at rename " + std::to_string(nth) + " of " + *it);
        // Each kill gets a new folder and the same seed, so the run repeats the renames listed
        // above and the number means the same step.
        TempDir dir;
        Words args = long_race("8200", dir.path());
        args.insert(args.begin(),
                    {"strace", "-f", "-qq", "-o", "/dev/null", "-e", "trace=rename", "-e",
                     "inject=rename:signal=SIGKILL:when=" + std::to_string(nth)});
        const Outcome r = run_process(Process(args, under_strace), logs.path());
        // Had the kill not come, the race would have ended with 0 and been booked, and the check
        // below would pass without testing anything.
        EXPECT_NE(r.rc, 0) << "the kill came";
        const bool booked = races_in(dir.file("history.json")) == 1;
        // Reads the autosave through the game's own reader, with this folder as the user folder,
        // so a file that exists but cannot be read does not count as resumable.
        engine::Resources res;
        res.set_roots({QUANDREL_ASSETS_DIR, QUANDREL_STAGED_ASSETS_DIR});
        res.set_user_dir(dir.path());
        const bool resumable = game::App::read_autosave(res).has_value();
        EXPECT_TRUE(booked || resumable)
            << "files: " << testing::PrintToString(names_in(dir.path()));
        ++checked;
    }
    // Guards against a loop that ran hardly at all, where every check would hold for want of
    // cases.
    EXPECT_GT(checked, 5);
}

}  // namespace
