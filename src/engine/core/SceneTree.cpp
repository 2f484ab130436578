/*
 * Advances the game in fixed steps and keeps changes to the node tree in order while hooks run. A
 * step runs the hook passes, physics and timed waits first, then frees queued nodes, then carries
 * out a requested scene change. The hook lists and the deletion queue hold raw pointers to nodes
 * owned elsewhere, so a node must be taken out with forget() before it dies. Entries are nulled
 * rather than erased during a pass, which keeps the loop index valid.
 */
#include "engine/core/SceneTree.h"

#include <algorithm>

#include "engine/physics/PhysicsWorld.h"
#include "engine/services/Services.h"

namespace engine {

SceneTree::SceneTree() : SceneTree(std::make_unique<Services>(), nullptr) {}

SceneTree::SceneTree(Services& services) : SceneTree(nullptr, &services) {}

// services_ can read own_services_ here because own_services_ is declared first in the class and
// so is built first.
SceneTree::SceneTree(std::unique_ptr<Services> own_services, Services* services)
    : own_services_(std::move(own_services)),
      services_(services ? services : own_services_.get()),
      physics_(std::make_unique<PhysicsWorld>()),
      root_(std::make_unique<Node>("root")) {
    root_->propagate_enter(this);
    root_->propagate_ready();
}

Resources& SceneTree::resources() const {
    return services_->resources();
}

SceneTree::~SceneTree() {
    // Leave the tree while every node is whole, so exit hooks see live objects.
    root_->propagate_exit();
    // Members die in reverse order of declaration, so without this reset the hook lists and
    // deletions_ would go before the nodes, and a node calling forget() as it dies would reach
    // dead lists.
    root_.reset();
    scheduler_.clear();
}

Node* SceneTree::set_current_scene(std::unique_ptr<Node> scene) {
    if (current_scene_) {
        Node* old = current_scene_;
        current_scene_ = nullptr;
        // The old scene is freed just below, so a queued deletion of it must go first or
        // flush_deletions() would follow a dead pointer.
        std::erase(deletions_, old);
        root_->remove_child(old);  // frees it, dropping its waits on the way out
    }
    if (!scene) return nullptr;
    current_scene_ = root_->add_child(std::move(scene));
    return current_scene_;
}

// The latest call wins and cancels a reload asked for earlier; a null scene leaves the current one
// in place.
void SceneTree::change_scene(std::unique_ptr<Node> scene) {
    pending_scene_ = std::move(scene);
    reload_requested_ = false;
}

void SceneTree::set_scene_factory(std::function<std::unique_ptr<Node>()> factory) {
    scene_factory_ = std::move(factory);
}

void SceneTree::reload_current_scene() {
    reload_requested_ = static_cast<bool>(scene_factory_);
}

Node* SceneTree::add_global(std::unique_ptr<Node> node) {
    Node* raw = root_->add_child(std::move(node));
    // Globals stay in front of the scene.
    std::size_t globals = 0;
    for (const auto& c : root_->children())
        if (c.get() != current_scene_ && c.get() != raw) ++globals;
    root_->move_child(raw, current_scene_ ? globals - 1 : globals);
    return raw;
}

void SceneTree::step() {
    const double dt = kStepSeconds;
    run_hook(Hook::PhysicsProcess);
    if (!paused_) physics_->step(dt);
    scheduler_.advance(dt, paused_);
    run_hook(Hook::Process);
    flush_deletions();
    finish_scene_change();
    ++steps_;
}

void SceneTree::run_steps(std::int64_t n) {
    for (std::int64_t i = 0; i < n; ++i) step();
}

void SceneTree::run_hook(Hook hook) {
    auto& list = hook == Hook::PhysicsProcess ? physics_nodes_ : process_nodes_;
    // Index loop: hooks may register nodes (appended) or remove them (nulled).
    for (std::size_t i = 0; i < list.size(); ++i) {
        Node* n = list[i];
        if (!n || !n->can_process()) continue;
        if (hook == Hook::PhysicsProcess)
            n->physics_process(kStepSeconds);
        else
            n->process(kStepSeconds);
    }
    // Compacting waits until the loop is over, since erasing inside it would shift later nodes
    // down and skip one.
    std::erase(list, nullptr);
}

void SceneTree::queue_delete(Node* node) {
    deletions_.push_back(node);
}

void SceneTree::set_registered(Node* node, Hook hook, bool on) {
    auto& list = hook == Hook::PhysicsProcess ? physics_nodes_ : process_nodes_;
    auto it = std::find(list.begin(), list.end(), node);
    if (on && it == list.end()) list.push_back(node);
    if (!on && it != list.end()) *it = nullptr;
}

void SceneTree::forget(Node* node) {
    for (auto* list : {&physics_nodes_, &process_nodes_}) {
        auto it = std::find(list->begin(), list->end(), node);
        if (it != list->end()) *it = nullptr;
    }
    std::erase(deletions_, node);
    scheduler_.cancel_owner(node);
}

void SceneTree::flush_deletions() {
    // Freeing a node may queue further ones (exit hooks); loop until none is left.
    while (!deletions_.empty()) {
        auto batch = std::move(deletions_);
        deletions_.clear();
        // Every queued node is still alive here. Keep only the topmost ones:
        // freeing an ancestor frees its queued descendants with it.
        std::vector<Node*> tops;
        // If a node and its grandchild are both queued, the grandchild finds its ancestor flagged
        // and is left out, so it is not freed twice.
        for (Node* n : batch) {
            bool covered = false;
            for (Node* p = n->parent(); p && !covered; p = p->parent())
                covered = p->is_queued_for_deletion();
            if (!covered && std::find(tops.begin(), tops.end(), n) == tops.end()) tops.push_back(n);
        }
        for (Node* n : tops) {
            if (n == current_scene_) current_scene_ = nullptr;
            if (n->parent()) n->parent()->remove_child(n);
        }
    }
    std::erase(physics_nodes_, nullptr);
    std::erase(process_nodes_, nullptr);
}

void SceneTree::finish_scene_change() {
    if (reload_requested_) {
        reload_requested_ = false;
        // The old scene is freed before the factory runs, so the two never exist side by side. The
        // flag was cleared first, so a reload requested during the rebuild waits for the next
        // step.
        set_current_scene(nullptr);
        set_current_scene(scene_factory_());
    } else if (pending_scene_) {
        set_current_scene(std::move(pending_scene_));
    }
}

}  // namespace engine
