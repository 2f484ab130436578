// Recording a clip of the first lap of a 197-marble race (every country
// marble on Track 1, seed 1): the steps, the software-rendered frames and the
// encoding into a WebM (VP9 with Opus, one encoder thread), as
// `race --record` does. Counter clip_fps: frames of the clip made per second
// of wall time, the steps included (goal at 1280 x 720, 30 fps, on one core:
// above 30, faster than real time); realtime_x is clip_fps over the clip's
// rate. Run it on one core (taskset -c N) for the goal's figure.
//
// BM_RecordRaceInParts records the whole 10-lap race at 1920 x 1080, 30 fps,
// drawn and encoded by one process per core it may run on, as `race --record`
// does by default. Counter wall_s: the seconds the whole clip took (goal on 4
// cores, taskset -c A-D: below 60).

#include <sched.h>

#include <chrono>
#include <filesystem>

#include <benchmark/benchmark.h>

#include "engine/resources/Resources.h"
#include "engine/services/Services.h"
#include "frontend/sdl/RaceRecorder.h"
#include "game/ParticipantPresets.h"

namespace {

namespace fs = std::filesystem;

void BM_RecordFirstLap(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    const int fps = 30;
    const fs::path dir = fs::temp_directory_path() / "quandrel_record_bench";
    fs::create_directories(dir / "user");

    engine::Services services;
    services.resources().set_roots({QUANDREL_ASSETS_DIR, QUANDREL_STAGED_ASSETS_DIR});
    game::GameOptions race;
    race.participants = game::ParticipantPresets::load(services.resources()).preset_codes(0);
    race.follow = race.participants.front();
    race.elim_per_lap = 20;
    race.seed = 1;

    double frames = 0;
    double seconds = 0;
    for (auto _ : state) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        frontend::WindowedGameOptions game;
        game.roots = {QUANDREL_ASSETS_DIR, QUANDREL_STAGED_ASSETS_DIR};
        game.data_dir = dir / "user";
        game.race = race;
        frontend::ClipOptions clip;
        clip.path = dir / "lap1.webm";
        clip.width = width;
        clip.height = height;
        clip.fps = fps;
        clip.span = frontend::ClipOptions::Span::Laps;
        clip.first_lap = clip.last_lap = 1;
        clip.threads = 1;
        frontend::RaceRecorder recorder(game, clip);
        const auto start = std::chrono::steady_clock::now();
        auto stop_at = start;
        // The lap's clip is whole once lap 2 begins: the rest of the race
        // is not the bench's.
        recorder.run([&](const frontend::RecordProgress& p) {
            if (p.lap > 1) {
                stop_at = std::chrono::steady_clock::now();
                recorder.cancel();
            }
        });
        if (recorder.frames_written() == 0) {
            state.SkipWithError(recorder.error().c_str());
            return;
        }
        frames += static_cast<double>(recorder.frames_written());
        seconds += std::chrono::duration<double>(stop_at - start).count();
    }
    state.counters["clip_fps"] = frames / seconds;
    state.counters["realtime_x"] = frames / seconds / fps;
    state.counters["clip_s"] = frames / state.iterations() / fps;
}
void BM_RecordRaceInParts(benchmark::State& state) {
    const fs::path dir = fs::temp_directory_path() / "quandrel_record_bench";
    fs::create_directories(dir / "user");
    engine::Services services;
    services.resources().set_roots({QUANDREL_ASSETS_DIR, QUANDREL_STAGED_ASSETS_DIR});
    game::GameOptions race;
    race.participants = game::ParticipantPresets::load(services.resources()).preset_codes(0);
    race.follow = race.participants.front();
    race.elim_per_lap = 20;
    race.seed = 1;
    cpu_set_t cores;
    CPU_ZERO(&cores);
    const int workers = sched_getaffinity(0, sizeof cores, &cores) == 0 ? CPU_COUNT(&cores) : 1;

    double seconds = 0;
    double frames = 0;
    for (auto _ : state) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        frontend::WindowedGameOptions game;
        game.roots = {QUANDREL_ASSETS_DIR, QUANDREL_STAGED_ASSETS_DIR};
        game.data_dir = dir / "user";
        game.race = race;
        frontend::ClipOptions clip;
        clip.path = dir / "race1080.webm";
        clip.width = 1920;
        clip.height = 1080;
        clip.workers = workers;
        frontend::RaceRecorder recorder(game, clip);
        const auto start = std::chrono::steady_clock::now();
        if (!recorder.run()) {
            state.SkipWithError(recorder.error().c_str());
            return;
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        frames += static_cast<double>(recorder.frames_written());
    }
    state.counters["wall_s"] = seconds / state.iterations();
    state.counters["clip_s"] = frames / state.iterations() / 30;
    state.counters["workers"] = workers;
}
BENCHMARK(BM_RecordRaceInParts)->Unit(benchmark::kSecond)->Iterations(1);

BENCHMARK(BM_RecordFirstLap)
    ->Args({1280, 720})
    ->Args({1920, 1080})
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

}  // namespace
