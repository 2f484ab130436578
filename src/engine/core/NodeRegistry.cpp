/*
 * Maps type names to factories, so that a node can be made from its name alone;
 * register_engine_types fills a registry with the engine's own classes.
 */
#include "engine/core/NodeRegistry.h"

#include "engine/core/Node2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/time/TimeTypes.h"
#include "engine/ui/UiTypes.h"

namespace engine {

void NodeRegistry::add(std::string name, Factory factory) {
    // A name added again replaces its earlier factory, so the last registration wins.
    factories_[std::move(name)] = std::move(factory);
}

bool NodeRegistry::contains(std::string_view name) const {
    return factories_.find(name) != factories_.end();
}

std::unique_ptr<Node> NodeRegistry::create(std::string_view name) const {
    auto it = factories_.find(name);
    // An unknown name gives null, which callers must check.
    return it == factories_.end() ? nullptr : it->second();
}

void register_engine_types(NodeRegistry& registry) {
    registry.add<Node>("Node");
    registry.add<Node2D>("Node2D");
    register_physics_types(registry);
    register_render_types(registry);
    register_time_types(registry);
    register_ui_types(registry);
}

}  // namespace engine
