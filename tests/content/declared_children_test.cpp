// Every packaged scene has the children its node classes declare: the game
// scene (the screen layer and its screens, the start area, the map and its
// board), the boot screen, every track and every marble. A renamed or
// retyped node fails here, naming the scene, the node and the path.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/resources/PackedScene.h"
#include "engine/resources/Resources.h"
#include "engine/services/Services.h"
#include "game/CourseNodes.h"
#include "game/Leaderboard.h"
#include "game/RaceFlow.h"
#include "game/course_fixture.h"

namespace {

namespace fs = std::filesystem;

void each_node(const engine::Node& node, const std::function<void(const engine::Node&)>& visit) {
    visit(node);
    for (const auto& child : node.children()) each_node(*child, visit);
}

// One failure per declared child that `top` or a node below it lacked.
void expect_declared_children(const engine::Node& top) {
    each_node(top, [](const engine::Node& n) {
        for (const engine::MissingChild& m : n.missing_children())
            ADD_FAILURE() << "scene "
                          << (n.scene_path().empty() ? "(built in code)" : n.scene_path())
                          << ", node " << n.path() << ": " << m.describe();
    });
}

// The scene files under `folder` of the packaged content, as packaged paths.
std::vector<std::string> packaged_scenes(const std::string& folder) {
    std::vector<std::string> out;
    for (const auto& entry :
         fs::recursive_directory_iterator(fs::path(QUANDREL_ASSETS_DIR) / folder))
        if (entry.path().extension() == ".scene")
            out.push_back(fs::relative(entry.path(), QUANDREL_ASSETS_DIR).generic_string());
    std::sort(out.begin(), out.end());
    return out;
}

// Builds a packaged scene into `tree` (so that it becomes ready), checks it, and frees it.
void expect_scene_declarations(engine::SceneTree& tree, const std::string& path) {
    SCOPED_TRACE(path);
    const auto scene = tree.resources().load_scene(path);
    ASSERT_NE(scene, nullptr) << "does not load";
    auto node = scene->instantiate();
    ASSERT_NE(node, nullptr) << "does not build";
    engine::Node* built = tree.root().add_child(std::move(node));
    expect_declared_children(*built);
    built->queue_free();
    tree.step();
}

TEST(ContentDeclaredChildren, TheGameSceneHasEveryDeclaredChild) {
    course_test::Course course;
    expect_declared_children(*course.app);
    // Every screen scene and the start area were part of what was checked,
    // except the pieces the screens build at run time from their own scene.
    std::set<std::string> built;
    each_node(*course.app, [&](const engine::Node& n) { built.insert(n.scene_path()); });
    const std::set<std::string> built_later = {game::Leaderboard::result_scene,
                                               game::App::tb_grid_marble};
    for (const std::string& path : packaged_scenes("scenes/ui")) {
        if (built_later.count(path)) continue;
        EXPECT_TRUE(built.count(path)) << path << " is not in the game";
    }
    EXPECT_TRUE(built.count("scenes/mixer.scene"));
    EXPECT_TRUE(built.count("scenes/map_template.scene"));
}

TEST(ContentDeclaredChildren, EveryTrackHasEveryDeclaredChild) {
    course_test::Course course;
    for (const std::string& id : course.app->catalogue().track_folders_ids()) {
        SCOPED_TRACE("track " + id);
        engine::Node* track = course.app->race_flow().attach_track(id);
        ASSERT_NE(track, nullptr);
        expect_declared_children(*track);
        course.tree.step();
        track->set_name("-");
        track->queue_free();
        course.tree.step();
    }
}

TEST(ContentDeclaredChildren, TheBootScreenTheRowsAndEveryMarbleHaveEveryDeclaredChild) {
    race_test::Content content;
    engine::SceneTree tree(content.services);
    expect_scene_declarations(tree, "scenes/boot.scene");
    expect_scene_declarations(tree, game::App::tb_grid_marble);
    {
        // The board's rows are built from their scene while it fills its list.
        const auto row = content.resources().load_scene(game::Leaderboard::result_scene);
        ASSERT_NE(row, nullptr);
        const auto built = row->instantiate();
        ASSERT_NE(built, nullptr);
        for (const engine::MissingChild& m :
             engine::Node::missing_of(*built, game::Leaderboard::row_children()))
            ADD_FAILURE() << "scene " << game::Leaderboard::result_scene
                          << ", a row of the board: " << m.describe();
    }
    std::vector<std::string> marbles = packaged_scenes("scenes/countries");
    const auto states = packaged_scenes("scenes/states");
    marbles.insert(marbles.end(), states.begin(), states.end());
    // The scene every name's marble is built from.
    marbles.push_back("scenes/marbles/named.scene");
    ASSERT_GT(marbles.size(), 100u);
    for (const std::string& path : marbles) expect_scene_declarations(tree, path);
}

// The generated course names hold for the scenes they were written from:
// every node path the code may bind is in its scene, so that a scene edited
// without regenerating the header fails here, naming the scene and the path.
TEST(ContentDeclaredChildren, EveryGeneratedCourseNameIsInItsScene) {
    race_test::Content content;
    ASSERT_FALSE(game::course::kScenes.empty());
    for (const game::course::Scene& scene : game::course::kScenes) {
        SCOPED_TRACE(std::string(scene.file));
        const auto packed = content.resources().load_scene(std::string(scene.file));
        ASSERT_NE(packed, nullptr) << "does not load";
        const auto built = packed->instantiate();
        ASSERT_NE(built, nullptr) << "does not build";
        EXPECT_FALSE(scene.nodes.empty());
        for (std::string_view path : scene.nodes)
            if (!built->find(path))
                ADD_FAILURE() << "scene " << scene.file << ", node " << built->name() << ": "
                              << path << " not found";
    }
}

// The check itself, on a scene with one node changed as a content edit
// might: a renamed child and a child of another class are both reported, on
// the tree's console and to the test. The board's children are spelled in
// its class; a track's come from the generated course names.
TEST(ContentDeclaredChildren, ARenamedOrRetypedChildIsReported) {
    race_test::Content content;
    const struct {
        const char* scene;
        const char* from;
        const char* to;
        const char* report;
    } cases[] = {
        {"scenes/ui/Leaderboard.scene", R"("name": "L_Lap")", R"("name": "L_LapCount")",
         "P_Lap/L_Lap (Label): not found"},
        {"scenes/ui/Leaderboard.scene", R"("type": "Label", "name": "L_Lap")",
         R"("type": "Control", "name": "L_Lap")", "P_Lap/L_Lap (Label): found a Control"},
        {game::course::track_4::kScene, R"("name": "A_TrackTP")", R"("name": "A_TrackEntry")",
         "A_TrackTP (Area): not found"},
        {game::course::track_4::kScene, R"("name": "Timer2")", R"("name": "Timer02")",
         "Timer2 (Timer): not found"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + ": " + c.to);
        std::string edited =
            race_test::Content::read_file(std::string(QUANDREL_ASSETS_DIR) + "/" + c.scene);
        ASSERT_NE(edited, "<missing>");
        const auto at = edited.find(c.from);
        ASSERT_NE(at, std::string::npos);
        edited.replace(at, std::string(c.from).size(), c.to);
        const auto scene = engine::PackedScene::parse(edited, c.scene, content.resources());
        ASSERT_NE(scene, nullptr);
        engine::SceneTree tree(content.services);
        std::vector<std::string> console;
        tree.services().set_console_sink([&](const std::string& line) { console.push_back(line); });
        engine::Node* built = tree.root().add_child(scene->instantiate());
        ASSERT_EQ(built->missing_children().size(), 1u);
        EXPECT_EQ(built->missing_children().front().describe(), c.report);
        EXPECT_EQ(console, std::vector<std::string>{"missing child of /" + built->name() + " (" +
                                                    c.scene + "): " + std::string(c.report)});
    }
}

}  // namespace
