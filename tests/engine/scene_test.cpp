/*
 * Writes small JSON scene files into a temporary folder, loads them through Resources and builds
 * node trees from them with a NodeRegistry. Loading parses a file and resolves its includes, and
 * only building looks up classes and converts properties, so the tests treat the two as separate
 * stages that can fail separately. The fixture gives each test a fresh folder, scene cache and
 * registry, with one country scene that the others include. The camera test at the end uses no
 * files and builds its tree by hand.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Node2D.h"
#include "engine/core/NodeRegistry.h"
#include "engine/render/Camera2D.h"
#include "engine/render/Label2D.h"
#include "engine/render/Polygon2D.h"
#include "engine/render/Sprite.h"
#include "engine/resources/PackedScene.h"
#include "engine/resources/Resources.h"
#include "engine/resources_fixture.h"

namespace {

using namespace engine;
using testing_support::TempDir;

// A game behaviour as a scene file names it.
class TestMarble : public Node2D {
public:
    std::string_view type_name() const override { return "TestMarble"; }
};

// Returns the first 24 bytes of a PNG: signature, IHDR length and tag, then width and height. No
// pixel data follows, so it serves only code that takes the size from the header.
std::string png_header(int w, int h) {
    // The explicit length of 16 keeps the zero bytes inside the literal; without it the string
    // would end at the first one, after 8 bytes.
    std::string s("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    // PNG stores its integers with the high byte first, so 18 becomes 00 00 00 12 in hex.
    for (int v : {w, h})
        for (int shift = 24; shift >= 0; shift -= 8) s += static_cast<char>((v >> shift) & 0xff);
    return s;
}

// The members are built before the constructor body runs, so the folder exists by the time its
// path becomes a root. It is declared first and therefore outlives the Resources that read from
// it.
class SceneTest : public ::testing::Test {
protected:
    SceneTest() {
        res.set_roots({dir.path()});
        // The registry has to know both the engine types and the behaviour before a scene is
        // instantiated, since a name it lacks makes the build return null.
        register_engine_types(registry);
        registry.add<TestMarble>("TestMarble");
        dir.write("textures/flags/round/FRA.png", png_header(18, 18));
        // The root has a plain engine type and a behaviour. The node built is a TestMarble, while
        // the type is what an including node is compared with.
        dir.write("scenes/countries/FRA.scene", R"({
          "root": { "type": "Node2D", "behaviour": "TestMarble", "name": "France",
                    "props": { "position": [960, 430], "z_index": 3 },
                    "children": [
                      { "type": "Sprite", "name": "S_Round",
                        "props": { "texture": "textures/flags/round/FRA.png" } } ] } })");
    }

    // Folds both stages into one result: null if the file does not load or if a node cannot be
    // built. Tests that need the reason call the two stages themselves.
    std::unique_ptr<Node> build(const std::string& path) {
        auto scene = res.load_scene(path);
        return scene ? scene->instantiate(registry) : nullptr;
    }

    TempDir dir;
    Resources res;
    NodeRegistry registry;
};

TEST_F(SceneTest, InstancesKeepTheirBehaviourOverridesAndFilePath) {
    // The same country file is included twice, once untouched and once with a name, a position and
    // a child of its own, so that one tree shows both the defaults and the overrides.
    dir.write("scenes/game.scene", R"({
      "root": { "type": "Node", "name": "App", "children": [
        { "type": "Node", "name": "Marbles", "children": [
          { "instance": "scenes/countries/FRA.scene" },
          { "instance": "scenes/countries/FRA.scene", "name": "Copy",
            "props": { "position": [1, 2] },
            "children": [ { "type": "Node", "name": "Extra" } ] } ] } ] } })");

    auto scene = res.load_scene("scenes/game.scene");
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->root_name(), "App");
    // The path is spelled differently, yet the same object comes back, so the cache has to work on
    // a normalised path.
    EXPECT_EQ(res.load_scene("scenes/./game.scene"), scene);  // parsed once, shared

    auto app = scene->instantiate(registry);
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(app->scene_path(), "scenes/game.scene");
    EXPECT_EQ(app->find("Marbles")->scene_path(), "scenes/game.scene");

    // The instance entry gives no name, so the node is found under the included root's own name,
    // France.
    auto* marble = app->find_as<TestMarble>("Marbles/France");
    ASSERT_NE(marble, nullptr);
    // An included root reports the file that defines it, although the entry that includes it
    // stands in game.scene.
    EXPECT_EQ(marble->scene_path(), "scenes/countries/FRA.scene");
    EXPECT_EQ(marble->position(), Vec2(960, 430));
    EXPECT_EQ(marble->find("S_Round")->scene_path(), "scenes/countries/FRA.scene");

    // Name and props override the included root; its other props and
    // children stay, extra children come after them and belong to the outer file.
    auto* copy = app->find_as<TestMarble>("Marbles/Copy");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->scene_path(), "scenes/countries/FRA.scene");
    EXPECT_EQ(copy->position(), Vec2(1, 2));
    // The override names only the position, so the z_index of 3 still comes from the country file.
    EXPECT_EQ(copy->z_index(), 3);
    // Asserted rather than expected, because the next lines index both children.
    ASSERT_EQ(copy->child_count(), 2u);
    EXPECT_EQ(copy->child(0)->name(), "S_Round");
    EXPECT_EQ(copy->child(1)->name(), "Extra");
    EXPECT_EQ(copy->child(1)->scene_path(), "scenes/game.scene");

    // Each instantiation is a separate tree.
    auto again = scene->instantiate(registry);
    ASSERT_NE(again, nullptr);
    // Both trees are still alive here, so different addresses prove different nodes and cannot
    // come from reused memory.
    EXPECT_NE(again->find("Marbles/France"), app->find("Marbles/France"));
}

TEST_F(SceneTest, RootNameIsReadWithoutRegisteredTypes) {
    // Not even the engine types are registered here, which shows that loading and reading the root
    // name need no registry.
    NodeRegistry empty;
    auto scene = res.load_scene("scenes/countries/FRA.scene");
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->root_name(), "France");
    EXPECT_EQ(scene->instantiate(empty), nullptr);  // no class to build it with
}

// A scene that cannot be loaded or built gives nothing, and says why: the
// file and the node at fault, and what is wrong with it.
TEST_F(SceneTest, GarbledOrMissingScenesGiveNullAndSayWhy) {
    // One broken scene text with the stage at which it has to fail. The text and the reason are
    // checked together, so a row that fails for another cause does not pass.
    struct Case {
        const char* name;
        const char* text;  // nullptr: no file
        bool loads;        // parsed, but building fails
        const char* why;   // a part of the reason
    };
    // Rows with false break while loading: bad JSON, a wrong shape or an include that cannot be
    // resolved. Rows with true parse well and break in instantiate, where classes are looked up
    // and property values converted. A node without a name is reported by its type, as in node
    // "Nope".
    const Case cases[] = {
        {"missing", nullptr, false, "scenes/case.scene is not in the game's content"},
        {"empty", "", false, "scenes/case.scene is not a JSON object"},
        {"bad json", R"({"root": {"type": "Node")", false, "is not a JSON object"},
        {"not an object", "[1, 2]", false, "is not a JSON object"},
        {"no root", R"({"scene": {}})", false, "scenes/case.scene has no \"root\""},
        {"root not an object", R"({"root": 5})", false, "a node of scenes/case.scene is not"},
        {"no type", R"({"root": {"name": "X"}})", false,
         "node \"X\" of scenes/case.scene has neither a type"},
        {"type not a string", R"({"root": {"type": 3}})", false, "are strings"},
        {"name not a string", R"({"root": {"type": "Node", "name": []}})", false,
         "name that is not a string"},
        {"props not an object", R"({"root": {"type": "Node", "props": [1]}})", false,
         "\"props\" is not an object"},
        {"children not a list", R"({"root": {"type": "Node", "children": {}}})", false,
         "\"children\" is not a list"},
        {"bad child", R"({"root": {"type": "Node", "children": [{"type": 1}]}})", false,
         "are strings"},
        {"missing instance", R"({"root": {"name": "R", "instance": "scenes/none.scene"}})", false,
         "node \"R\" of scenes/case.scene includes scenes/none.scene, which cannot be loaded: "
         "scenes/none.scene is not in the game's content"},
        {"includes itself", R"({"root": {"instance": "scenes/case.scene"}})", false,
         "scenes/case.scene includes itself"},
        {"instance of another type",
         R"({"root": {"type": "Sprite", "instance": "scenes/countries/FRA.scene"}})", false,
         "is a Sprite but includes scenes/countries/FRA.scene, whose root is a Node2D"},
        {"unknown type", R"({"root": {"type": "Nope"}})", true,
         "node \"Nope\" of scenes/case.scene: no class \"Nope\" is registered"},
        {"unknown behaviour", R"({"root": {"type": "Node", "behaviour": "Nope"}})", true,
         "no class \"Nope\" is registered"},
        {"unknown type deep down",
         R"({"root": {"type": "Node", "children": [{"type": "Node", "children": [{"type": "Nope", "name": "Deep"}]}]}})",
         true, "node \"Deep\" of scenes/case.scene: no class \"Nope\""},
        {"wrong prop type", R"({"root": {"type": "Node", "props": {"visible": "yes"}}})", true,
         "node \"Node\" of scenes/case.scene: a property has the wrong type"},
        {"short position", R"({"root": {"type": "Node2D", "props": {"position": [1]}}})", true,
         "a property has the wrong type"},
        {"texture not a string", R"({"root": {"type": "Sprite", "props": {"texture": 5}}})", true,
         "a property has the wrong type"},
        {"bad colour", R"({"root": {"type": "Label2D", "props": {"color": "zz"}}})", true,
         "a property has the wrong type"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Takes away the previous row's file. The first row depends on no file being there, and
        // removing an absent one is no error.
        std::filesystem::remove(dir.file("scenes/case.scene"));
        // Every row uses the same path, so a scene cached by an earlier row could otherwise answer
        // for this one.
        res.clear_scene_cache();
        // A null text leaves the file absent, while an empty string writes an empty file; the two
        // give different reasons.
        if (c.text) dir.write("scenes/case.scene", c.text);
        std::string why;
        auto scene = res.load_scene("scenes/case.scene", &why);
        EXPECT_EQ(scene != nullptr, c.loads);
        if (scene) {
            // Reuses the same string for the reason, so the check below reads the message of
            // whichever stage failed.
            EXPECT_EQ(scene->instantiate(registry, &why), nullptr);
        }
        // An empty message fails as well, because the expected part is then not found.
        EXPECT_NE(why.find(c.why), std::string::npos) << why;
    }
}

// Each file is well formed by itself and the cycle shows only when includes are followed: a to b
// and back to a. Loading from both ends shows that the first refusal leaves no half-resolved scene
// to be handed out later.
TEST_F(SceneTest, IncludeCyclesAreRejected) {
    dir.write("scenes/a.scene",
              R"({"root": {"type": "Node", "children": [{"instance": "scenes/b.scene"}]}})");
    dir.write("scenes/b.scene",
              R"({"root": {"type": "Node", "children": [{"instance": "scenes/a.scene"}]}})");
    EXPECT_EQ(res.load_scene("scenes/a.scene"), nullptr);
    EXPECT_EQ(res.load_scene("scenes/b.scene"), nullptr);
}

TEST_F(SceneTest, SpritesShareTexturesOfTheirResources) {
    dir.write("scenes/two.scene", R"({"root": {"type": "Node", "children": [
      {"instance": "scenes/countries/FRA.scene", "name": "A"},
      {"type": "Sprite", "name": "B", "props": {"texture": "textures/flags/round/FRA.png",
        "centered": false, "offset": [2, 3], "region": [0, 0, 9, 6]}},
      {"type": "Sprite", "name": "Missing", "props": {"texture": "textures/none.png"}} ]}})");
    auto root = build("scenes/two.scene");
    ASSERT_NE(root, nullptr);
    auto* a = root->find_as<Sprite>("A/S_Round");
    auto* b = root->find_as<Sprite>("B");
    ASSERT_TRUE(a && b);
    ASSERT_NE(a->texture(), nullptr);
    // One sprite comes from an included file and the other from the outer one, yet equal texture
    // paths give the same texture object.
    EXPECT_EQ(a->texture(), b->texture());
    // The size is one although three sprites name textures, so the path that has no file adds no
    // entry.
    EXPECT_EQ(res.textures().size(), 1u);  // this scene's Resources, not the global one
    // A centred 18 by 18 texture starts at minus half its size, (-9, -9). The second sprite is not
    // centred, so it starts at its offset (2, 3) and takes its size, 9 by 6, from the region.
    EXPECT_EQ(a->local_rect(), (Rect2{{-9, -9}, {18, 18}}));
    EXPECT_EQ(b->local_rect(), (Rect2{{2, 3}, {9, 6}}));

    auto* missing = root->find_as<Sprite>("Missing");
    ASSERT_NE(missing, nullptr);
    // An absent texture does not fail the build, unlike a texture property of the wrong type. The
    // node keeps the path it was given.
    EXPECT_EQ(missing->texture(), nullptr);
    EXPECT_EQ(missing->texture_path(), "textures/none.png");
}

TEST_F(SceneTest, TrackGeometryAndLabelsReadTheirProps) {
    dir.write("scenes/geo.scene", R"({"root": {"type": "Node2D", "children": [
      {"type": "Polygon2D", "name": "Wall", "props": {"points": [[0, 0], [10, 0], [10, 5]],
        "color": "#ff8000"}},
      {"type": "Label2D", "name": "L_Lap", "props": {"text": "MAP_L", "font_size": 40,
        "color": [0, 1, 1], "align": "center", "valign": "bottom"}} ]}})");
    auto root = build("scenes/geo.scene");
    ASSERT_NE(root, nullptr);
    auto* wall = root->find_as<Polygon2D>("Wall");
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->points(), (std::vector<Vec2>{{0, 0}, {10, 0}, {10, 5}}));
    // Colours are read from two forms: a hex string here and a list of components from 0 to 1 for
    // the label below.
    EXPECT_EQ(wall->color(), colors::kOrange);
    auto* label = root->find_as<Label2D>("L_Lap");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "MAP_L");
    EXPECT_EQ(label->font_size(), 40);
    EXPECT_EQ(label->color(), colors::kCyan);
    EXPECT_EQ(label->h_align(), Label2D::HAlign::Center);
    EXPECT_EQ(label->v_align(), Label2D::VAlign::Bottom);
}

// The map camera hangs under a Node2D, so its view must follow the parent's position as well as
// its own.
TEST(Camera2DTest, OneCurrentCameraAndItsView) {
    Node top("App");
    auto* start = top.add(std::make_unique<Camera2D>());
    auto* holder = top.add(std::make_unique<Node2D>("Map"));
    auto* map = holder->add(std::make_unique<Camera2D>());
    start->set_current(true);
    start->set_position({960, 540});
    EXPECT_EQ(Camera2D::find_current(top), start);

    map->set_current(true);
    // Making one camera current clears the flag on the other one in the same tree, so at most one
    // of the two is current.
    EXPECT_FALSE(start->current());
    EXPECT_EQ(Camera2D::find_current(top), map);

    // Centred on the map, the view covers x 0..1920, y -2160..-1080.
    holder->set_position({960, -1620});
    EXPECT_EQ(map->visible_rect(), (Rect2{{0, -2160}, {1920, 1080}}));
    EXPECT_EQ(map->world_to_view({0, -2160}), Vec2(0, 0));
    // Zoom 2 halves the visible size to 960 by 540 around the same centre: 960 - 480 = 480 and
    // -1620 - 270 = -1890.
    map->set_zoom(2);
    EXPECT_EQ(map->visible_rect(), (Rect2{{480, -1890}, {960, 540}}));
    // The round trip is made at zoom 2 and with a point left of the view, so neither the scale nor
    // the view's edge may lose anything.
    EXPECT_EQ(map->view_to_world(map->world_to_view({100, -1500})), Vec2(100, -1500));
}

}  // namespace
