/*
 * Runs a spinning drum simulation from command-line options, in one of two ways. With a window,
 * the frontend's return code becomes the exit code; otherwise the drum runs for a set time and its
 * settings and measurements are printed. Both ways share the marble count and the seed, while the
 * duration reaches only the headless run.
 */
#include "cli/DemoCommand.h"

#include <cstdio>

#include "cli/Args.h"
#include "frontend/sdl/WindowedDemo.h"
#include "game/DrumDemo.h"

namespace cli {

int run_demo(std::vector<std::string> words) {
    Args args(std::move(words));
    game::DrumDemo::Options options;
    options.marbles = static_cast<int>(args.take_int("--marbles", 1, 2000).value_or(256));
    const double seconds = static_cast<double>(args.take_int("--seconds", 1, 3600).value_or(20));
    options.seed = args.take_u64("--seed").value_or(1);
    const bool window = args.take_flag("--window");
    // Asked after the last take, so that neither way starts on a fallback value when an argument
    // was bad.
    if (const auto error = args.error(); !error.empty()) {
        std::fprintf(stderr, "quandrel demo: %s\n", error.c_str());
        return 2;
    }
    if (window) {
        frontend::WindowedDemoOptions wo;
        wo.marbles = options.marbles;
        wo.seed = options.seed;
        wo.roots = {QUANDREL_ASSETS_DIR, QUANDREL_STAGED_ASSETS_DIR};
        const int rc = frontend::run_windowed_demo(wo);
        if (rc == 3) std::fprintf(stderr, "quandrel demo: no window could be opened\n");
        return rc;
    }

    std::printf(
        "Spinning drum: %d marbles of radius %.0f px, drum radius %.0f px at %.1f rad/s, "
        "seed %llu\n",
        options.marbles, game::DrumDemo::kMarbleRadius, options.drum_radius, options.spin,
        static_cast<unsigned long long>(options.seed));
    game::DrumDemo demo(options);
    const auto figures = demo.run(seconds);
    // For example, 20 simulated seconds in 0.5 wall seconds give realtime_x=40.00, and a wall time
    // of zero prints 0.00 instead of dividing by it. The hash keeps its leading zeros, so it is
    // padded to 16 digits.
    std::printf("steps=%lld sim_s=%.1f wall_s=%.3f steps_per_s=%.0f realtime_x=%.2f hash=%016llx\n",
                static_cast<long long>(figures.steps), figures.sim_seconds, figures.wall_seconds,
                figures.steps_per_second,
                figures.wall_seconds > 0 ? figures.sim_seconds / figures.wall_seconds : 0.0,
                static_cast<unsigned long long>(figures.hash));
    return 0;
}

}  // namespace cli
