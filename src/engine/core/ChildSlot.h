#pragma once

#include <cstddef>

#include "engine/core/Node.h"

namespace engine {

// A member of a node class that names children of its node, checks them and
// holds them: it registers itself with the node when made, and the node binds
// it (and reports each declared child missing or of another class) just
// before its ready(). Child, Descendant and Children are the forms a class uses.
//
// Nothing here is virtual, so that only the owner's constructor needs the
// declared classes complete: a header may hold Child<T> with T declared ahead
// as long as the owner's constructor is defined where T is known.
class ChildSlot {
public:
    ChildSlot(const ChildSlot&) = delete;
    ChildSlot& operator=(const ChildSlot&) = delete;

    // What this member declares, in order; the node's report names these.
    const ChildDeclarations& declarations() const { return declared_; }

protected:
    // Takes the node found for declarations()[index]: one of the declared
    // class, or nullptr when the scene lacked it or had another class there.
    using Binder = void (*)(ChildSlot& slot, std::size_t index, Node* found);

    // `owner` is the node the paths start at (the class's own `this`).
    ChildSlot(Node* owner, ChildDeclarations declared, Binder bind);
    ~ChildSlot() = default;

private:
    friend class Node;
    ChildDeclarations declared_;
    Binder bind_;
};

}  // namespace engine
