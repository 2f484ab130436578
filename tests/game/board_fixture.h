#pragma once

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/SceneTree.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/resources/PackedScene.h"
#include "engine/resources/Resources.h"
#include "engine/resources_fixture.h"
#include "engine/services/Services.h"
#include "engine/settings/ConfigFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureRect.h"
#include "game/App.h"
#include "game/GameTypes.h"
#include "game/LapEnded.h"
#include "game/Leaderboard.h"
#include "game/RaceEntrant.h"
#include "game/RaceModel.h"
#include "game/ui/UiLayer.h"

namespace board_test {

// The game scene built as the game builds it, headless, with a fixed seed and
// a fresh user data folder. The mixer's marbles are taken out, so that the
// board and the between-laps screen run without a crowd in the drum.
struct GameScene {
    static constexpr std::uint64_t kSeed = 20240611;
    static constexpr engine::Vec2 kBoardAt{1460, 20};  // map px

    // Codes of the small marble set the tests race with (user-assigned
    // codes, so they never meet a packaged marble).
    static std::vector<std::string> codes(int n) {
        std::vector<std::string> out;
        for (int i = 0; i < n; ++i) out.push_back(std::string("QM") + static_cast<char>('A' + i));
        return out;
    }

    testing_support::TempDir data;
    testing_support::TempDir content;
    engine::Services services;
    engine::SceneTree tree{services};
    game::App* app = nullptr;

    GameScene() {
        for (const auto& code : codes(26))
            content.write("scenes/countries/" + code + ".scene", marble_scene(code));
        auto& res = resources();
        res.set_roots({QUANDREL_ASSETS_DIR, QUANDREL_STAGED_ASSETS_DIR, content.path()});
        res.set_user_dir(data.path());
        game::register_game_types(res.registry());
        services.set_fixed_seed(kSeed);
        tree.set_scene_factory([&res] { return build(res); });
        tree.set_current_scene(build(res));
        bind();
    }

    // The store the scene reads its content from.
    engine::Resources& resources() const { return services.resources(); }

    static std::string marble_scene(const std::string& code) {
        return R"({"root": {"type": "RigidBody", "behaviour": "CountryMarble", "name": ")" + code +
               R"(", "props": {"mass": 65535, "layer": 7, "mask": 7}, "children": [
                 {"type": "CollisionShape", "name": "ColShape",
                  "props": {"shape": {"kind": "circle", "radius": 9}}, "children": [
                   {"type": "Sprite", "name": "S_Rectangle", "props": {"texture": "textures/flags/rect/)" +
               code + R"(.png", "visible": false}}]}]}})";
    }

    // The scene, with the board placed in the map when the map scene does not
    // hold one yet.
    static std::unique_ptr<engine::Node> build(engine::Resources& res) {
        auto scene = game::App::instantiate_scene(res);
        if (!scene) return nullptr;
        engine::Node* map = scene->find("MapTemplate");
        if (map && !map->find("P_MarblesTP")) {
            auto tp = std::make_unique<engine::Node2D>("P_MarblesTP");
            tp->set_position({1700, 1000});
            map->add_child(std::move(tp));
        }
        if (map && !map->find("Leaderboard")) {
            auto packed = res.load_scene("scenes/ui/Leaderboard.scene");
            auto board = packed ? packed->instantiate_as<engine::Node2D>() : nullptr;
            if (board) {
                board->set_position(kBoardAt);
                map->add_child(std::move(board));
            }
        }
        return scene;
    }

    // Picks up the current scene (again after a reload) and empties the drum.
    void bind() {
        app = dynamic_cast<game::App*>(tree.current_scene());
        ASSERT_NE(app, nullptr);
        ASSERT_NE(app->leaderboard(), nullptr);
        ASSERT_NE(lap_ended(), nullptr);
        if (app->marbles())
            for (const auto& m : app->marbles()->children()) m->queue_free();
        tree.step();
    }

    game::Leaderboard& board() const { return *app->leaderboard(); }
    game::LapEnded* lap_ended() const { return app->find_as<game::LapEnded>("UI/LapEnded"); }
    engine::Node* ui(const std::string& path) const { return app->find("UI/" + path); }
    engine::Button* button(const std::string& path) const {
        return app->find_as<engine::Button>("UI/" + path);
    }

    void seconds(double s) { tree.run_steps(std::llround(s * engine::SceneTree::kStepsPerSecond)); }

    // Sets up the counters of a lap as the lap start would.
    void start_lap(int lap, int marbles, int spots, bool final_lap = false) {
        // A race runs with no screen open, as the race start leaves the layer.
        if (auto* layer = dynamic_cast<game::UiLayer*>(app->ui())) layer->close_all();
        app->race().current_lap = lap;
        app->race().countries_left = marbles;
        app->race().spots_left = spots;
        app->race().final_lap = final_lap;
        app->race().finished = 0;
        app->race().results.resize(static_cast<std::size_t>(lap));
        app->race().lap_start_countries = marbles;
        app->race().lap_start_spots = spots;
        app->race_model().lap_set_up();
    }

    // The marble of `code` (in Marbles, or a new one added there) booked
    // through the game's own finish handler, as a good teleport does.
    engine::PhysicsBody* finish(const std::string& code) {
        if (const auto racing = marbles_of(code); !racing.empty()) {
            app->race_model().marble_ended(dynamic_cast<game::RaceEntrant*>(racing.front()));
            return racing.front();
        }
        auto body = game::Catalogue::create_marble(resources(), code);
        EXPECT_NE(body, nullptr) << code;
        if (!body) return nullptr;
        auto* raw = app->marbles()->add(std::move(body));
        app->race_model().marble_ended(dynamic_cast<game::RaceEntrant*>(raw));
        return raw;
    }

    // The board's rows after the fixed first one (rows freed at the end of
    // the frame are left out).
    std::vector<engine::Node*> rows() const {
        std::vector<engine::Node*> out;
        const auto& kids = board().results()->children();
        for (std::size_t i = 1; i < kids.size(); ++i)
            if (!kids[i]->is_queued_for_deletion()) out.push_back(kids[i].get());
        return out;
    }

    // Marbles in the world with the given code.
    std::vector<engine::PhysicsBody*> marbles_of(const std::string& code) const {
        std::vector<engine::PhysicsBody*> out;
        for (const auto& m : app->marbles()->children())
            if (!m->is_queued_for_deletion() && m->scene_path().ends_with("/" + code + ".scene"))
                out.push_back(static_cast<engine::PhysicsBody*>(m.get()));
        return out;
    }

    // A value of a file in the user data folder, or nullopt.
    std::optional<engine::Variant> stored(const std::string& file, const std::string& key) const {
        engine::ConfigFile cfg;
        if (!cfg.load(data.file(file))) return std::nullopt;
        return cfg.get_value(engine::ConfigFile::kSettingsSection, key);
    }
};

inline engine::Label* label(engine::Node* row, const char* name) {
    return row ? row->find_as<engine::Label>(name) : nullptr;
}
inline engine::TextureRect* texture(engine::Node* row, const char* name) {
    return row ? row->find_as<engine::TextureRect>(name) : nullptr;
}

}  // namespace board_test
