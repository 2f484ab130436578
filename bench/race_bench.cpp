// A whole 197-marble race on each packaged track (the benchmark's argument is
// the track id), headless, as the command line runs it: counter realtime_x =
// simulated seconds / wall seconds (goal: >= 60 on one core, under taskset). And the physics step
// of that race's scene (lap 1 under way on the track) through the engine against stepping a copy of
// the same Box2D world bare: counter cost_ratio = engine time / Box2D time. The bare copy runs
// without the game (no teleports, pushes or kicks), so the two drift apart;
// cost_ratio_same_world compares the engine's step with the time Box2D itself
// reports for its part of that very step.

#include <chrono>
#include <filesystem>
#include <memory>

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <unistd.h>

#include "BareStep.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/resources/Resources.h"
#include "game/App.h"
#include "game/ParticipantPresets.h"
#include "game/RaceRunner.h"

namespace {

constexpr std::uint64_t kSeed = 1;

// Packaged content and a throw-away user data folder.
struct BenchContent {
    std::filesystem::path data;
    BenchContent() {
        data = std::filesystem::temp_directory_path() /
               ("quandrel-race-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(data);
        auto& res = engine::Resources::global();
        res.set_roots({QUANDREL_ASSETS_DIR});
        res.set_user_dir(data);
    }
    ~BenchContent() {
        std::error_code ec;
        std::filesystem::remove_all(data, ec);
    }
};

game::GameOptions race_options(int track = 1) {
    game::GameOptions options;
    options.track = std::to_string(track);
    options.participants =
        game::ParticipantPresets::load(engine::Resources::global()).preset_codes(0);
    options.follow = options.participants.front();
    options.seed = kSeed;
    return options;
}

void BM_Race197(benchmark::State& state) {
    BenchContent content;
    double sim = 0, wall = 0;
    int laps = 0;
    bool completed = true;
    for (auto _ : state) {
        std::filesystem::remove(content.data / "autosave.cfg");
        game::RaceRunner runner(race_options(static_cast<int>(state.range(0))));
        if (!runner.launch()) {
            state.SkipWithError(runner.error().c_str());
            return;
        }
        const auto out = runner.run();
        sim += out.sim_seconds;
        wall += out.wall_seconds;
        laps = static_cast<int>(out.laps.size());
        completed = completed && out.completed;
    }
    state.counters["sim_s"] = sim / static_cast<double>(state.iterations());
    state.counters["realtime_x"] = wall > 0 ? sim / wall : 0;
    state.counters["laps"] = laps;
    state.counters["completed"] = completed ? 1 : 0;
}

// A race launched and run until lap 1 has been under way for a few seconds.
std::unique_ptr<game::RaceRunner> race_on_track() {
    auto runner = std::make_unique<game::RaceRunner>(race_options());
    if (!runner->launch()) return nullptr;
    game::App* app = runner->app();
    // Until the barrier opens (the marbles gathered), then 8 s of racing.
    for (int s = 0; s < 120 * 60; ++s) {
        runner->tree().step();
        engine::Node* barrier = app->find("MapTemplate/SB_StartBarrier");
        if (barrier && !barrier->visible()) break;
    }
    runner->tree().run_steps(8 * 60);
    return runner;
}

void BM_TrackStepRatio(benchmark::State& state) {
    BenchContent content;
    auto engine_race = race_on_track();
    auto bare_race = race_on_track();
    if (!engine_race || !bare_race) {
        state.SkipWithError("the race cannot be launched");
        return;
    }
    b2World& bare = bare_race->tree().physics().b2world();
    engine::SceneTree& tree = engine_race->tree();
    const b2World& inside = tree.physics().b2world();
    const int substeps = tree.physics().substeps();
    constexpr int kBlock = 30;
    double engine_s = 0, bare_s = 0, inside_ms = 0;
    std::int64_t steps = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < kBlock; ++i) {
            tree.step();
            // Box2D times its last Step call; the substeps of one step are alike.
            inside_ms += inside.GetProfile().step * substeps;
        }
        const auto t1 = std::chrono::steady_clock::now();
        for (int i = 0; i < kBlock; ++i) bare_step(bare, tree.physics().bullet_speed());
        const auto t2 = std::chrono::steady_clock::now();
        engine_s += std::chrono::duration<double>(t1 - t0).count();
        bare_s += std::chrono::duration<double>(t2 - t1).count();
        steps += kBlock;
    }
    state.counters["engine_steps_per_second"] = static_cast<double>(steps) / engine_s;
    state.counters["box2d_steps_per_second"] = static_cast<double>(steps) / bare_s;
    state.counters["cost_ratio"] = engine_s / bare_s;
    state.counters["cost_ratio_same_world"] = inside_ms > 0 ? engine_s / (inside_ms / 1000) : 0;
}

}  // namespace

// Every packaged track, by id.
void packaged_tracks(benchmark::internal::Benchmark* bench) {
    const std::filesystem::path tracks =
        std::filesystem::path(QUANDREL_ASSETS_DIR) / "scenes/tracks";
    for (int id = 1; id <= 99; ++id)
        if (std::filesystem::is_regular_file(tracks / std::to_string(id) / "track.scene"))
            bench->Arg(id);
}

BENCHMARK(BM_Race197)->Apply(packaged_tracks)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_TrackStepRatio)->Unit(benchmark::kMillisecond)->Iterations(20);
