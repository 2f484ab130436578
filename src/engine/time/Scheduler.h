#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Coroutine.h"

namespace engine {

class Node;

// One-shot waits, repeating timers and "next frame" continuations on the
// tree's simulated clock. Every entry has an owner node: it runs only while the
// owner is in the tree, follows the owner's pause mode, and is dropped when the
// owner leaves the tree (so reloading a scene drops every wait of the scene).
class Scheduler {
public:
    using Id = std::uint64_t;

    // Runs fn once, `seconds` of simulated time from now (0 runs it next step).
    Id after(Node* owner, double seconds, std::function<void()> fn);
    // Runs fn every `period` seconds until cancelled.
    Id every(Node* owner, double period, std::function<void()> fn);
    // Runs fn at the next step.
    Id next_frame(Node* owner, std::function<void()> fn);
    // A pending coroutine continuation; destroyed, not resumed, when dropped.
    Id resume_after(Node* owner, double seconds, std::coroutine_handle<> handle);

    void cancel(Id id);
    void cancel_owner(const Node* owner);
    // Drops every entry (destroying pending coroutines).
    void clear();
    bool pending(Id id) const;
    std::size_t size() const;

    // Advances both clocks by dt (the world clock only when not paused) and
    // runs what became due, in due order (ties in registration order).
    void advance(double dt, bool paused);
    double world_time() const { return world_time_; }
    double unpaused_time() const { return always_time_; }

    ~Scheduler();

private:
    struct Entry {
        Id id = 0;
        Node* owner = nullptr;
        double due = 0;
        double period = 0;  // > 0 repeats
        bool always = false;
        std::function<void()> fn;
        std::coroutine_handle<> handle;
    };
    Id add(Entry entry, double seconds);
    void drop_if(const std::function<bool(const Entry&)>& match);
    double clock(bool always) const { return always ? always_time_ : world_time_; }

    std::vector<Entry> entries_;
    Id next_id_ = 1;
    double world_time_ = 0;
    double always_time_ = 0;
};

}  // namespace engine
