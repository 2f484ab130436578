// The node tree: ordering, path lookup, lifecycle order and deferred removal.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Node.h"
#include "engine/core/Node2D.h"
#include "engine/core/SceneTree.h"

namespace {

using engine::Node;
using engine::SceneTree;

// Writes every lifecycle call into a shared log as "<hook> <name>".
struct Log {
    std::vector<std::string> lines;
    // Each comparison adds 0 or 1, so only whole lines that match exactly are counted.
    int count(const std::string& line) const {
        int n = 0;
        for (const auto& l : lines) n += l == line;
        return n;
    }
};

class LoggingNode : public Node {
public:
    // Keeps only a reference, so the log must outlive the node. The tests declare the Log before
    // the SceneTree, which makes the tree, and the nodes in it, go first.
    LoggingNode(std::string name, Log& log) : Node(std::move(name)), log_(log) {}
    void enter_tree() override { log_.lines.push_back("enter " + name()); }
    void ready() override { log_.lines.push_back("ready " + name()); }
    void exit_tree() override { log_.lines.push_back("exit " + name()); }

private:
    Log& log_;
};

std::unique_ptr<Node> node(std::string name) {
    return std::make_unique<Node>(std::move(name));
}

// App
//   UI
//     MainMenu
//     Pause
//   Map
//     Track
class TreeTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto app = node("App");
        // The raw pointers taken here stay valid when the scene is handed to the tree below,
        // because moving a unique_ptr does not move the node it owns.
        ui = app->add(node("UI"));
        menu = ui->add(node("MainMenu"));
        pause = ui->add(node("Pause"));
        map = app->add(node("Map"));
        track = map->add(node("Track"));
        // The local unique_ptr hides the member of the same name, hence this->app.
        this->app = tree.set_current_scene(std::move(app));
    }
    SceneTree tree;
    Node *app, *ui, *menu, *pause, *map, *track;
};

TEST_F(TreeTest, ChildrenKeepInsertionOrderAndMoveChildReorders) {
    ASSERT_EQ(ui->child_count(), 2u);
    EXPECT_EQ(ui->child(0), menu);
    EXPECT_EQ(ui->child(1), pause);
    ui->move_child(pause, 0);
    EXPECT_EQ(ui->child(0), pause);
    EXPECT_EQ(ui->child(1), menu);
}

TEST_F(TreeTest, PathLookup) {
    struct Case {
        Node* from;
        const char* path;
        Node* expected;
    };
    // A relative path starts at the given node, while a leading slash starts at the root, whose
    // child is App. An empty path yields the node itself. A missing step anywhere gives null, even
    // when a later name exists elsewhere, and so does going above the root.
    const Case cases[] = {
        {app, "UI/MainMenu", menu},
        {app, "Map/Track", track},
        {menu, "..", ui},
        {menu, "../Pause", pause},
        {menu, "../../Map/Track", track},
        {track, "/App/UI/Pause", pause},
        {app, "./UI", ui},
        {app, "", app},
        {app, "UI/Missing", nullptr},
        {app, "Missing/MainMenu", nullptr},
        {app, "UI/MainMenu/Deeper", nullptr},
        {&tree.root(), "..", nullptr},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.from->find(c.path), c.expected) << c.from->name() << " -> " << c.path;
}

TEST_F(TreeTest, AbsolutePathOfANodeFindsItAgain) {
    EXPECT_EQ(menu->path(), "/App/UI/MainMenu");
    // Every lookup starts from Track, a leaf in another branch, so an absolute path must not
    // depend on the node it is asked from.
    for (Node* n : {app, ui, menu, pause, map, track}) EXPECT_EQ(track->find(n->path()), n);
}

TEST_F(TreeTest, FindReturnsTheFirstOfSiblingsWithTheSameName) {
    Node* second = ui->add(node("MainMenu"));
    EXPECT_EQ(app->find("UI/MainMenu"), menu);
    // The rename has to count at once: the next lookup skips the first child and reaches the
    // second, with no step in between.
    menu->set_name("-");
    EXPECT_EQ(app->find("UI/MainMenu"), second);
}

TEST(TreeLifecycle, ChildrenAreReadyBeforeTheirParentAndEnterAfterIt) {
    Log log;
    SceneTree tree;
    auto a = std::make_unique<LoggingNode>("A", log);
    Node* b = a->add(std::make_unique<LoggingNode>("B", log));
    b->add(std::make_unique<LoggingNode>("B1", log));
    a->add(std::make_unique<LoggingNode>("C", log));
    Node* scene = tree.set_current_scene(std::move(a));

    // Entering runs from the top down, so a node can rely on its parent being in the tree. Ready
    // runs from the bottom up, so B1 comes before B and A comes last. Comparing the whole log also
    // shows that no hook ran while the branch was still being built outside the tree.
    const std::vector<std::string> entered = {"enter A",  "enter B", "enter B1", "enter C",
                                              "ready B1", "ready B", "ready C",  "ready A"};
    EXPECT_EQ(log.lines, entered);

    log.lines.clear();
    scene->queue_free();
    tree.step();
    // Leaving goes children first, in the same order as ready, so a parent's exit hook runs after
    // those of its descendants.
    const std::vector<std::string> exited = {"exit B1", "exit B", "exit C", "exit A"};
    EXPECT_EQ(log.lines, exited);
}

