#pragma once

#include <cstddef>
#include <string>
#include <utility>

#include "engine/core/Child.h"
#include "engine/core/ChildSlot.h"

namespace engine {

// Why a scene may leave a declared child out (see Child).
struct LeftOutBecause {
    std::string reason;
};

// One declared child of the node, written once as a member:
//
//   engine::Child<engine::Button> b_next_lap_{this, "LapOptions/B_NextLap"};
//   engine::Child<Track> track_{this, "Track", engine::LeftOutBecause{"the menus run without
//   one"}};
//
// The node checks it just before its ready() and binds it then; until then,
// and when the scene lacked it or had another class at its path, it holds
// nullptr. It reads like the pointer it holds. T must be complete where the
// owner's constructor is defined.
template <class T>
class Child : public ChildSlot {
public:
    // A required child at `path` from the node.
    Child(Node* owner, std::string path)
        : ChildSlot(owner, {Node::child<T>(std::move(path))}, &Child::bind_found) {}
    // A child a scene may leave out on purpose; when present it must be a T.
    Child(Node* owner, std::string path, LeftOutBecause because)
        : ChildSlot(owner, {Node::optional_child<T>(std::move(path), std::move(because.reason))},
                    &Child::bind_found) {}

    T* get() const { return node_; }
    T* operator->() const { return node_; }
    T& operator*() const { return *node_; }
    operator T*() const { return node_; }  // NOLINT: reads as the pointer it holds
    explicit operator bool() const { return node_ != nullptr; }

    // Lets go of the child (the node freed it on purpose); it stays declared.
    Child& operator=(std::nullptr_t) {
        node_ = nullptr;
        return *this;
    }

    const std::string& path() const { return declarations().front().path; }

protected:
    Child(Node* owner, ChildDeclaration declared)
        : ChildSlot(owner, {std::move(declared)}, &Child::bind_found) {}

private:
    static void bind_found(ChildSlot& slot, std::size_t, Node* found) {
        static_cast<Child&>(slot).node_ = dynamic_cast<T*>(found);
    }
    T* node_ = nullptr;
};

// A declared descendant: the first node named `name` anywhere below the node
// (depth first) that is a T.
template <class T>
class Descendant : public Child<T> {
public:
    Descendant(Node* owner, std::string name)
        : Child<T>(owner, Node::descendant<T>(std::move(name))) {}
    using Child<T>::operator=;
};

}  // namespace engine
