// Node handles: they resolve while the node lives and to null once it is freed.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/Node2D.h"
#include "engine/core/NodeHandle.h"
#include "engine/core/SceneTree.h"

namespace {

using engine::Node;
using engine::Node2D;
using engine::NodeHandle;
using engine::SceneTree;

std::unique_ptr<Node> node(std::string name) {
    return std::make_unique<Node>(std::move(name));
}

// Scene
//   Parent
//     Child (a Node2D)
//   Other
struct World {
    // The raw pointers are taken while s still owns the nodes, because moving s into the tree
    // leaves it empty. From then on the tree is the sole owner, so parent, child, other and scene
    // dangle once their nodes are freed.
    World() {
        auto s = node("Scene");
        parent = s->add(node("Parent"));
        child = parent->add(std::make_unique<Node2D>("Child"));
        other = s->add(node("Other"));
        scene = tree.set_current_scene(std::move(s));
    }
    SceneTree tree;
    Node *scene, *parent, *other;
    Node2D* child;
};

class NodeHandleTest : public ::testing::Test, protected World {};

TEST_F(NodeHandleTest, ResolvesWhileTheNodeLivesThroughEveryCopy) {
    const NodeHandle<Node2D> h = child;
    NodeHandle<Node2D> copy = h;
    // A handle to a derived type converts to a handle to its base. The handle that copy held is
    // then moved on to moved, so copy itself is not checked afterwards.
    const NodeHandle<Node> as_base = h;
    NodeHandle<Node2D> moved = std::move(copy);
    tree.step();
    EXPECT_EQ(h.get(), child);
    EXPECT_EQ(moved.get(), child);
    EXPECT_EQ(as_base.get(), static_cast<Node*>(child));
    EXPECT_EQ(h->name(), "Child");
    EXPECT_TRUE(h);
    EXPECT_EQ(NodeHandle<Node2D>(child), h) << "two handles made from one node";
    EXPECT_FALSE(NodeHandle<Node>{});
    EXPECT_FALSE(NodeHandle<Node>(nullptr));
}

TEST_F(NodeHandleTest, QueuedNodeResolvesUntilTheFrameEndsThenNull) {
    const NodeHandle<Node2D> h = child;
    // Queuing leaves the node alive, so the handle must still resolve here. The step that follows
    // does the freeing, and only then may get() turn null.
    child->queue_free();
    EXPECT_EQ(h.get(), child) << "still alive until the end of the step";
    tree.step();
    EXPECT_EQ(h.get(), nullptr);
    EXPECT_FALSE(h);
}

TEST(NodeHandle, NullOnceAnAncestorIsFreed) {
    struct Case {
        const char* how;
        void (*free)(World&);
    };
    // Each case frees Parent by another route, and Child goes with it. The dropped remove_child
    // result owned the subtree, so that case frees it at once, while the queued and change_scene
    // cases need the step below.
    const Case cases[] = {
        {"parent queued", [](World& w) { w.parent->queue_free(); }},
        {"parent removed and dropped", [](World& w) { (void)w.scene->remove_child(w.parent); }},
        {"scene replaced", [](World& w) { w.tree.set_current_scene(node("Next")); }},
        {"scene changed at the step's end", [](World& w) { w.tree.change_scene(node("Next")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // A new World for each case, since the previous one has lost its nodes.
        World w;
        const NodeHandle<Node2D> h = w.child;
        const NodeHandle<Node> p = w.parent;
        c.free(w);
        w.tree.step();
        EXPECT_EQ(h.get(), nullptr);
        EXPECT_EQ(p.get(), nullptr);
    }
}

TEST_F(NodeHandleTest, NullAfterTheSceneIsReloaded) {
    // The factory builds a tree of the same shape and names, so the new Child can be looked up by
    // the path of the old one.
    tree.set_scene_factory([] {
        auto s = node("Scene");
        s->add(node("Parent"))->add(std::make_unique<Node2D>("Child"));
        return s;
    });
    const NodeHandle<Node2D> h = child;
    tree.reload_current_scene();
    tree.step();
    EXPECT_EQ(h.get(), nullptr);
    // The rebuilt node is a different node, whatever address it got.
    Node2D* rebuilt = tree.current_scene()->find_as<Node2D>("Parent/Child");
    ASSERT_NE(rebuilt, nullptr);
    // Equality has to compare node identity. The allocator may hand the new Child the old one's
    // address, and comparing addresses would then call the two handles equal.
    EXPECT_FALSE(NodeHandle<Node2D>(rebuilt) == h);
}

TEST_F(NodeHandleTest, FollowsANodeMovedToAnotherParent) {
    const NodeHandle<Node2D> h = child;
    // remove_child hands ownership straight to add_child, so Child is not destroyed on the way.
    // Freeing the old parent next shows that Child no longer depends on it.
    other->add_child(parent->remove_child(child));
    parent->queue_free();
    tree.step();
    EXPECT_EQ(h.get(), child);
    EXPECT_EQ(scene->find("Other/Child"), child);
}

TEST_F(NodeHandleTest, OutlivesItsNodeAndItsCopiesSafely) {
    // The anchor stays while any handle holds it; the sanitizer build checks
    // that neither order of release touches freed memory.
    NodeHandle<Node> first = other;
    NodeHandle<Node> second = first;
    other->queue_free();
    tree.step();
    // One handle lets go after the node has died while the other still holds on. Assigning to
    // second then drops the last hold on the dead node and points the handle at a live one.
    first.reset();
    EXPECT_EQ(second.get(), nullptr);
    second = NodeHandle<Node>(parent);
    EXPECT_EQ(second.get(), parent);
}

}  // namespace
