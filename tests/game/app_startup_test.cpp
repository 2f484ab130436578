#include <algorithm>
#include <cmath>
#include <map>

#include "engine/physics/CollisionShape.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/Camera2D.h"
#include "engine/render/Label2D.h"
#include "engine/render/Line2D.h"
#include "engine/render/Sprite.h"
#include "engine/resources/PackedScene.h"
#include "engine/time/Tween.h"
#include "game/AudioPlayer.h"
#include "game/CountryMarble.h"
#include "game/GameServices.h"
#include "game/MarbleTag.h"
#include "game/RaceRules.h"
#include "game/TakesGameContext.h"
#include "race_fixture.h"

namespace {

using race_test::GameScene;

// Every marble's offset from its scene's own position, by code.
std::map<std::string, engine::Vec2> start_offsets(const game::App& app) {
    std::map<std::string, engine::Vec2> out;
    for (const auto& child : app.marbles()->children()) {
        auto scene = app.tree()->resources().load_scene(child->scene_path());
        const auto& pos = scene->root().props.at("position");
        const engine::Vec2 home{pos[0].get<float>(), pos[1].get<float>()};
        auto* body = dynamic_cast<engine::PhysicsBody*>(child.get());
        out[game::race_rules::marble_code(child->scene_path())] = body->position() - home;
    }
    return out;
}

TEST(AppStartUp, CataloguesCountriesSubdivisionsAndTracks) {
    GameScene scene;
    const game::App& app = *scene.app;
    ASSERT_TRUE(app.has_started_up());
    ASSERT_FALSE(app.catalogue().country_scene_files().empty());

    // Countries in catalogue order: by root name, by code point.
    auto& res = scene.resources();
    for (std::size_t i = 1; i < app.catalogue().country_scene_files().size(); ++i) {
        const auto a =
            res.load_scene("scenes/countries/" + app.catalogue().country_scene_files()[i - 1]);
        const auto b =
            res.load_scene("scenes/countries/" + app.catalogue().country_scene_files()[i]);
        EXPECT_FALSE(game::race_rules::display_name_less(b->root_name(), a->root_name()))
            << a->root_name() << " before " << b->root_name();
    }
    ASSERT_EQ(app.catalogue().country_names().size(), app.catalogue().country_scene_files().size());
    EXPECT_EQ(app.catalogue().country_names()[0], app.localisation().tr("COUNTRY_1"));

    // Subdivision folders keep their own sorted lists; none is in the world yet.
    for (const auto& [folder, files] : app.catalogue().state_scene_files()) {
        EXPECT_FALSE(folder.empty());
        EXPECT_TRUE(std::all_of(files.begin(), files.end(),
                                [](const std::string& f) { return f.ends_with(".scene"); }));
    }

    // Track ids numerically ascending.
    std::vector<long> ids;
    for (const auto& id : app.catalogue().track_folders_ids()) ids.push_back(std::stol(id));
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
}

TEST(AppStartUp, TrackIdsSortNumerically) {
    race_test::Content content;
    for (const char* id : {"10", "9", "2", "1"})
        content.extra.write(std::string("scenes/tracks/") + id + "/track.scene", "{}");
    content.extra.write("scenes/tracks/notes/readme.txt", "x");
    content.services.set_fixed_seed(1);
    engine::SceneTree tree(content.services);
    tree.set_current_scene(game::App::instantiate_scene(content.resources()));
    auto* app = dynamic_cast<game::App*>(tree.current_scene());
    ASSERT_NE(app, nullptr);
    auto ids = app->catalogue().track_folders_ids();
    const std::vector<std::string> want_tail = {"9", "10"};
    ASSERT_GE(ids.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(ids.end() - 2, ids.end()), want_tail);
    EXPECT_EQ(ids.front(), "1");
}

TEST(AppStartUp, OneJitteredMarblePerCountryScene) {
    GameScene first(11);
    const game::App& app = *first.app;
    ASSERT_NE(app.marbles(), nullptr);
    EXPECT_EQ(app.marbles()->child_count(), app.catalogue().country_scene_files().size());
    std::size_t i = 0;
    for (const auto& child : app.marbles()->children()) {
        EXPECT_TRUE(child->scene_path().starts_with("scenes/countries/"));
        EXPECT_EQ(child->scene_path(),
                  "scenes/countries/" + app.catalogue().country_scene_files()[i++]);
        EXPECT_NE(dynamic_cast<game::CountryMarble*>(child.get()), nullptr);
    }
    const auto a = start_offsets(app);
    for (const auto& [code, d] : a) {
        EXPECT_LE(std::abs(d.x), 10.0f) << code;
        EXPECT_LE(std::abs(d.y), 10.0f) << code;
    }

    // Another seed, other displacements; the same seed, the same ones.
    GameScene second(12);
    GameScene again(11);
    const auto b = start_offsets(*second.app);
    const auto c = start_offsets(*again.app);
    int differ = 0;
    for (const auto& [code, d] : a) {
        if (b.at(code) != d) ++differ;
        EXPECT_EQ(c.at(code), d) << code;
    }
    EXPECT_GT(differ, 0);
}

TEST(AppStartUp, MusicStartsOnTheSecondEntryOfTheShuffledList) {
    GameScene scene;
    game::App& app = *scene.app;
    ASSERT_EQ(app.music().songs().size(), 4u);
    EXPECT_EQ(app.music().song_index(), 1);
    ASSERT_NE(app.asp_music(), nullptr);
    EXPECT_EQ(app.asp_music()->stream(), app.music().songs()[1]);
    EXPECT_TRUE(app.asp_music()->is_playing());
    for (int expected : {2, 3, 0, 1}) {
        app.music().play_next_song();
        EXPECT_EQ(app.music().song_index(), expected);
        EXPECT_EQ(app.asp_music()->stream(), app.music().songs()[expected]);
    }
}

TEST(AppStartUp, ThreeEffectPlayersAndTheThirdIsCutOff) {
    GameScene scene;
    game::App& app = *scene.app;
    app.sound_effects().play("pop");
    app.sound_effects().play("go");
    app.sound_effects().play("pop");
    EXPECT_EQ(app.asp_sfx()->stream(), "audio/sfx/pop.wav");
    EXPECT_EQ(app.asp_sfx2()->stream(), "audio/sfx/go.wav");
    EXPECT_EQ(app.asp_sfx3()->stream(), "audio/sfx/pop.wav");
    app.sound_effects().play("go");  // all three busy: the third restarts with it
    EXPECT_EQ(app.asp_sfx()->stream(), "audio/sfx/pop.wav");
    EXPECT_EQ(app.asp_sfx3()->stream(), "audio/sfx/go.wav");
    app.asp_sfx2()->stop();
    app.sound_effects().play("pop");
    EXPECT_EQ(app.asp_sfx2()->stream(), "audio/sfx/pop.wav");
    app.sound_effects().play("no_such_effect");  // nothing to play
    EXPECT_EQ(app.asp_sfx3()->stream(), "audio/sfx/go.wav");
}

// The glide to the course shows the course from its first frame: the view
// (1080 px high) starts with the map (world y -2160..-1080) on over
// three quarters of it and rises onto the whole course in 1.2 s.
TEST(AppStartUp, CameraGlidesOntoTheCourseShowingItFromTheFirstFrame) {
    GameScene scene;
    game::App& app = *scene.app;
    ASSERT_NE(app.cam(), nullptr);
    app.cam()->set_position({960, 540});  // on the drum, as at the menu
    app.move_cam_to_track();
    scene.tree.run_steps(1);
    const float view_bottom = app.cam()->position().y + 540;
    EXPECT_LE(view_bottom - -1080, 1080 / 4) << "the course fills most of the first frame";
    scene.tree.run_steps(35);  // half of 1.2 s: half of the way with sine easing
    EXPECT_NEAR(app.cam()->position().x, 960, 1e-3);
    EXPECT_NEAR(app.cam()->position().y, -1510, 3);
    scene.tree.run_steps(37);
    EXPECT_EQ(app.cam()->position(), (engine::Vec2{960, -1620}));
}

TEST(AppStartUp, HighlightOutlineIsAScaledChildOfTheShape) {
    GameScene scene;
    game::App& app = *scene.app;
    auto* marble = dynamic_cast<engine::PhysicsBody*>(app.marbles()->child(0));
    app.add_highlight(marble);
    app.add_highlight(marble);  // never twice
    auto* shape = marble->find("ColShape");
    int outlines = 0;
    for (const auto& c : shape->children()) outlines += c->name() == "S_Outline";
    EXPECT_EQ(outlines, 1);
    auto* outline = shape->find_as<engine::Sprite>("S_Outline");
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(outline->texture_path(), game::App::target_texture);
    EXPECT_FLOAT_EQ(outline->scale().x, 0.085f);
    EXPECT_EQ(outline->z_index(), 1);
}

TEST(AppStartUp, MarbleCodeResolution) {
    race_test::Content content;
    content.extra.write("scenes/states/usa/US-CA.scene", "{}");
    content.extra.write("scenes/countries/US-XX.scene", "{}");
    struct Case {
        const char* code;
        bool subdivision_only;
        std::optional<std::string> path;
    };
    for (const auto& c : std::vector<Case>{
             {"US-CA", false, "scenes/states/usa/US-CA.scene"},
             {"US-XX", false, "scenes/countries/US-XX.scene"},  // a country scene wins
             {"US-XX", true, std::nullopt},
             {"CA-ZZ", false, std::nullopt},
             {"", false, std::nullopt},
         })
        EXPECT_EQ(
            game::Catalogue::marble_scene_path(content.resources(), c.code, c.subdivision_only),
            c.path)
            << c.code;
}

}  // namespace

