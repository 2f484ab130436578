#pragma once

#include <exception>

#include "engine/core/Coroutine.h"
#include "engine/time/Scheduler.h"

namespace engine {

// A fire-and-forget coroutine for timed sequences:
//
//   engine::Task App::spawn_marbles() {
//       for (...) { add_marble(...); co_await engine::wait(this, 0.25); }
//   }
//
// It starts at once and runs until its first wait; the scheduler owns the
// suspended frame and destroys it if the owner node leaves the tree first.
struct Task {
    struct promise_type {
        Task get_return_object() noexcept { return {}; }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { std::terminate(); }
    };
};

// Awaitable: suspends the coroutine for `seconds` of its owner's clock.
struct Wait {
    Scheduler* scheduler;
    Node* owner;
    double seconds;
    bool await_ready() const noexcept { return scheduler == nullptr; }
    void await_suspend(std::coroutine_handle<> h) const {
        scheduler->resume_after(owner, seconds, h);
    }
    void await_resume() const noexcept {}
};

// Waits `seconds` on the scheduler of owner's tree (0: until the next step).
// Outside a tree it does not wait.
Wait wait(Node* owner, double seconds);
// Waits until the next step.
inline Wait next_frame(Node* owner) { return wait(owner, 0); }

}  // namespace engine
