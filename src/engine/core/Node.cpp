/*
 * Keeps the node hierarchy: parents own their children, and a subtree enters or leaves a scene
 * tree as a whole. Entering runs from parent to child, while getting ready and leaving run from
 * child to parent. Declared children are looked up and bound between the two entering passes'
 * hooks, after the node's children are ready and just before its own ready(). Processing flags
 * live on the node and are mirrored in the tree only while it is inside one.
 */
#include "engine/core/Node.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/ChildSlot.h"
#include "engine/core/NodeHandle.h"
#include "engine/core/SceneTree.h"
#include "engine/services/Services.h"

namespace engine {

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() {
    // Handles stop resolving before anything else is torn down, the children
    // included: a child's destructor may look at its parent through one.
    if (anchor_) {
        anchor_->node = nullptr;
        // Gives up the node's own hold. The anchor lives on, with a null node, until the last
        // other holder releases it.
        NodeAnchor::release(anchor_);
    }
    // A node destroyed while still in a tree (its parent is being destroyed)
    // must not leave dangling registrations behind.
    if (tree_) propagate_exit();
}

void NodeAnchor::release(NodeAnchor* a) {
    if (a && --a->holders == 0) delete a;
}

// Made on first request, with a count of 1 for the node itself.
NodeAnchor* Node::anchor() {
    if (!anchor_) anchor_ = new NodeAnchor{this, 1};
    return anchor_;
}

Node* Node::add_child(std::unique_ptr<Node> child) {
    // Take ownership first: the argument must not free the node on return.
    Node* raw = child.release();
    // Leaving the old parent runs the exit steps and clears a pending deletion. The returned owner
    // is released because raw is already held here; keeping it would free the node.
    if (raw->parent_) (void)raw->parent_->remove_child(raw).release();
    raw->parent_ = this;
    children_.push_back(std::unique_ptr<Node>(raw));
    if (tree_) {
        // The whole subtree enters before any of it becomes ready, so a ready() can rely on the
        // nodes around it being in the tree.
        raw->propagate_enter(tree_);
        raw->propagate_ready();
    }
    return raw;
}

std::unique_ptr<Node> Node::remove_child(Node* child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [child](const auto& c) { return c.get() == child; });
    if (it == children_.end()) return nullptr;
    std::unique_ptr<Node> owned = std::move(*it);
    children_.erase(it);
    // The exit runs while parent_ is still set, though the node is already gone from the parent's
    // list.
    if (owned->tree_) owned->propagate_exit();
    owned->parent_ = nullptr;
    owned->queued_for_deletion_ = false;  // it left the tree that was to free it
    return owned;
}

// The index counts positions after the node has been taken out: in A, B, C, moving A to 1 gives B,
// A, C. Too large an index means the end. The node never leaves the tree, so no enter or exit
// steps run.
void Node::move_child(Node* child, std::size_t index) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [child](const auto& c) { return c.get() == child; });
    if (it == children_.end()) return;
    std::unique_ptr<Node> owned = std::move(*it);
    children_.erase(it);
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(owned));
}

// Inside a tree the deletion is handed to the tree, and repeated calls do nothing. Outside one, a
// node with a parent is destroyed before this returns, so it must not be touched afterwards. A
// node with neither is left to its owner.
void Node::queue_free() {
    if (queued_for_deletion_) return;
    if (tree_) {
        queued_for_deletion_ = true;
        tree_->queue_delete(this);
    } else if (parent_) {
        parent_->remove_child(this);  // the returned owner frees it here
    }
}

// Passing over nodes waiting for deletion lets a replacement of the same name be found; find()
// makes no such distinction.
Node* Node::find_live_child(std::string_view name) const {
    for (const auto& c : children_)
        if (c->name() == name && !c->is_queued_for_deletion()) return c.get();
    return nullptr;
}

