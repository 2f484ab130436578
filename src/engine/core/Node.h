#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class ChildSlot;
class Node;
class Node2D;
class Resources;
class SceneTree;
struct NodeAnchor;
template <class T>
class NodeHandle;

// A child that a node class looks up: its path from the node (or, for a
// descendant, its name anywhere below the node) and the class it must have.
// A class declares them as members (Child, Descendant, Children), which the
// tree checks and binds when the node becomes ready; a list of them also
// checks nodes built at run time (missing_of).
struct ChildDeclaration {
    std::string path;
    // The expected class, as a report names it ("Label", "game::Leaderboard").
    std::string type;
    // Whether a node found at the path has the expected class.
    bool (*has_type)(const Node*) = nullptr;
    // True: `path` is a name searched depth first below the node (find_descendant).
    bool anywhere = false;
    // Why a scene may leave the child out; empty for a required child.
    std::string optional_because;

    bool optional() const { return !optional_because.empty(); }
};

// A declared child the scene lacked, or had with another class, when its
// node became ready.
struct MissingChild {
    std::string path;
    std::string expected_type;
    // The class found at the path (its type_name()), or empty when nothing was there.
    std::string found_type;

    // "P_Lap/L_Lap (Label): not found" or "... : found a Control".
    std::string describe() const;
};

using ChildDeclarations = std::vector<ChildDeclaration>;

// How a node behaves while the tree is paused.
enum class PauseMode {
    Inherit,   // like its parent; the root counts as Pausable
    Pausable,  // stops while the tree is paused (the game world)
    Always,    // keeps running while paused (the pause screen)
};

// A named element of the scene tree with ordered children. Game objects derive
// from Node (or one of its engine subclasses) and override the lifecycle hooks.
// Children are made ready before their parent; removal is deferred to the end
// of the frame through queue_free().
//
// A class that needs children declares each once, as a member (Child,
// Descendant, Children); just before its ready() they are looked up, bound
// and checked, and each one missing or of another class is printed once on
// the tree's services console and kept in missing_children(), so that a
// renamed node is caught instead of silently switching a feature off.
class Node {
public:
    explicit Node(std::string name = {});
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& name() const { return name_; }
    // Renames the node. Siblings may share a name; find() returns the first.
    void set_name(std::string name) { name_ = std::move(name); }

    // The class name a scene file uses for this node ("Node", "RigidBody", ...).
    virtual std::string_view type_name() const { return "Node"; }

    // What a renderer draws for the node itself, said by the drawing classes
    // (and so by everything derived from them): a renderer walks every node
    // each frame and would otherwise test each one against every class.
    enum class DrawnAs { Nothing, Control, Sprite, Polygon, Line, Label, Particles, Body };
    virtual DrawnAs drawn_as() const { return DrawnAs::Nothing; }
    // The node as a Node2D, or nullptr: a dynamic_cast's answer at a
    // virtual call's cost.
    virtual Node2D* as_node2d() { return nullptr; }

    Node* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    std::size_t child_count() const { return children_.size(); }
    Node* child(std::size_t index) const { return children_.at(index).get(); }

    // Appends a child; when this node is inside a tree the child enters it and
    // becomes ready at once. Returns the added node.
    Node* add_child(std::unique_ptr<Node> child);
    template <class T>
    T* add(std::unique_ptr<T> child) {
        T* raw = child.get();
        add_child(std::move(child));
        return raw;
    }
    // Detaches a child at once and hands it back (it leaves the tree).
    std::unique_ptr<Node> remove_child(Node* child);
    // Moves a child to a new index among its siblings.
    void move_child(Node* child, std::size_t index);

    // Marks the node for removal at the end of the current frame; outside a
    // tree the parent frees it at once. Safe to call more than once.
    void queue_free();
    bool is_queued_for_deletion() const { return queued_for_deletion_; }

    // Path lookup relative to this node: "A/B/C"; ".." steps up; a leading
    // "/" starts at the tree's top. Returns nullptr when any step is missing.
    Node* find(std::string_view path) const;
    template <class T>
    T* find_as(std::string_view path) const {
        return dynamic_cast<T*>(find(path));
    }
    // The first direct child of that name that is not queued for deletion
    // (one leaving at the end of this frame may still share the name).
    Node* find_live_child(std::string_view name) const;
    // First descendant, depth first, that is a T (and has the name, if given).
    template <class T>
    T* find_descendant(std::string_view name = {}) const;

    // The topmost ancestor (this node when it has no parent).
    Node* top();
    const Node* top() const;
    // Path from the top of the tree, "/App/UI/MainMenu".
    std::string path() const;
    bool is_ancestor_of(const Node* other) const;

    SceneTree* tree() const { return tree_; }
    bool is_inside_tree() const { return tree_ != nullptr; }
    bool is_ready() const { return ready_; }

    // Visibility; a node is drawn and takes input only when it and every
    // ancestor are visible.
    bool visible() const { return visible_; }
    virtual void set_visible(bool visible) { visible_ = visible; }
    bool is_visible_in_tree() const;

