#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "engine/core/Node.h"

namespace engine {

// The record a node shares with the handles made from it: it points at the
// node until the node's destructor clears it, and lives on while a handle
// holds it. Counted without atomics: nodes belong to the game thread.
struct NodeAnchor {
    Node* node = nullptr;
    std::uint32_t holders = 0;  // the node while it lives, plus every handle

    static void hold(NodeAnchor* a) {
        if (a) ++a->holders;
    }
    // Drops one holder; the last one frees the record.
    static void release(NodeAnchor* a);
};

// A reference to a node that may be freed while it is held: it resolves to
// the node while the node lives and to null from the moment its destructor
// runs (the deferred free at the end of a frame, a scene change or reload, a
// freed parent). Moving the node to another parent keeps it. Copying costs one
// increment and get() two loads, so a handle may be resolved every physics step.
//
// Keep a handle to any node held across frames that something else may free.
// A node's own children, found in ready() and freed only with the node, may
// stay raw pointers: they cannot outlive their finder.
template <class T>
class NodeHandle {
public:
    NodeHandle() = default;
    NodeHandle(std::nullptr_t) {}
    NodeHandle(T* node);  // implicit: a handle stands in for a pointer
    template <class U>
    requires std::convertible_to<U*, T*> NodeHandle(const NodeHandle<U>& other)
        : anchor_(other.anchor_) {
        NodeAnchor::hold(anchor_);
    }

    NodeHandle(const NodeHandle& other) : anchor_(other.anchor_) { NodeAnchor::hold(anchor_); }
    NodeHandle(NodeHandle&& other) noexcept : anchor_(std::exchange(other.anchor_, nullptr)) {}
    NodeHandle& operator=(NodeHandle other) noexcept {
        std::swap(anchor_, other.anchor_);
        return *this;
    }
    ~NodeHandle() { NodeAnchor::release(anchor_); }

    // The node, or nullptr once it was freed (or for an empty handle).
    T* get() const { return anchor_ ? static_cast<T*>(anchor_->node) : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

    // Drops the reference; the handle is empty afterwards.
    void reset() { *this = NodeHandle{}; }

    // Whether both were made from the same node. Unlike comparing pointers,
    // a node allocated where a freed one was is never taken for it.
    friend bool operator==(const NodeHandle& a, const NodeHandle& b) {
        return a.anchor_ == b.anchor_;
    }

private:
    template <class>
    friend class NodeHandle;

    NodeAnchor* anchor_ = nullptr;
};

template <class T>
NodeHandle<T>::NodeHandle(T* node) {
    if (!node) return;
    anchor_ = static_cast<Node*>(node)->anchor();
    NodeAnchor::hold(anchor_);
}

}  // namespace engine
