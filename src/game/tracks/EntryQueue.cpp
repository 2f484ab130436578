#include "game/tracks/EntryQueue.h"

#include "engine/physics/PhysicsBody.h"

namespace game {

void EntryQueue::arrive(engine::PhysicsBody* body, const LetIn& let_in) {
    if (!body) return;
    for (const auto& w : waiting_)
        if (w.get() == body) return;
    waiting_.push_back(body);
    if (since_ >= steps_apart_) let_in_next(let_in);
}

void EntryQueue::step(const LetIn& let_in) {
    if (++since_ >= steps_apart_) let_in_next(let_in);
}

void EntryQueue::let_in_next(const LetIn& let_in) {
    while (!waiting_.empty()) {
        engine::PhysicsBody* body = waiting_.front().get();
        waiting_.pop_front();
        if (!body || body->is_queued_for_deletion()) continue;
        let_in(*body);
        since_ = 0;
        return;
    }
}

}  // namespace game