namespace {

// The followed marble's tag: upright over the marble wherever it goes, as
// large on screen at any zoom and never inside the marble; it moves to a
// marble highlighted later (a replay's) and hides when its marble is gone.
TEST(AppStartUp, TheFollowedMarblesTagReadsAtAnyZoom) {
    GameScene scene;
    game::App& app = *scene.app;
    auto* marble = dynamic_cast<engine::PhysicsBody*>(app.marbles()->child(0));
    ASSERT_NE(marble, nullptr);
    EXPECT_EQ(app.marble_tag(), nullptr) << "no tag before a marble is followed";
    app.add_highlight(marble);
    game::MarbleTag* tag = app.marble_tag();
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(tag->target(), marble);
    EXPECT_EQ(tag->label()->text(), game::race_rules::marble_code(marble->scene_path()));
    scene.tree.run_steps(30);
    EXPECT_TRUE(tag->visible());
    EXPECT_LT((tag->global_position() - marble->global_position()).length(), 1e-3f);
    EXPECT_EQ(tag->global_rotation(), 0) << "upright however the marble turns";

    float marble_radius = 0;
    for (const auto& c : marble->children())
        if (auto* shape = dynamic_cast<engine::CollisionShape*>(c.get()))
            marble_radius = shape->shape().radius;
    ASSERT_GT(marble_radius, 0);
    for (const float zoom : {0.5f, 1.0f, 2.0f, 4.0f}) {
        SCOPED_TRACE(zoom);
        tag->fit_zoom(zoom);
        // On screen: the same label size and at least the ring's smallest size.
        EXPECT_FLOAT_EQ(tag->label()->scale().y * zoom, 1);
        EXPECT_GE(tag->ring_radius() * zoom, game::MarbleTag::kMinRingRadius - 1e-3f);
        EXPECT_GT(tag->ring_radius(), marble_radius) << "round the marble, not inside it";
        EXPECT_FLOAT_EQ(tag->ring()->width() * zoom, game::MarbleTag::kRingWidth);
        EXPECT_LT(tag->label()->position().y, -tag->ring_radius()) << "above the ring";
    }

    auto* other = dynamic_cast<engine::PhysicsBody*>(app.marbles()->child(1));
    app.add_highlight(other);
    EXPECT_EQ(app.marble_tag(), tag) << "one tag, moved";
    EXPECT_EQ(tag->target(), other);
    other->queue_free();
    scene.tree.run_steps(2);
    EXPECT_FALSE(tag->visible());
}

}  // namespace

