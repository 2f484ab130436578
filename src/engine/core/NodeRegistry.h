#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Node.h"

namespace engine {

// Maps the type and behaviour names used in scene files to the C++ classes
// that build them. Each resource store holds one; whoever starts the game
// registers the engine node types and the game's behaviours in it
// (explicitly: static registration would be lost in static libraries).
class NodeRegistry {
public:
    using Factory = std::function<std::unique_ptr<Node>()>;

    void add(std::string name, Factory factory);
    template <class T>
    void add(std::string name) {
        add(std::move(name), [] { return std::make_unique<T>(); });
    }
    bool contains(std::string_view name) const;
    // A new node of the named class, or nullptr when the name is unknown.
    std::unique_ptr<Node> create(std::string_view name) const;

private:
    std::map<std::string, Factory, std::less<>> factories_;
};

// Registers every engine node type (Node, Node2D and the rest). Idempotent.
void register_engine_types(NodeRegistry& registry);

}  // namespace engine