    PauseMode pause_mode() const { return pause_mode_; }
    void set_pause_mode(PauseMode mode) { pause_mode_ = mode; }
    // Whether this node runs its per-step work now (false while paused unless Always).
    bool can_process() const;

    // The scene file this node was instanced from; set on every node of an
    // instance (empty for nodes made in code).
    const std::string& scene_path() const { return scene_path_; }
    void set_scene_path(std::string path) { scene_path_ = std::move(path); }

    // Applies the properties of a scene file entry. Subclasses handle their own
    // keys and pass the object on to their base class.
    virtual void apply_properties(const nlohmann::json& props);
    // Loads the files the applied properties name (a sprite's texture) from
    // the store building the scene; called right after apply_properties().
    virtual void load_resources(Resources& /*resources*/) {}

    // Opt-in to the per-step and per-frame hooks below (off by default, so
    // that nodes without per-step work cost nothing).
    void set_physics_processing(bool enabled);
    void set_processing(bool enabled);
    bool is_physics_processing() const { return physics_processing_; }
    bool is_processing() const { return processing_; }

    // The declared children that were missing or of another class when this
    // node became ready (optional ones only when of another class).
    const std::vector<MissingChild>& missing_children() const { return missing_children_; }

    // Called once after the node and all its children entered the tree.
    virtual void ready() {}
    // Called every physics step (1/60 s) while the node can process.
    virtual void physics_process(double /*dt*/) {}
    // Called every frame while the node can process.
    virtual void process(double /*dt*/) {}
    // Called when the node enters or leaves a tree (parents before children on
    // enter, children before parents on exit).
    virtual void enter_tree() {}
    virtual void exit_tree() {}

    // Every child this node declares (its Child, Descendant and Children
    // members, in the order they were made), as the check reads them.
    ChildDeclarations declared_children() const;

    // Those of `declared` that `node` lacks or has with another class (a check
    // for nodes built at run time from a scene, such as a list's rows).
    static std::vector<MissingChild> missing_of(const Node& node,
                                                const ChildDeclarations& declared);

    // A child at `path` that must be a T.
    template <class T = Node>
    static ChildDeclaration child(std::string path) {
        return {std::move(path), type_label<T>(), &is_a<T>, false, {}};
    }
    // A descendant named `name`, anywhere below, that must be a T.
    template <class T = Node>
    static ChildDeclaration descendant(std::string name) {
        return {std::move(name), type_label<T>(), &is_a<T>, true, {}};
    }
    // A child a scene may leave out on purpose (`because` says why); when
    // present it must be a T.
    template <class T = Node>
    static ChildDeclaration optional_child(std::string path, std::string because) {
        return {std::move(path), type_label<T>(), &is_a<T>, false, std::move(because)};
    }

private:
    template <class T>
    static bool is_a(const Node* node) {
        return dynamic_cast<const T*>(node) != nullptr;
    }
    template <class T>
    static std::string type_label() {
        return readable_type_name(typeid(T).name());
    }
    // A compiler's type name made readable, without the "engine::" prefix.
    static std::string readable_type_name(const char* mangled);
    // The node a declaration names below `node`: for a descendant the first
    // of that name and class, else the first of that name; nullptr when none.
    static Node* find_declared(const Node& node, const ChildDeclaration& declared);
    // Binds the declaring members, keeps the misses in missing_children_ and
    // reports each one.
    void bind_declared_children();

    friend class SceneTree;
    friend class ChildSlot;
    template <class>
    friend class NodeHandle;
    // The record the node's handles share, made when the first is.
    NodeAnchor* anchor();
    void propagate_enter(SceneTree* tree);
    void propagate_ready();
    void propagate_exit();

    std::string name_;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    SceneTree* tree_ = nullptr;
    std::string scene_path_;
    std::vector<MissingChild> missing_children_;
    // The declaring members of this node's class (they live as long as it does).
    std::vector<ChildSlot*> child_slots_;
    PauseMode pause_mode_ = PauseMode::Inherit;
    bool visible_ = true;
    bool ready_ = false;
    bool queued_for_deletion_ = false;
    bool physics_processing_ = false;
    bool processing_ = false;
    NodeAnchor* anchor_ = nullptr;
};

template <class T>
T* Node::find_descendant(std::string_view name) const {
    for (const auto& c : children_) {
        if (auto* t = dynamic_cast<T*>(c.get()); t && (name.empty() || c->name() == name)) return t;
        if (auto* t = c->find_descendant<T>(name)) return t;
    }
    return nullptr;
}

// Null-tolerant visibility for nodes looked up by name, which may be absent:
// whether `n` exists and is visible; shows or hides `n` when it exists.
inline bool shown(const Node* n) {
    return n && n->visible();
}
inline void show(Node* n, bool on) {
    if (n) n->set_visible(on);
}

}  // namespace engine
