#pragma once

namespace engine {

// The physics world of a scene tree, over Box2D. World units are pixels,
// y down; gravity 980 px/s^2; stepped at 60 Hz by the tree.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    void step(double dt);
};

}  // namespace engine
