#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Node.h"
#include "engine/math/Random.h"
#include "engine/time/Scheduler.h"

namespace engine {

class PhysicsWorld;
class Resources;
class Services;

// Owns the node tree, the simulated clock, the physics world and the global
// random source, and advances them in fixed steps of 1/60 s. One step:
//   1. physics_process() of every registered node that can process,
//   2. the physics world's step (unless paused) and its queued reports,
//   3. due scheduler entries,
//   4. process() of every registered node that can process,
//   5. deferred removals and a pending scene change.
// The same seed and the same inputs give the same run, step for step.
class SceneTree {
public:
    static constexpr int kStepsPerSecond = 60;
    static constexpr double kStepSeconds = 1.0 / kStepsPerSecond;

    // A tree with services of its own (all null backends).
    SceneTree();
    // A tree over the front end's services, which must outlive it.
    explicit SceneTree(Services& services);
    ~SceneTree();
    SceneTree(const SceneTree&) = delete;
    SceneTree& operator=(const SceneTree&) = delete;

    // The permanent top node ("root"): global nodes first, then the scene.
    Node& root() { return *root_; }
    Node* current_scene() const { return current_scene_; }

    // Makes `scene` the current scene at once, freeing the previous one.
    Node* set_current_scene(std::unique_ptr<Node> scene);
    // Replaces the current scene at the end of this step.
    void change_scene(std::unique_ptr<Node> scene);
    // How to build the current scene again; reload_current_scene() uses it
    // at the end of the step (every node and pending wait of the old scene goes).
    void set_scene_factory(std::function<std::unique_ptr<Node>()> factory);
    void reload_current_scene();
    // A node that survives scene changes, kept before the scene under root.
    Node* add_global(std::unique_ptr<Node> node);

    // Advances one fixed step.
    void step();
    // Advances n fixed steps.
    void run_steps(std::int64_t n);
    std::uint64_t steps() const { return steps_; }

    bool paused() const { return paused_; }
    void set_paused(bool paused) { paused_ = paused; }

    Scheduler& scheduler() { return scheduler_; }
    PhysicsWorld& physics() { return *physics_; }
    // The platform services and start-up choices of the game in this tree.
    Services& services() const { return *services_; }
    // The services' resource store (packaged files and node classes).
    Resources& resources() const;
    // The global random source (the game keeps its own generator too).
    Random& random() { return random_; }

    // Used by Node.
    enum class Hook { PhysicsProcess, Process };
    void queue_delete(Node* node);
    void set_registered(Node* node, Hook hook, bool on);
    void forget(Node* node);

private:
    SceneTree(std::unique_ptr<Services> own_services, Services* services);
    void run_hook(Hook hook);
    void flush_deletions();
    void finish_scene_change();

    std::unique_ptr<Services> own_services_;
    Services* services_;
    std::unique_ptr<PhysicsWorld> physics_;
    Scheduler scheduler_;
    Random random_;
    std::unique_ptr<Node> root_;
    Node* current_scene_ = nullptr;
    std::unique_ptr<Node> pending_scene_;
    bool reload_requested_ = false;
    std::function<std::unique_ptr<Node>()> scene_factory_;
    std::vector<Node*> deletions_;
    std::vector<Node*> physics_nodes_;
    std::vector<Node*> process_nodes_;
    std::uint64_t steps_ = 0;
    bool paused_ = false;
};

}  // namespace engine