// Adds one child (once) from the hook named in `when`.
class SpawningNode : public LoggingNode {
public:
    // The base class keeps its log reference private, so this class stores its own for the child
    // it makes. Physics processing is switched on only for the "physics" case.
    SpawningNode(std::string name, Log& log, std::string when)
        : LoggingNode(std::move(name), log), log_(log), when_(std::move(when)) {
        if (when_ == "physics") set_physics_processing(true);
    }
    void enter_tree() override {
        LoggingNode::enter_tree();
        if (when_ == "enter") spawn();
    }
    void ready() override {
        LoggingNode::ready();
        if (when_ == "ready") spawn();
    }
    void physics_process(double) override {
        if (when_ == "physics") spawn();
    }

private:
    void spawn() {
        // physics_process() comes round on every step, so without this flag the second step would
        // add a second Kid.
        if (spawned_) return;
        spawned_ = true;
        add_child(std::make_unique<LoggingNode>("Kid", log_));
    }
    Log& log_;
    std::string when_;
    bool spawned_ = false;
};

TEST(TreeLifecycle, ChildAddedDuringAHookEntersAndBecomesReadyOnce) {
    // A child added from "enter" arrives while the tree is still bringing its parent in, so it
    // could be entered both by add_child() and by the walk over the children. The counts of
    // exactly one catch a hook that is repeated as well as one that is skipped, and the second
    // step gives a late repeat the chance to show.
    for (const char* when : {"enter", "ready", "physics"}) {
        Log log;
        SceneTree tree;
        Node* parent = tree.set_current_scene(std::make_unique<SpawningNode>("Parent", log, when));
        tree.step();
        tree.step();
        ASSERT_NE(parent->find("Kid"), nullptr) << when;
        EXPECT_TRUE(parent->find("Kid")->is_ready()) << when;
        EXPECT_EQ(log.count("enter Kid"), 1) << when;
        EXPECT_EQ(log.count("ready Kid"), 1) << when;
        EXPECT_EQ(log.count("ready Parent"), 1) << when;
    }
}

// Queues itself for removal from its physics step and records whether it is
// still in place when the same step reaches the per-frame hooks.
class SelfFreeing : public Node {
public:
    // Both kinds of processing are needed: the physics hook queues the removal and the per-frame
    // hook looks at the result. The flag belongs to the test and must outlive the node.
    explicit SelfFreeing(bool& seen) : Node("Doomed"), seen_(seen) {
        set_physics_processing(true);
        set_processing(true);
    }
    void physics_process(double) override { queue_free(); }
    // Looks itself up by name through the parent, so the flag becomes true only if the node is
    // still attached and can still be found.
    void process(double) override { seen_ = parent()->find("Doomed") == this; }

private:
    bool& seen_;
};

TEST(TreeRemoval, NodeQueuedInAHookStaysUntilTheEndOfTheStep) {
    // Starts as false, so the test also fails if process() is never called after the node was
    // queued.
    bool seen_later_in_step = false;
    SceneTree tree;
    Node* scene = tree.set_current_scene(node("Scene"));
    scene->add(std::make_unique<SelfFreeing>(seen_later_in_step));
    tree.step();
    EXPECT_TRUE(seen_later_in_step);
    EXPECT_EQ(scene->find("Doomed"), nullptr);
}

TEST(TreeRemoval, QueuedNodeIsStillFoundUntilTheStepEnds) {
    SceneTree tree;
    Node* scene = tree.set_current_scene(node("Scene"));
    Node* doomed = scene->add(node("Doomed"));
    doomed->queue_free();
    doomed->queue_free();  // twice is harmless
    EXPECT_EQ(scene->find("Doomed"), doomed);
    EXPECT_TRUE(doomed->is_queued_for_deletion());
    tree.step();
    // By now doomed points to a deleted node, so the check goes by name through the scene and
    // leaves the pointer alone.
    EXPECT_EQ(scene->find("Doomed"), nullptr);
}

