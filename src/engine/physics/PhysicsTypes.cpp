/*
 * Adds the physics node classes to the given registry, each under a string spelled like its class
 * name; PinJoint belongs to the set along with the bodies, the collision shape and the area.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/core/NodeRegistry.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/KinematicBody.h"
#include "engine/physics/PinJoint.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/StaticBody.h"

namespace engine {

void register_physics_types(NodeRegistry& registry) {
    registry.add<RigidBody>("RigidBody");
    registry.add<StaticBody>("StaticBody");
    registry.add<KinematicBody>("KinematicBody");
    registry.add<CollisionShape>("CollisionShape");
    registry.add<Area>("Area");
    registry.add<PinJoint>("PinJoint");
}

}  // namespace engine
