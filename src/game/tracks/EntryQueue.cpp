/*
 * Spaces out the marbles entering a course: arrive queues a body, and both arrive and step let in
 * the front one once enough steps have passed.
 */
#include "game/tracks/EntryQueue.h"

#include "engine/physics/PhysicsBody.h"

namespace game {

void EntryQueue::arrive(engine::PhysicsBody* body) {
    if (!body) return;
    for (const auto& w : waiting_)
        if (w.get() == body) return;
    waiting_.push_back(body);
    if (since_ >= steps_apart_) let_in_next();
}

void EntryQueue::step() {
    if (++since_ >= steps_apart_) let_in_next();
}

void EntryQueue::let_in_next() {
    while (!waiting_.empty()) {
        engine::PhysicsBody* body = waiting_.front().get();
        waiting_.pop_front();
        // Bodies gone while waiting are dropped without using up the turn.
        if (!body || body->is_queued_for_deletion()) continue;
        let_in_(*body);
        since_ = 0;
        return;
    }
}

}  // namespace game