// Walks one step at a time and takes the first child of each name, without trying a later namesake
// if the rest of the path fails. Empty steps count for nothing, so "A//B" equals "A/B", and an
// empty path gives the node itself. Going above the top with ".." gives nullptr.
Node* Node::find(std::string_view path) const {
    const Node* node = this;
    if (!path.empty() && path.front() == '/') {
        node = top();
        path.remove_prefix(1);
    }
    while (!path.empty() && node) {
        const std::size_t slash = path.find('/');
        const std::string_view step = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (step.empty() || step == ".") continue;
        if (step == "..") {
            node = node->parent_;
            continue;
        }
        const Node* next = nullptr;
        for (const auto& c : node->children_) {
            if (c->name_ == step) {
                next = c.get();
                break;
            }
        }
        node = next;
    }
    return const_cast<Node*>(node);
}

Node* Node::top() {
    Node* n = this;
    while (n->parent_) n = n->parent_;
    return n;
}

const Node* Node::top() const {
    const Node* n = this;
    while (n->parent_) n = n->parent_;
    return n;
}

std::string Node::path() const {
    // The top's own name is left out, so that find(path()) comes back here.
    if (!parent_) return "/";
    const std::string up = parent_->path();
    // The top's path is just "/", so its child A becomes "/A" and not "//A"; a child B of that is
    // "/A/B".
    return (up.size() > 1 ? up + "/" : up) + name_;
}

// A node does not count as its own ancestor, and null gives false.
bool Node::is_ancestor_of(const Node* other) const {
    for (const Node* n = other ? other->parent_ : nullptr; n; n = n->parent_)
        if (n == this) return true;
    return false;
}

bool Node::is_visible_in_tree() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->visible_) return false;
    return true;
}

// While the tree is paused, the nearest node upwards with a mode other than Inherit decides: an
// inheriting node below an Always parent runs even if the grandparent is Pausable. If all inherit,
// the node stands still.
bool Node::can_process() const {
    if (!tree_ || !tree_->paused()) return true;
    for (const Node* n = this; n; n = n->parent_) {
        if (n->pause_mode_ == PauseMode::Always) return true;
        if (n->pause_mode_ == PauseMode::Pausable) return false;
    }
    return false;
}

// Outside a tree only the flag changes; propagate_enter() registers the node later.
void Node::set_physics_processing(bool enabled) {
    if (physics_processing_ == enabled) return;
    physics_processing_ = enabled;
    if (tree_) tree_->set_registered(this, SceneTree::Hook::PhysicsProcess, enabled);
}

void Node::set_processing(bool enabled) {
    if (processing_ == enabled) return;
    processing_ = enabled;
    if (tree_) tree_->set_registered(this, SceneTree::Hook::Process, enabled);
}

// Absent keys leave the current values alone, but an unknown pause_mode text resets the mode to
// Inherit. A value of the wrong JSON type makes get throw.
void Node::apply_properties(const nlohmann::json& props) {
    if (auto it = props.find("visible"); it != props.end()) set_visible(it->get<bool>());
    if (auto it = props.find("pause_mode"); it != props.end()) {
        const auto mode = it->get<std::string>();
        if (mode == "always")
            pause_mode_ = PauseMode::Always;
        else if (mode == "pausable")
            pause_mode_ = PauseMode::Pausable;
        else
            pause_mode_ = PauseMode::Inherit;
    }
}

void Node::propagate_enter(SceneTree* tree) {
    tree_ = tree;
    if (physics_processing_) tree->set_registered(this, SceneTree::Hook::PhysicsProcess, true);
    if (processing_) tree->set_registered(this, SceneTree::Hook::Process, true);
    enter_tree();
    // Index loop: enter_tree() may add children, and those have entered already.
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i]->tree_ != tree) children_[i]->propagate_enter(tree);
}

// Children come first, so their ready() has run by the time the parent's starts. ready_ is set
// before the call and is not cleared on exit, so taking a node out and adding it again does not
// run ready() twice.
void Node::propagate_ready() {
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->propagate_ready();
    if (!ready_ && tree_) {
        ready_ = true;
        bind_declared_children();
        ready();
    }
}

