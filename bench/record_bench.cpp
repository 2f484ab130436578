// Recording a clip of the first lap of a 197-marble race (every country
// marble on Track 1, seed 1): the steps, the software-rendered frames and the
// encoding into a WebM (VP9 with Opus, one encoder thread), as
// `race --record` does. Counter clip_fps: frames of the clip made per second
// of wall time, the steps included (goal at 1280 x 720, 30 fps, on one core:
// above 30, faster than real time); realtime_x is clip_fps over the clip's
// rate. Run it on one core (taskset -c N) for the goal's figure.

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
BENCHMARK(BM_RecordFirstLap)
    ->Args({1280, 720})
    ->Args({1920, 1080})
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

}  // namespace
