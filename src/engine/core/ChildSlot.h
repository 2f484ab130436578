#pragma once

#include <cstddef>

#include "engine/core/Node.h"

namespace engine {

// A member of a node class that names children of its node, checks them and
// holds them: it registers itself with the node when made, and the node binds
// it (and reports each declared child missing or of another class) just
// before its ready(). Child, Descendant and Children are the forms a class uses.
class ChildSlot {
public:
    ChildSlot(const ChildSlot&) = delete;
    ChildSlot& operator=(const ChildSlot&) = delete;

    // What this member declares, in order; the node's report names these.
    const ChildDeclarations& declarations() const { return declared_; }

protected:
    // `owner` is the node the paths start at (the class's own `this`).
    ChildSlot(Node* owner, ChildDeclarations declared);
    ~ChildSlot() = default;

    // Takes the node found for declarations()[index]: one of the declared
    // class, or nullptr when the scene lacked it or had another class there.
    virtual void bind(std::size_t index, Node* found) = 0;

private:
    friend class Node;
    ChildDeclarations declared_;
};

}  // namespace engine
