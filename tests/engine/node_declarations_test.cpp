// Declared children: what the check at ready reports (to the node and, one
// line each, on the tree's console) for required, optional and descendant
// declarations, and that ready() still runs after a miss.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Node2D.h"
#include "engine/core/SceneTree.h"
#include "engine/services/Services.h"

namespace {

using engine::ChildDeclarations;
using engine::Node;
using engine::Node2D;

// A node whose declarations a case sets; it records whether ready() ran and
// what missing_children() held at that moment.
class Declaring : public Node {
public:
    explicit Declaring(ChildDeclarations declared)
        : Node("Declaring"), declared_(std::move(declared)) {}
    ChildDeclarations declared_children() const override { return declared_; }
    void ready() override { reports_at_ready = missing_children().size(); }
    std::size_t reports_at_ready = ~std::size_t{0};

    static ChildDeclarations required_2d(std::string path) {
        return {child<Node2D>(std::move(path))};
    }
    static ChildDeclarations optional_2d(std::string path) {
        return {optional_child<Node2D>(std::move(path), "a test scene may leave it out")};
    }
    static ChildDeclarations descendant_2d(std::string name) {
        return {descendant<Node2D>(std::move(name))};
    }

private:
    ChildDeclarations declared_;
};

// Below the declaring node: A (Node) holding B (Node2D), and a Node named B
// directly under it, ahead of A, so that a descendant search meets the
// plain B first.
std::unique_ptr<Declaring> with_children(ChildDeclarations declared) {
    auto n = std::make_unique<Declaring>(std::move(declared));
    n->add_child(std::make_unique<Node>("B"));
    Node* a = n->add_child(std::make_unique<Node>("A"));
    a->add_child(std::make_unique<Node2D>("B"));
    return n;
}

TEST(NodeDeclarations, TheCheckAtReadyReportsWhatIsMissingOrOfAnotherClass) {
    const struct {
        const char* what;
        ChildDeclarations declared;
        std::vector<std::string> reports;
    } cases[] = {
        {"a required child that is there", Declaring::required_2d("A/B"), {}},
        {"a required child that is not",
         Declaring::required_2d("A/C"),
         {"A/C (Node2D): not found"}},
        {"a required child of another class",
         Declaring::required_2d("A"),
         {"A (Node2D): found a Node"}},
        {"an optional child left out", Declaring::optional_2d("C"), {}},
        {"an optional child of another class",
         Declaring::optional_2d("B"),
         {"B (Node2D): found a Node"}},
        {"a descendant of the class below a namesake", Declaring::descendant_2d("B"), {}},
        {"a descendant only of another class",
         Declaring::descendant_2d("A"),
         {"A (Node2D): found a Node"}},
        {"a descendant that is not there",
         Declaring::descendant_2d("C"),
         {"C (Node2D): not found"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::SceneTree tree;
        std::size_t printed = 0;
        tree.services().set_console_sink([&](const std::string&) { ++printed; });
        auto* n = static_cast<Declaring*>(tree.root().add_child(with_children(c.declared)));
        std::vector<std::string> reports;
        for (const auto& m : n->missing_children()) reports.push_back(m.describe());
        EXPECT_EQ(reports, c.reports);
        EXPECT_EQ(printed, c.reports.size());
        // The check runs before ready(), which still runs.
        EXPECT_EQ(n->reports_at_ready, c.reports.size());
    }
}

}  // namespace
