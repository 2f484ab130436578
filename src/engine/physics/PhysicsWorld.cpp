/*
 * Drives a Box2D world and keeps the engine's nodes in line with it. add_object() sorts nodes into
 * lists by kind, and step() walks these to feed poses and forces in, run the substeps and copy the
 * results back. Contact callbacks only queue events during the substeps; deliver_reports() later
 * turns them into signals and then applies the deferred changes. The lists hold raw pointers, so a
 * node must be removed before it dies; where hooks or handlers may run during a walk, removal
 * leaves a null that the loop skips.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cstring>

#include <box2d/b2_contact.h>
#include <box2d/b2_contact_manager.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include "engine/core/BitCast.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsCallbacks.h"
#include "engine/physics/PhysicsUnits.h"
#include "engine/physics/RigidBody.h"

namespace engine {

using namespace physics_units;

PhysicsWorld::PhysicsWorld()
    : world_(std::make_unique<b2World>(b2Vec2(0, 0))),
      callbacks_(std::make_unique<PhysicsCallbacks>(*this)) {
    // The default of 980 px/s^2 becomes 19.6 m/s^2 at 50 px/m.
    world_->SetGravity(to_b2(gravity_));
    world_->SetContactFilter(callbacks_.get());
    world_->SetContactListener(callbacks_.get());
    world_->SetDestructionListener(callbacks_.get());
    // Forces are applied once per step and cleared after its substeps.
    world_->SetAutoClearForces(false);
}

PhysicsWorld::~PhysicsWorld() {
    // Nodes still holding bodies outlive no world: drop the callbacks first so
    // that the world's teardown reports nothing.
    world_->SetContactListener(nullptr);
    // callbacks_ is declared after world_ and so destroyed before it; a pointer left here would
    // dangle while the b2World is torn down.
    world_->SetContactFilter(nullptr);
    world_->SetDestructionListener(nullptr);
}

b2Body* PhysicsWorld::ground_body() {
    // Made on first use and kept out of objects_, so neither body_count() nor transform_hash()
    // sees it.
    if (!ground_) {
        b2BodyDef def;
        def.type = b2_staticBody;
        ground_ = world_->CreateBody(&def);
    }
    return ground_;
}

void PhysicsWorld::set_gravity(Vec2 g) {
    gravity_ = g;
    world_->SetGravity(to_b2(g));
}

// The Box2D body must exist by now, since its type picks the lists. The type is read only here: a
// body frozen later stays in moving_ and dynamic_. Static bodies go into objects_ alone. The
// serial returned grows with each call and later breaks ties between gravity areas.
std::uint64_t PhysicsWorld::add_object(CollisionObject* object) {
    objects_.push_back(object);
    if (object->is_area()) {
        areas_.push_back(static_cast<Area*>(object));
    } else if (object->b2body()->GetType() != b2_staticBody) {
        moving_.push_back(static_cast<PhysicsBody*>(object));
        if (object->b2body()->GetType() == b2_dynamicBody)
            if (auto* rb = dynamic_cast<RigidBody*>(object)) dynamic_.push_back(rb);
    }
    return next_serial_++;
}

void PhysicsWorld::remove_object(CollisionObject* object) {
    std::erase(objects_, object);
    auto* as_area = object->is_area() ? static_cast<Area*>(object) : nullptr;
    auto* as_body = object->is_area() ? nullptr : static_cast<PhysicsBody*>(object);
    if (as_area) {
        std::erase(areas_, as_area);
        std::erase(gravity_areas_, as_area);
    } else {
        std::erase(moving_, as_body);
        std::erase_if(dynamic_, [object](const RigidBody* r) {
            return static_cast<const CollisionObject*>(r) == object;
        });
        // Nulled, not erased, because step() may be walking this list. With [A, B, C] and B
        // removed at index 1, erasing would shift C into slot 1 and the loop would skip it.
        std::replace(pre_step_.begin(), pre_step_.end(), as_body,
                     static_cast<PhysicsBody*>(nullptr));
        for (RigidBody*& r : forced_)
            if (static_cast<CollisionObject*>(r) == object) r = nullptr;
        for (Area* a : areas_) a->forget_body(as_body);
    }
    // One of as_area and as_body is null here. It can match only events already cleared, as they
    // are queued with both pointers set.
    for (auto& e : events_)
        if (e.area == as_area || e.body == as_body) e.area = nullptr;
    for (auto& r : reports_)
        if (r.area == as_area || r.body == as_body) r.area = nullptr;
    if (as_body)
        std::replace(wake_.begin(), wake_.end(), as_body, static_cast<PhysicsBody*>(nullptr));
    for (auto& d : deferred_)
        if (d.object == object) d.object = nullptr;
    std::replace(animated_.begin(), animated_.end(), object,
                 static_cast<CollisionObject*>(nullptr));
}

void PhysicsWorld::set_pre_step(PhysicsBody* body, bool on) {
    // No duplicate check: the caller must not switch on a body that is already listed. A body
    // added while step() walks the list is still reached in that step.
    if (on)
        pre_step_.push_back(body);
    else
        std::replace(pre_step_.begin(), pre_step_.end(), body, static_cast<PhysicsBody*>(nullptr));
}

void PhysicsWorld::set_constant_force(RigidBody* body, bool on) {
    if (on)
        forced_.push_back(body);
    else
        std::replace(forced_.begin(), forced_.end(), body, static_cast<RigidBody*>(nullptr));
}

void PhysicsWorld::set_animated(CollisionObject* object, bool on) {
    if (on)
        animated_.push_back(object);
    else
        std::replace(animated_.begin(), animated_.end(), object,
                     static_cast<CollisionObject*>(nullptr));
}

void PhysicsWorld::set_gravity_area(Area* area, bool on) {
    // Erasing first keeps an area from being listed twice when it is switched on again.
    std::erase(gravity_areas_, area);
    if (on) gravity_areas_.push_back(area);
}

void PhysicsWorld::defer(CollisionObject* object, Deferred what) {
    // Repeated requests of one kind for the same object collapse into a single entry.
    for (const auto& d : deferred_)
        if (d.object == object && d.what == what) return;
    deferred_.push_back({object, what});
}

void PhysicsWorld::queue_sensor_event(Area* area, PhysicsBody* body, int delta) {
    events_.push_back({area, body, delta});
}

void PhysicsWorld::forget_touches(const PhysicsBody* body) {
    for (Area* a : areas_) a->forget_touches(body);
}

void PhysicsWorld::thaw_all() {
    for (std::size_t i = 0; i < dynamic_.size(); ++i) dynamic_[i]->thaw();
}

void PhysicsWorld::step(double dt) {
    // Raised first, because the remembered poses and the gravity claims are stamped with this
    // step's number.
    ++steps_;
    // The poses the drawing starts from until the next step.
    for (PhysicsBody* body : moving_) body->remember_pose(steps_);
    // Before the solver: animated poses, the bodies' own hooks, then the forces
    // of this step.
    for (std::size_t i = 0; i < animated_.size(); ++i)
        if (CollisionObject* o = animated_[i]) o->follow_node(dt);
    std::erase(animated_, nullptr);
    // Indexed, with the size read anew each time: a hook may append to the list and reallocate it,
    // which would break iterators.
    for (std::size_t i = 0; i < pre_step_.size(); ++i)
        if (PhysicsBody* b = pre_step_[i]) b->run_pre_step(dt);
    std::erase(pre_step_, nullptr);
    for (std::size_t i = 0; i < forced_.size(); ++i) {
        RigidBody* r = forced_[i];
        if (!r) continue;
        b2Body* b = r->b2body();
        const Vec2 f = r->applied_force();
        // The false leaves a sleeping body asleep, and Box2D then drops the force. Force scales by
        // length once and torque twice: 50 px units of force become 1, but it takes 2,500 of
        // torque to make 1.
        b->ApplyForceToCenter(b2Vec2(f.x * kMetresPerPixel, f.y * kMetresPerPixel), false);
        b->ApplyTorque(inertia_to_b2(r->applied_torque()), false);
    }
    std::erase(forced_, nullptr);
    // Runs after the hooks, so that area gravity and the fast-body check see the positions and
    // velocities set there.
    if (!gravity_areas_.empty()) apply_area_gravity();
    mark_fast_bodies();

    // The Box2D substeps.
    const float h = static_cast<float>(dt) / static_cast<float>(substeps_);
    // With four substeps a step of 1/60 s runs as four of 1/240 s, and the forces gathered above
    // act in each.
    for (int i = 0; i < substeps_; ++i) world_->Step(h, velocity_iterations_, position_iterations_);
    world_->ClearForces();

    // Node transforms of the bodies that moved.
    const Node2D* last_parent = nullptr;
    // Bodies next to each other in the list often share a parent, so its transform is tested only
    // when the parent changes. The starting values fit a body without a parent.
    bool last_identity = true;
    for (PhysicsBody* body : moving_) {
        b2Body* b = body->b2body();
        if (!b->IsAwake() || body->animated()) continue;
        Node2D* parent = body->cached_parent_2d();
        if (parent != last_parent) {
            last_parent = parent;
            last_identity =
                !parent || (parent->global_position() == Vec2{} && parent->global_rotation() == 0 &&
                            parent->global_scale() == Vec2{1, 1});
        }
        if (last_identity) {
            const b2Transform& xf = b->GetTransform();
            // Under an identity parent, local and global pose are equal. The qualified calls go
            // straight to Node2D's setters, past any override that would treat this as a pose set
            // by hand.
            body->Node2D::set_position(from_b2(xf.p));
            body->Node2D::set_rotation(b->GetAngle());
        } else {
            body->sync_from_body();
        }
    }

    // Area reports, then the mass and layer changes their handlers made.
    deliver_reports();
}

void PhysicsWorld::mark_fast_bodies() {
    // A pair closes faster than the limit only if one of the two moves faster
    // than half of it; that one looks at its neighbours (its contact list
    // holds every body it can reach in this step: Box2D's proxies reach ahead
    // of a moving body).
    const float limit = to_b2(bullet_speed_);
    // Half the limit, squared, to compare without a root: 540 px/s is 10.8 m/s, half is 5.4, and
    // 0.25 * 10.8^2 = 29.16.
    const float half_sq = 0.25f * limit * limit;
    // Pairs of bodies made or moved since the last step are only found at
    // the start of Box2D's step: find them now (what Step would do first;
    // the world itself is not const, only the accessor is).
    if (limit > 0) const_cast<b2ContactManager&>(world_->GetContactManager()).FindNewContacts();
    for (RigidBody* r : dynamic_) {
        b2Body* b = r->b2body();
        if (!b->IsAwake()) continue;
        // Starts from the body's own setting in each step, so a sweep granted for one fast
        // approach ends once the pair no longer qualifies.
        bool sweep = r->bullet();
        const b2Vec2 v = b->GetLinearVelocity();
        if (!sweep && limit > 0 && v.LengthSquared() > half_sq) {
            const b2Vec2 p = b->GetWorldCenter();
            for (b2ContactEdge* e = b->GetContactList(); e && !sweep; e = e->next) {
                const b2Body* o = e->other;
                if (o->GetType() != b2_dynamicBody || e->contact->GetFixtureA()->IsSensor() ||
                    e->contact->GetFixtureB()->IsSensor())
                    continue;
                b2Vec2 d = o->GetWorldCenter() - p;
                const float len = d.Normalize();
                // Relative speed along the line between the centres; negative when the two move
                // apart. A body at 400 px/s meeting one at 200 px/s head-on closes at 600, above a
                // limit of 540, and is swept. The slower one is under 270 and never gets this far.
                // Coinciding centres give no direction, hence the test of len.
                const float closing = b2Dot(v - o->GetLinearVelocity(), d);
                sweep = len > 0 && closing > limit;
            }
        }
        if (b->IsBullet() != sweep) b->SetBullet(sweep);
    }
}

void PhysicsWorld::apply_area_gravity() {
    // Highest priority first; ties keep the order the areas were made in.
    std::vector<Area*> order = gravity_areas_;
    std::stable_sort(order.begin(), order.end(), [](const Area* a, const Area* b) {
        if (a->gravity_priority() != b->gravity_priority())
            return a->gravity_priority() > b->gravity_priority();
        return a->serial() < b->serial();
    });
    const b2Vec2 world_g = to_b2(gravity_);
    for (Area* area : order) {
        const b2Vec2 g = to_b2(area->gravity());
        for (const auto& [body, count] : area->touches()) {
            if (count <= 0 || body->b2body()->GetType() != b2_dynamicBody) continue;
            // The unchecked cast relies on every dynamic body being a RigidBody.
            auto* rb = static_cast<RigidBody*>(body);
            // The first area in the order that holds the body's centre claims it for this step;
            // later ones pass it by. Merely touching an area claims nothing, so one of lower
            // priority can still take the body.
            if (rb->gravity_claim_step == steps_) continue;
            b2Body* b = rb->b2body();
            if (!area->contains_point(from_b2(b->GetWorldCenter()))) continue;
            rb->gravity_claim_step = steps_;
            // Box2D adds world gravity itself; add the difference.
            const float k = b->GetMass() * b->GetGravityScale();
            // An area of 490 px/s^2 downwards in a world of 980 adds 9.8 - 19.6 = -9.8 m/s^2,
            // which leaves 9.8. The gravity scale is included because Box2D applies it to world
            // gravity too.
            b->ApplyForceToCenter(k * (g - world_g), false);
        }
    }
}

void PhysicsWorld::deliver_reports() {
    delivering_ = true;
    auto events = std::move(events_);
    events_.clear();
    // All touches are handed over before any report is collected, so a contact that begins and
    // ends within one step has delivered both its +1 and its -1 by then.
    for (const auto& e : events)
        if (e.area) e.area->add_touch(e.body, e.delta);
    reports_.clear();
    wake_.clear();
    for (Area* a : areas_) a->collect_reports(reports_, wake_);
    // Handlers may free nodes (entries are then cleared) or queue more events.
    for (std::size_t i = 0; i < reports_.size(); ++i) {
        // Copied, since a handler that frees a node nulls the stored entry during the emit.
        // Monitoring is asked again because an earlier handler may have switched it off.
        const Area::Report r = reports_[i];
        if (!r.area || !r.area->monitoring()) continue;
        if (r.entered)
            r.area->body_entered.emit(r.body);
        else
            r.area->body_exited.emit(r.body);
    }
    reports_.clear();
    for (PhysicsBody* b : wake_)
        if (b && b->b2body()) b->b2body()->SetAwake(true);
    wake_.clear();
    // Lowered before the deferred changes run, so that code asking delivering_reports() sees the
    // delivery as over.
    delivering_ = false;
    // Taken out of the member first: a change deferred while the loop below runs goes into the
    // emptied list and waits for the next step.
    auto deferred = std::move(deferred_);
    deferred_.clear();
    for (const auto& d : deferred) {
        if (!d.object) continue;
        if (d.what == Deferred::Mass && !d.object->is_area()) {
            if (auto* rb = dynamic_cast<RigidBody*>(d.object)) rb->apply_mass();
        } else if (d.what == Deferred::Filter) {
            d.object->apply_filter();
        }
    }
}

// Folds six floats per object into the hash, lowest byte first, by xor and multiply. Shifts pick
// the bytes, so the machine's byte order does not matter. It walks objects_, so areas and static
// bodies count too, and the result depends on their order. Values are compared by bits: 0.0 and
// -0.0 hash differently.
std::uint64_t PhysicsWorld::transform_hash() const {
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](float v) {
        const auto bits = engine::bit_cast<std::uint32_t>(v);
        for (int i = 0; i < 4; ++i) {
            h ^= (bits >> (8 * i)) & 0xFFu;
            h *= 1099511628211ull;
        }
    };
    for (const CollisionObject* o : objects_) {
        const b2Body* b = o->b2body();
        const b2Vec2 p = b->GetPosition();
        const b2Vec2 v = b->GetLinearVelocity();
        mix(p.x);
        mix(p.y);
        mix(b->GetAngle());
        mix(v.x);
        mix(v.y);
        mix(b->GetAngularVelocity());
    }
    return h;
}

}  // namespace engine
