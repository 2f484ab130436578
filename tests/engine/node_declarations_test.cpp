// Declared children: what the check at ready reports (to the node and, one
// line each, on the tree's console) for required, optional and descendant
// members, what each member holds once bound, and that ready() runs after
// the binding, a miss included.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Child.h"
#include "engine/core/Children.h"
#include "engine/core/Node.h"
#include "engine/core/Node2D.h"
#include "engine/core/SceneTree.h"
#include "engine/services/Services.h"

namespace {

using engine::Node;
using engine::Node2D;

enum class Form { Required, Optional, Descendant };

// A node declaring one Node2D in the form a case picks; it records what
// missing_children() and its member held when ready() ran.
class Declaring : public Node {
public:
    Declaring(Form form, const std::string& path) : Node("Declaring") {
        switch (form) {
            case Form::Required:
                required_.emplace(this, path);
                break;
            case Form::Optional:
                optional_.emplace(this, path,
                                  engine::LeftOutBecause{"a test scene may leave it out"});
                break;
            case Form::Descendant:
                descendant_.emplace(this, path);
                break;
        }
    }
    void ready() override {
        reports_at_ready = missing_children().size();
        bound_at_ready = bound();
    }
    Node2D* bound() const {
        if (required_) return *required_;
        if (optional_) return *optional_;
        return *descendant_;
    }

    std::size_t reports_at_ready = ~std::size_t{0};
    Node2D* bound_at_ready = nullptr;

private:
    std::optional<engine::Child<Node2D>> required_;
    std::optional<engine::Child<Node2D>> optional_;
    std::optional<engine::Descendant<Node2D>> descendant_;
};

// Below the declaring node: A (Node) holding B (Node2D), and a Node named B
// directly under it, ahead of A, so that a descendant search meets the
// plain B first.
template <class N, class... Args>
std::unique_ptr<N> with_children(Args&&... args) {
    auto n = std::make_unique<N>(std::forward<Args>(args)...);
    n->add_child(std::make_unique<Node>("B"));
    Node* a = n->add_child(std::make_unique<Node>("A"));
    a->add_child(std::make_unique<Node2D>("B"));
    return n;
}

TEST(NodeDeclarations, EachFormIsReportedAndBoundBeforeReady) {
    const struct {
        const char* what;
        Form form;
        const char* path;
        std::vector<std::string> reports;
        bool binds;  // to the Node2D at A/B
    } cases[] = {
        {"a required child that is there", Form::Required, "A/B", {}, true},
        {"a required child that is not", Form::Required, "A/C", {"A/C (Node2D): not found"}, false},
        {"a required child of another class",
         Form::Required,
         "A",
         {"A (Node2D): found a Node"},
         false},
        {"an optional child that is there", Form::Optional, "A/B", {}, true},
        {"an optional child left out", Form::Optional, "C", {}, false},
        {"an optional child of another class",
         Form::Optional,
         "B",
         {"B (Node2D): found a Node"},
         false},
        {"a descendant of the class below a namesake", Form::Descendant, "B", {}, true},
        {"a descendant only of another class",
         Form::Descendant,
         "A",
         {"A (Node2D): found a Node"},
         false},
        {"a descendant that is not there", Form::Descendant, "C", {"C (Node2D): not found"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::SceneTree tree;
        std::size_t printed = 0;
        tree.services().set_console_sink([&](const std::string&) { ++printed; });
        auto* n = static_cast<Declaring*>(
            tree.root().add_child(with_children<Declaring>(c.form, std::string(c.path))));
        std::vector<std::string> reports;
        for (const auto& m : n->missing_children()) reports.push_back(m.describe());
        EXPECT_EQ(reports, c.reports);
        EXPECT_EQ(printed, c.reports.size());
        // The check and the binding come before ready(), which still runs.
        EXPECT_EQ(n->reports_at_ready, c.reports.size());
        Node* expected = c.binds ? n->find("A/B") : nullptr;
        EXPECT_EQ(n->bound_at_ready, expected);
        EXPECT_EQ(n->bound(), expected);
    }
}

// A run of children keeps each one's place: a missing one is a nullptr at
// its index and a report of its own; the node lists every declaration, in
// the order its members were made.
class DeclaringRun : public Node {
public:
    DeclaringRun() : Node("DeclaringRun") {}
    engine::Child<Node> a{this, "A"};
    engine::Children<Node2D> run{this, std::vector<std::string>{"A/B", "A/C", "B"}};
};

TEST(NodeDeclarations, ARunOfChildrenHoldsEachInItsPlace) {
    engine::SceneTree tree;
    auto* n = static_cast<DeclaringRun*>(tree.root().add_child(with_children<DeclaringRun>()));
    ASSERT_EQ(n->run.size(), 3u);
    EXPECT_EQ(n->run[0], n->find("A/B"));
    EXPECT_EQ(n->run[1], nullptr);
    EXPECT_EQ(n->run[2], nullptr);
    EXPECT_EQ(n->a.get(), n->find("A"));
    std::vector<std::string> reports;
    for (const auto& m : n->missing_children()) reports.push_back(m.describe());
    EXPECT_EQ(reports,
              (std::vector<std::string>{"A/C (Node2D): not found", "B (Node2D): found a Node"}));
    std::vector<std::string> declared;
    for (const auto& d : n->declared_children()) declared.push_back(d.path);
    EXPECT_EQ(declared, (std::vector<std::string>{"A", "A/B", "A/C", "B"}));
}

}  // namespace
