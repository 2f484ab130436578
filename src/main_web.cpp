// The game's entry point in a browser page: the menu, or with
// `--race-seed N [--preset 0-7] [--elim E]` (the page's "?race=N&preset=P&elim=E") one seeded
// race played as in `quandrel race --window`; with `--names-text TEXT` (the page's
// "&names=...", one a line, with "&track=T&drum=N&draw=RULE") the race of those names a
// link shares. `--seed N` fixes the game's
// random sources. The content is preloaded at /assets and /staged.
#include <cstdio>
#include <string>
#include <vector>

#include "cli/Args.h"
#include "engine/resources/Resources.h"
#include "frontend/web/BrowserGame.h"
#include "game/ParticipantPresets.h"
#include "game/names/NameList.h"
#include "game/names/ShareLink.h"

int main(int argc, char** argv) {
    cli::Args args(std::vector<std::string>(argv + 1, argv + argc));
    const auto race_seed = args.take_u64("--race-seed");
    const auto preset = args.take_int("--preset", 0, 7);
    const auto elim = args.take_int("--elim", 1, 100);
    const auto seed = args.take_u64("--seed");
    const auto names_text = args.take("--names-text");
    const auto track = args.take_int("--track", 1, 1000000);
    const auto drum_steps = args.take_int("--drum-steps", 0, 1000000);
    const auto draw = args.take("--draw");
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
        if (names_text) {
            // The page refuses a longer list before the game starts; a call
            // that gets past it is refused here.
            if (names_text->size() > game::ShareLink::kMaxNamesBytes) {
                std::fprintf(stderr, "quandrel: the list of names is longer than %zu bytes\n",
                             game::ShareLink::kMaxNamesBytes);
                return 2;
            }
            const game::NameList list = game::NameList::parse(*names_text);
            race.named = game::NamedField::of_names(list.names());
            race.participants = race.named.codes();
        } else {
            race.participants = game::ParticipantPresets::load(assets).preset_codes(list);
        }
        if (track) race.track = std::to_string(*track);
        race.drum_steps = static_cast<int>(drum_steps.value_or(0));
        if (draw) race.draw = game::DrawRule::parse(*draw);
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
