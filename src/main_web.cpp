// The game's entry point in a browser page: the menu, or with
// `--race-seed N [--preset 0-7] [--elim E]` (the page's "?race=N&preset=P&elim=E") one seeded
// race played as in `quandrel race --window`. `--seed N` fixes the game's
// random sources. The content is preloaded at /assets and /staged.
#include <cstdio>
#include <string>
#include <vector>

#include "cli/Args.h"
#include "engine/resources/Resources.h"
#include "frontend/web/BrowserGame.h"
#include "game/ParticipantPresets.h"

int main(int argc, char** argv) {
    cli::Args args(std::vector<std::string>(argv + 1, argv + argc));
    const auto race_seed = args.take_u64("--race-seed");
    const auto preset = args.take_int("--preset", 0, 7);
    const auto elim = args.take_int("--elim", 1, 100);
    const auto seed = args.take_u64("--seed");
    if (const auto error = args.error(); !error.empty()) {
        std::fprintf(stderr, "quandrel: %s\n", error.c_str());
        return 2;
    }

    frontend::BrowserGameOptions options;
    options.roots = {"/assets", "/staged"};
    options.seed = seed;
    if (race_seed) {
        const int list = static_cast<int>(preset.value_or(0));
        game::GameOptions race;
        race.seed = *race_seed;
        engine::Resources assets;
        assets.set_roots({"/assets", "/staged"});
        race.participants = game::ParticipantPresets::load(assets).preset_codes(list);
        if (race.participants.empty()) {
            std::fprintf(stderr, "quandrel: preset %d has no marbles\n", list);
            return 2;
        }
        // As `race` does: 20 unless told; a small field needs fewer.
        race.elim_per_lap = static_cast<int>(elim.value_or(20));
        race.follow = race.participants.front();
        options.race = race;
    }
    // The browser keeps the game object for the page's life.
    static frontend::BrowserGame page(std::move(options));
    page.start();
}
