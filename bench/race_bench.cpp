// A whole 197-marble race on each packaged track (the benchmark's argument is
// the track id), headless, as the command line runs it: counter realtime_x =
// simulated seconds / wall seconds (goals on one core, under taskset: >= 85).
// BM_Race368 is the same with every marble (countries and subdivisions; goal
// >= 50). BM_RaceField runs one race per field size (50, 100, 197, 256, 368)
// on a track and reports the cost of a simulated second for each and the
// exponent k of cost ~ N^k fitted over 100..368 (goal <= 1.1). And the physics step
// of that race's scene (lap 1 under way on the track) through the engine against stepping a copy of
// the same Box2D world bare: counter cost_ratio = engine time / Box2D time. The bare copy runs
// without the game (no teleports, pushes or kicks), so the two drift apart;
// cost_ratio_same_world compares the engine's step with the time Box2D itself
// reports for its part of that very step (only with a Box2D that times itself).

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <unistd.h>

#include "BareStep.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/resources/Resources.h"
#include "engine/services/Services.h"
#include "game/App.h"
#include "game/ParticipantPresets.h"
#include "game/RaceRunner.h"

namespace {

constexpr std::uint64_t kSeed = 1;

// Packaged content and a throw-away user data folder, in the services the
// races run over.
struct BenchContent {
    std::filesystem::path data;
    engine::Services services;
    BenchContent() {
        data = std::filesystem::temp_directory_path() /
               ("quandrel-race-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(data);
        auto& res = services.resources();
        res.set_roots({QUANDREL_ASSETS_DIR});
        res.set_user_dir(data);
    }
    ~BenchContent() {
        std::error_code ec;
        std::filesystem::remove_all(data, ec);
    }
};

game::GameOptions race_options(const engine::Resources& res, int track = 1) {
    game::GameOptions options;
    options.track = std::to_string(track);
    options.participants = game::ParticipantPresets::load(res).preset_codes(0);
    options.follow = options.participants.front();
    options.seed = kSeed;
    return options;
}

// Every marble the game has: the full country list, then each subdivision
// folder's marbles in listing order (as the race command's "all,usa,can,eng").
std::vector<std::string> every_marble(const engine::Resources& res) {
    const auto presets = game::ParticipantPresets::load(res);
    std::vector<std::string> codes(presets.all_isos().begin(), presets.all_isos().end());
    for (const char* folder : {"usa", "can", "eng"}) {
        std::vector<std::string> files = res.list_dir(std::string("scenes/states/") + folder);
        std::sort(files.begin(), files.end());
        for (const auto& f : files)
            if (f.ends_with(".scene")) codes.push_back(f.substr(0, f.size() - 6));
    }
    return codes;
}

struct RaceTotals {
    double sim = 0, wall = 0;
    int laps = 0;
    bool completed = true;
    std::string error;
};

// One headless race of `participants` on `track` over the bench's content.
RaceTotals run_race(BenchContent& content, int track, std::vector<std::string> participants) {
    RaceTotals totals;
    std::filesystem::remove(content.data / "autosave.cfg");
    game::GameOptions options = race_options(content.services.resources(), track);
    options.participants = std::move(participants);
    options.follow = options.participants.front();
    game::RaceRunner runner(options, content.services);
    if (!runner.launch()) {
        totals.error = runner.error();
        return totals;
    }
    const auto out = runner.run();
    totals.sim = out.sim_seconds;
    totals.wall = out.wall_seconds;
    totals.laps = static_cast<int>(out.laps.size());
    totals.completed = out.completed;
    return totals;
}

void race_benchmark(benchmark::State& state, bool every) {
    BenchContent content;
    const auto& res = content.services.resources();
    const std::vector<std::string> field =
        every ? every_marble(res) : game::ParticipantPresets::load(res).preset_codes(0);
    RaceTotals sum;
    for (auto _ : state) {
        const RaceTotals one = run_race(content, static_cast<int>(state.range(0)), field);
        if (!one.error.empty()) {
            state.SkipWithError(one.error.c_str());
            return;
        }
        sum.sim += one.sim;
        sum.wall += one.wall;
        sum.laps = one.laps;
        sum.completed = sum.completed && one.completed;
    }
    state.counters["marbles"] = static_cast<double>(field.size());
    state.counters["sim_s"] = sum.sim / static_cast<double>(state.iterations());
    state.counters["realtime_x"] = sum.wall > 0 ? sum.sim / sum.wall : 0;
    state.counters["laps"] = sum.laps;
    state.counters["completed"] = sum.completed ? 1 : 0;
}

void BM_Race197(benchmark::State& state) {
    race_benchmark(state, false);
}

void BM_Race368(benchmark::State& state) {
    race_benchmark(state, true);
}

// The least-squares slope of log(cost) against log(marbles).
double fitted_exponent(const std::vector<double>& marbles, const std::vector<double>& cost) {
    double mx = 0, my = 0;
    for (std::size_t i = 0; i < marbles.size(); ++i) {
        mx += std::log(marbles[i]);
        my += std::log(cost[i]);
    }
    mx /= static_cast<double>(marbles.size());
    my /= static_cast<double>(marbles.size());
    double sxy = 0, sxx = 0;
    for (std::size_t i = 0; i < marbles.size(); ++i) {
        const double dx = std::log(marbles[i]) - mx;
        sxy += dx * (std::log(cost[i]) - my);
        sxx += dx * dx;
    }
    return sxx > 0 ? sxy / sxx : 0;
}

// Cost of a simulated second (wall ms per simulated s) for each field size,
// the first N marbles of every_marble(), and the exponent fitted over the
// fields of 100 and more.
void BM_RaceField(benchmark::State& state) {
    constexpr std::array<int, 5> kFields{50, 100, 197, 256, 368};
    BenchContent content;
    const std::vector<std::string> every = every_marble(content.services.resources());
    std::array<double, kFields.size()> sim{}, wall{};
    for (auto _ : state) {
        for (std::size_t i = 0; i < kFields.size(); ++i) {
            const auto n =
                std::min<std::size_t>(static_cast<std::size_t>(kFields[i]), every.size());
            const RaceTotals one = run_race(
                content, static_cast<int>(state.range(0)),
                std::vector<std::string>(every.begin(), every.begin() + static_cast<long>(n)));
            if (!one.error.empty()) {
                state.SkipWithError(one.error.c_str());
                return;
            }
            sim[i] += one.sim;
            wall[i] += one.wall;
        }
    }
    std::vector<double> marbles, cost;
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        const double ms_per_s = sim[i] > 0 ? 1000 * wall[i] / sim[i] : 0;
        state.counters["ms_per_sim_s_" + std::to_string(kFields[i])] = ms_per_s;
        if (kFields[i] >= 100 && ms_per_s > 0) {
            marbles.push_back(kFields[i]);
            cost.push_back(ms_per_s);
        }
    }
    state.counters["exponent_100_368"] = marbles.size() >= 2 ? fitted_exponent(marbles, cost) : 0;
}

// A race launched and run until lap 1 has been under way for a few seconds.
std::unique_ptr<game::RaceRunner> race_on_track(engine::Services& services) {
    auto runner = std::make_unique<game::RaceRunner>(race_options(services.resources()), services);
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
    auto engine_race = race_on_track(content.services);
    auto bare_race = race_on_track(content.services);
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
    // Box2D built here has its profiling timers off (cmake/Box2D.cmake): no
    // time of its own to compare with then.
    if (inside_ms > 0) state.counters["cost_ratio_same_world"] = engine_s / (inside_ms / 1000);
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
BENCHMARK(BM_Race368)->Apply(packaged_tracks)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_RaceField)->Arg(1)->Arg(5)->Arg(9)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_TrackStepRatio)->Unit(benchmark::kMillisecond)->Iterations(20);
