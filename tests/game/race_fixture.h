#pragma once

#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/SceneTree.h"
#include "engine/resources/Resources.h"
#include "engine/resources_fixture.h"
#include "engine/services/Services.h"
#include "engine/settings/ConfigFile.h"
#include "engine/ui/BaseButton.h"
#include "game/App.h"
#include "game/GameTypes.h"
#include "game/RaceRunner.h"
#include "game/RaceState.h"

namespace race_test {

// Packaged content, a folder for a test's own files, a fresh user data
// folder, and fresh services (null backends, the "en" device locale, a
// resource store of its own) for the trees a test builds. Every run uses a
// fixed seed.
struct Content {
    testing_support::TempDir data;
    testing_support::TempDir extra;
    engine::Services services;

    Content() {
        auto& res = resources();
        // Tests write their own fixture files into `extra`, the last root.
        res.set_roots({QUANDREL_ASSETS_DIR, QUANDREL_STAGED_ASSETS_DIR, extra.path()});
        res.set_user_dir(data.path());
        game::register_game_types(res.registry());
    }

    // The store the tests' trees read the content from.
    engine::Resources& resources() const { return services.resources(); }

    // A whole file's bytes; "<missing>" when it cannot be read.
    static std::string read_file(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        if (!in) return "<missing>";
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

// The game scene as the game builds it, in a tree, with a fixed seed.
struct GameScene : Content {
    engine::SceneTree tree{services};
    game::App* app = nullptr;

    explicit GameScene(std::uint64_t seed = 7) { start(seed); }
    // Builds nothing yet: the test writes its own files (extra content, a
    // settings file), then calls start().
    struct Unstarted {};
    explicit GameScene(Unstarted) {}

    void start(std::uint64_t seed) {
        services.set_fixed_seed(seed);
        tree.set_scene_factory([this] { return game::App::instantiate_scene(resources()); });
        tree.set_current_scene(game::App::instantiate_scene(resources()));
        app = dynamic_cast<game::App*>(tree.current_scene());
        ASSERT_NE(app, nullptr);
    }

    // The node at `path` under the screen layer UI; whether it is shown; a
    // press of the button there as a player's (false when there is none).
    engine::Node* ui(const std::string& path) const { return app->find("UI/" + path); }
    bool shown(const std::string& path) const {
        const engine::Node* n = ui(path);
        return n && n->visible();
    }
    bool press(const std::string& path) const {
        auto* b = app->find_as<engine::BaseButton>("UI/" + path);
        return b && b->press();
    }
};

// The first n country codes of the catalogue.
inline std::vector<std::string> first_codes(const game::App& app, std::size_t n) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < n && i < app.catalogue().country_scene_files().size(); ++i) {
        const auto& f = app.catalogue().country_scene_files()[i];
        out.push_back(f.substr(0, f.size() - std::string_view(".scene").size()));
    }
    return out;
}

// The first n country codes of the packaged folder (in listing order).
inline std::vector<std::string> catalogue_codes(std::size_t n) {
    engine::Resources packaged;
    packaged.set_roots({QUANDREL_ASSETS_DIR});
    std::vector<std::string> out;
    for (const auto& f : packaged.list_dir("scenes/countries")) {
        if (out.size() == n) break;
        if (f.ends_with(".scene")) out.push_back(f.substr(0, f.size() - 6));
    }
    return out;
}

// A consistent saved race of the first `started` catalogue marbles at the
// start of lap `lap`, `left` of them still racing (the first ones, in
// order); of the others lap 1 eliminated all but one per later lap.
inline game::RaceState saved_race(int lap, int started, int left, bool final_lap = false) {
    const auto codes = catalogue_codes(static_cast<std::size_t>(started));
    game::RaceState r;
    r.current_lap = lap;
    r.num_countries = started;
    r.countries_left = left;
    r.spots_left = final_lap ? left : left - 1;
    r.final_lap = r.race_ended = final_lap;
    r.current_lap_order.assign(codes.begin(), codes.begin() + left);
    r.results.resize(static_cast<std::size_t>(lap));
    for (int i = left; i < started; ++i) {
        const int later = started - i;  // one each for laps lap-1 .. 2
        r.results[later < lap - 1 ? static_cast<std::size_t>(lap - 1 - later) : 0].push_back(
            codes[static_cast<std::size_t>(i)]);
    }
    return r;
}

// Writes a saved race to the store's autosave.cfg, then `extra` keys over it.
inline void write_saved_race(
    const engine::Resources& resources, const game::RaceState& race,
    const std::vector<std::pair<std::string, engine::Variant>>& extra = {}) {
    auto keys = race.saved_keys({}, false);
    keys.insert(keys.end(), extra.begin(), extra.end());
    engine::ConfigFile::write_keys(game::App::autosave_path(resources), keys);
}

}  // namespace race_test