TEST(TreeRemoval, NodeQueuedTogetherWithAnAncestorIsFreedOnce) {
    // Both orders of queueing: descendant first and ancestor first.
    for (bool child_first : {true, false}) {
        // Fresh for each order, so that the counts of one pass do not add to the next.
        Log log;
        SceneTree tree;
        Node* scene = tree.set_current_scene(node("Scene"));
        Node* parent = scene->add(std::make_unique<LoggingNode>("Parent", log));
        // Mid is never queued itself. It must go with Parent, and its exit hook still has to run
        // once.
        Node* mid = parent->add(std::make_unique<LoggingNode>("Mid", log));
        Node* leaf = mid->add(std::make_unique<LoggingNode>("Leaf", log));
        if (child_first) {
            leaf->queue_free();
            parent->queue_free();
        } else {
            // Queueing only marks the parent, so leaf is still a valid pointer on the next line.
            // At the end of the step Leaf is reachable both through its own queue entry and
            // through Parent, and must be handled just once.
            parent->queue_free();
            leaf->queue_free();
        }
        tree.step();
        EXPECT_EQ(scene->child_count(), 0u);
        EXPECT_EQ(log.count("exit Leaf"), 1);
        EXPECT_EQ(log.count("exit Mid"), 1);
        EXPECT_EQ(log.count("exit Parent"), 1);
    }
}

// Frees a sibling from its own exit hook.
class TakesSiblingAlong : public Node {
public:
    TakesSiblingAlong() : Node("First") {}
    // Needs the parent link to be intact while the hook runs. If the node were detached first,
    // parent() would be null and Second would never be queued.
    void exit_tree() override {
        if (Node* s = parent() ? parent()->find("Second") : nullptr) s->queue_free();
    }
};

TEST(TreeRemoval, FreesQueuedByExitHooksHappenInTheSameStep) {
    SceneTree tree;
    Node* scene = tree.set_current_scene(node("Scene"));
    Node* first = scene->add(std::make_unique<TakesSiblingAlong>());
    scene->add(node("Second"));
    first->queue_free();
    // Second joins the queue while First is being removed, so the removal pass has to pick up
    // entries added during its own run. Working from a copy of the queue would leave Second in
    // place until the next step.
    tree.step();
    EXPECT_EQ(scene->child_count(), 0u);
}

TEST(TreeRemoval, RenamedNodeLetsItsReplacementTakeTheNameAtOnce) {
    SceneTree tree;
    Node* scene = tree.set_current_scene(node("Scene"));
    Node* old_track = scene->add(node("Track"));
    // The old node stays a child until the step ends and comes before the new one. Without the
    // rename, find("Track") would return the old node, since the first match wins.
    old_track->set_name("-");
    old_track->queue_free();
    Node* new_track = scene->add(node("Track"));
    EXPECT_EQ(scene->find("Track"), new_track);
    tree.step();
    EXPECT_EQ(scene->find("Track"), new_track);
    EXPECT_EQ(scene->child_count(), 1u);
}

TEST(TreeRemoval, RemoveChildDetachesAtOnceAndTheNodeCanComeBack) {
    SceneTree tree;
    Node* scene = tree.set_current_scene(node("Scene"));
    Node* a = scene->add(node("A"));
    Node* b = scene->add(node("B"));
    // Ownership passes to the caller. The node lives on in owned, so a stays valid, but dropping
    // owned would destroy it.
    auto owned = a->parent()->remove_child(a);
    EXPECT_FALSE(owned->is_inside_tree());
    EXPECT_EQ(scene->find("A"), nullptr);
    b->add_child(std::move(owned));
    // The same object is found at its new place under B, which shows that it was moved and not
    // rebuilt.
    EXPECT_EQ(scene->find("B/A"), a);
    EXPECT_TRUE(a->is_inside_tree());
}

}  // namespace

TEST(Node2DTint, ModulatePassesToChildrenAndSelfModulateTintsTheNodeAlone) {
    engine::Node2D parent("Teleport");
    // The hex form has no alpha digits and gives an alpha of 1, as the check on drawing shows. The
    // array form below sets its alpha itself.
    parent.apply_properties(nlohmann::json::parse(R"({"modulate": "00ff00"})"));
    auto* shape = parent.add(std::make_unique<engine::Node2D>("ColShape"));
    shape->apply_properties(nlohmann::json::parse(R"({"self_modulate": [1, 0, 0, 0.5]})"));
    auto* drawing = shape->add(std::make_unique<engine::Node2D>("Draw"));
    // Channel by channel, (0, 1, 0, 1) times (1, 0, 0, 0.5) is (0, 0, 0, 0.5). No SceneTree is
    // involved, so the tint is worked out from the parent links alone.
    EXPECT_EQ(shape->draw_modulate(), (engine::Color{0, 0, 0, 0.5f}));  // lime times red
    EXPECT_EQ(drawing->draw_modulate(), (engine::Color{0, 1, 0, 1}));   // the parent's alone
    EXPECT_EQ(shape->self_modulate(), (engine::Color{1, 0, 0, 0.5f}));
}