// tree_ stays set through exit_tree(), and is cleared only after the tree has dropped its
// registrations of the node.
void Node::propagate_exit() {
    for (auto& c : children_)
        if (c->tree_) c->propagate_exit();
    exit_tree();
    if (tree_) tree_->forget(this);
    tree_ = nullptr;
}

std::string MissingChild::describe() const {
    return path + " (" + expected_type +
           "): " + (found_type.empty() ? std::string("not found") : "found a " + found_type);
}

// The demangler returns malloc memory, hence std::free as the deleter. If it fails, the raw name
// is used. Only a leading "engine::" is cut, so one inside template arguments remains.
std::string Node::readable_type_name(const char* mangled) {
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    constexpr std::string_view kEngine = "engine::";
    if (name.starts_with(kEngine)) name.erase(0, kEngine.size());
    return name;
}

namespace {

// The first node below `node`, depth first, named `name` and accepted by `has_type`;
// else the first one of that name at all, so that a report can say what it is.
Node* descendant_named(const Node& node, std::string_view name, bool (*has_type)(const Node*)) {
    Node* first_of_name = nullptr;
    const auto visit = [&](const auto& self, const Node& n) -> Node* {
        for (const auto& c : n.children()) {
            if (c->name() == name) {
                if (has_type(c.get())) return c.get();
                // A namesake of the wrong class is remembered, but the search goes on, below it as
                // well, since a fitting one may follow.
                if (!first_of_name) first_of_name = c.get();
            }
            if (Node* found = self(self, *c)) return found;
        }
        return nullptr;
    };
    Node* found = visit(visit, node);
    return found ? found : first_of_name;
}

// The report for a declaration and what was found for it; nothing when it holds.
bool misses(const ChildDeclaration& d, const Node* found) {
    // Being optional excuses only absence: a node of the wrong class is reported either way.
    return found ? !d.has_type(found) : !d.optional();
}

MissingChild missing(const ChildDeclaration& d, const Node* found) {
    return {d.path, d.type, found ? std::string(found->type_name()) : std::string{}};
}

}  // namespace

Node* Node::find_declared(const Node& node, const ChildDeclaration& declared) {
    return declared.anywhere ? descendant_named(node, declared.path, declared.has_type)
                             : node.find(declared.path);
}

// Checks a list of declarations against a node without binding anything or printing a report.
std::vector<MissingChild> Node::missing_of(const Node& node, const ChildDeclarations& declared) {
    std::vector<MissingChild> out;
    for (const ChildDeclaration& d : declared)
        if (const Node* found = find_declared(node, d); misses(d, found))
            out.push_back(missing(d, found));
    return out;
}

ChildDeclarations Node::declared_children() const {
    ChildDeclarations out;
    for (const ChildSlot* slot : child_slots_)
        out.insert(out.end(), slot->declarations().begin(), slot->declarations().end());
    return out;
}

void Node::bind_declared_children() {
    missing_children_.clear();
    for (ChildSlot* slot : child_slots_) {
        const ChildDeclarations& declared = slot->declarations();
        for (std::size_t i = 0; i < declared.size(); ++i) {
            Node* found = find_declared(*this, declared[i]);
            const bool wrong_class = found && !declared[i].has_type(found);
            if (misses(declared[i], found))
                missing_children_.push_back(missing(declared[i], found));
            // The slot is told about every declaration, with nullptr for a miss or a wrong class,
            // so a list keeps its indices.
            slot->bind_(*slot, i, wrong_class ? nullptr : found);
        }
    }
    if (missing_children_.empty()) return;
    const std::string where =
        path() + (scene_path_.empty() ? std::string{} : " (" + scene_path_ + ")");
    // Missing children are printed, one line each, and do not stop the node: its ready() still
    // runs and may meet null members.
    for (const MissingChild& m : missing_children_)
        tree_->services().print("missing child of " + where + ": " + m.describe());
}

}  // namespace engine
