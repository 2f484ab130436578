#pragma once

#include <deque>
#include <functional>
#include <utility>

#include "engine/core/NodeHandle.h"

namespace engine {
class PhysicsBody;
}  // namespace engine

namespace game {

// The entry of a course with light gravity, where a big field arrives faster
// than a marble put on an entry point falls clear of it: marbles landed on
// one another there and burst apart hard enough to throw one over a wall.
// Arrivals wait at the top of the exit channel (still under its reversed
// gravity, pressed against its cap) and are let in one at a time, first come
// first in, at most one every `steps_apart` physics steps; a marble that is
// reported again while it waits keeps its place.
class EntryQueue {
public:
    // What letting a marble in does: the track's own entry.
    using LetIn = std::function<void(engine::PhysicsBody&)>;

    EntryQueue(int steps_apart, LetIn let_in)
        : steps_apart_(steps_apart), since_(steps_apart), let_in_(std::move(let_in)) {}

    // A marble reached the entry: let in at once when due, else it waits.
    void arrive(engine::PhysicsBody* body);
    // Once every physics step: lets the next waiting marble in when due.
    void step();
    std::size_t waiting() const { return waiting_.size(); }

private:
    void let_in_next();

    int steps_apart_;
    int since_;  // steps since a marble was last let in
    LetIn let_in_;
    std::deque<engine::NodeHandle<engine::PhysicsBody>> waiting_;
};

}  // namespace game
