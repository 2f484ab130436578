#pragma once

namespace engine {

class NodeRegistry;

// Registers the physics node types (RigidBody, StaticBody, KinematicBody,
// CollisionShape, Area) under their scene-file names.
void register_physics_types(NodeRegistry& registry);

}  // namespace engine
