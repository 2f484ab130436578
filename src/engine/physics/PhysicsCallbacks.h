#pragma once

#include <box2d/b2_fixture.h>
#include <box2d/b2_world_callbacks.h>

namespace engine {

class PhysicsWorld;

// Box2D's hooks into the engine: the either-way collision filter (two
// fixtures interact when layer(a) & mask(b) or layer(b) & mask(a) is
// non-zero) and the sensor contact listener, which only queues events; they
// are turned into area reports after the step. It also hears of joints that
// Box2D destroys together with one of their bodies.
class PhysicsCallbacks : public b2ContactFilter,
                         public b2ContactListener,
                         public b2DestructionListener {
public:
    explicit PhysicsCallbacks(PhysicsWorld& world) : world_(world) {}

    static bool either_way(const b2Filter& a, const b2Filter& b) {
        return (a.categoryBits & b.maskBits) != 0 || (b.categoryBits & a.maskBits) != 0;
    }

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture* /*fixture*/) override {}

private:
    void sensor_event(b2Contact* contact, int delta);
    PhysicsWorld& world_;
};

}  // namespace engine
