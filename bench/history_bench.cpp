// Reading a full race history as start-up does: 500 races and every one of
// the 368 marbles in the table (goal: a few milliseconds), and booking one
// more race into it (read, add, atomic write under the folder lock).

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/resources/Resources.h"
#include "game/ParticipantPresets.h"
#include "game/RaceHistory.h"

namespace {

namespace fs = std::filesystem;
using game::RaceHistory;

// A history at its bounds, in a folder of its own.
struct FullHistoryFile {
    fs::path dir = fs::temp_directory_path() / "quandrel_history_bench";
    std::string path = (dir / RaceHistory::kFileName).string();
    std::vector<std::string> codes;
    engine::Resources resources;

    FullHistoryFile() {
        resources.set_roots({QUANDREL_ASSETS_DIR, QUANDREL_STAGED_ASSETS_DIR});
        fs::remove_all(dir);
        fs::create_directories(dir);
        const auto presets = game::ParticipantPresets::load(resources);
        codes.assign(presets.all_isos().begin(), presets.all_isos().end());
        for (const char* folder : {"usa", "can", "eng"})
            for (const auto& f : resources.list_dir(std::string("scenes/states/") + folder))
                if (f.ends_with(".scene")) codes.push_back(f.substr(0, f.size() - 6));
        RaceHistory history;
        for (std::size_t race = 0; race < RaceHistory::kMaxRaces; ++race)
            history.add(finished(race));
        // A benchmark of a file that could not be written measures nothing.
        if (const auto written = history.save(path); !written) {
            std::fprintf(stderr, "history bench: %s\n", written.reason().c_str());
            std::abort();
        }
    }
    ~FullHistoryFile() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // A race of every marble, the ranking turned a little each time.
    RaceHistory::Finished finished(std::size_t race) const {
        RaceHistory::Finished f;
        f.race.ended_utc = "2026-12-30T10:00:00Z";
        f.race.tracks = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
        f.race.field = static_cast<int>(codes.size());
        f.race.elim_per_lap = 20;
        f.race.seed = race;
        f.race.laps = 19;
        f.race.eliminated = f.race.field - 1;
        f.race.sim_seconds = 1234.5;
        for (std::size_t i = 0; i < codes.size(); ++i)
            f.ranking.push_back(codes[(i + race * 7) % codes.size()]);
        f.race.followed = f.ranking[race % codes.size()];
        f.race.followed_place = static_cast<int>(race % codes.size()) + 1;
        f.race.podium = {f.ranking[0], f.ranking[1], f.ranking[2]};
        return f;
    }
};

void BM_HistoryLoad(benchmark::State& state) {
    FullHistoryFile file;
    const auto known = RaceHistory::packaged_marbles(file.resources);
    for (auto _ : state) {
        RaceHistory h = RaceHistory::read(file.path, known);
        benchmark::DoNotOptimize(h);
        if (h.races().size() != RaceHistory::kMaxRaces ||
            h.marbles().size() != RaceHistory::kMaxMarbles)
            state.SkipWithError("the full file did not read back whole");
    }
    state.counters["bytes"] = static_cast<double>(fs::file_size(file.path));
}
BENCHMARK(BM_HistoryLoad)->Unit(benchmark::kMillisecond);

void BM_HistoryRecord(benchmark::State& state) {
    FullHistoryFile file;
    const auto known = RaceHistory::packaged_marbles(file.resources);
    const RaceHistory::Finished race = file.finished(3);
    for (auto _ : state) benchmark::DoNotOptimize(RaceHistory::record(file.path, race, known));
}
BENCHMARK(BM_HistoryRecord)->Unit(benchmark::kMillisecond);

}  // namespace