namespace {

// Every node of the scene below `root` that takes the scene's state.
std::vector<const game::TakesGameContext*> state_takers(const engine::Node& root) {
    std::vector<const game::TakesGameContext*> out;
    if (auto* taker = dynamic_cast<const game::TakesGameContext*>(&root)) out.push_back(taker);
    for (const auto& child : root.children()) {
        const auto below = state_takers(*child);
        out.insert(out.end(), below.begin(), below.end());
    }
    return out;
}

// The screens, the board and the world's views hold the state of the App
// they belong to: those in the scene file, the tags made later, and after a
// reload the new App's, never the freed one's.
TEST(AppStartUp, EveryNodeIsHandedTheStateOfItsOwnApp) {
    GameScene scene;
    auto* marble = dynamic_cast<engine::PhysicsBody*>(scene.app->marbles()->child(0));
    ASSERT_NE(marble, nullptr);
    scene.app->add_highlight(marble);
    for (int load = 0; load < 2; ++load) {
        SCOPED_TRACE(load == 0 ? "first scene" : "reloaded scene");
        const game::App& app = *scene.app;
        const auto takers = state_takers(app);
        ASSERT_FALSE(takers.empty());
        for (const game::TakesGameContext* taker : takers)
            EXPECT_EQ(taker->game(), &app.context())
                << dynamic_cast<const engine::Node*>(taker)->path();
        // Built while the first one still stands, so that it cannot take its place in memory.
        scene.tree.change_scene(game::App::instantiate_scene(scene.resources()));
        scene.tree.step();
        scene.app = dynamic_cast<game::App*>(scene.tree.current_scene());
        ASSERT_NE(scene.app, nullptr);
        ASSERT_NE(scene.app, &app);
    }
    // The followed marble's tag reads the zoom of its scene's camera.
    game::App& app = *scene.app;
    marble = dynamic_cast<engine::PhysicsBody*>(app.marbles()->child(0));
    app.add_highlight(marble);
    app.cam()->set_zoom(2);
    scene.tree.run_steps(1);
    ASSERT_NE(app.marble_tag(), nullptr);
    EXPECT_FLOAT_EQ(app.marble_tag()->label()->scale().y, 0.5f);
}

}  // namespace
