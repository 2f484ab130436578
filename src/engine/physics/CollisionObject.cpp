/*
 * Ties a scene node to one Box2D body for as long as the node is in the tree. Entering creates the
 * body and registers the object with the world; shapes then attach themselves and build their
 * fixtures on it. Poses set on the node are pushed into the body, and sync_from_body carries the
 * simulated pose back. Layer, mask, shapes and the animated request live in the node, so they can
 * be set before a body exists and take effect once it does.
 */
#include "engine/physics/CollisionObject.h"

#include <algorithm>

#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>
#include <nlohmann/json.hpp>

#include "engine/core/SceneTree.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/PhysicsUnits.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/time/PathFollower.h"

namespace engine {

using namespace physics_units;

CollisionObject::~CollisionObject() {
    // Destroyed while still in a tree (its own exit hook cannot run any more):
    // let go of the shapes and the Box2D body here.
    if (body_) {
        // Fixtures go first because destroy_fixtures reaches the body through the shape's owner.
        // orphan() then clears that owner, so a shape that outlives this object does not call
        // detach_shape on it.
        for (CollisionShape* s : shapes_) {
            s->destroy_fixtures();
            s->orphan();
        }
        shapes_.clear();
        world_->remove_object(this);
        world_->b2world().DestroyBody(body_);
        body_ = nullptr;
    }
}

void CollisionObject::set_collision_layer(std::uint32_t bits) {
    layer_ = bits & 0xFFFFu;
    // The getter shows the new bits at once; only handing them to the fixtures waits while reports
    // are being delivered.
    if (world_ && world_->delivering_reports())
        world_->defer(this, PhysicsWorld::Deferred::Filter);
    else
        apply_filter();
}

void CollisionObject::set_collision_mask(std::uint32_t bits) {
    mask_ = bits & 0xFFFFu;
    if (world_ && world_->delivering_reports())
        world_->defer(this, PhysicsWorld::Deferred::Filter);
    else
        apply_filter();
}

void CollisionObject::set_collision_layer_bit(int bit, bool on) {
    // With layer 1, switching bit 2 on gives 1 | 4 = 5. Bits from 16 up are cut off by the setter.
    set_collision_layer(on ? layer_ | (1u << bit) : layer_ & ~(1u << bit));
}

void CollisionObject::set_collision_mask_bit(int bit, bool on) {
    set_collision_mask(on ? mask_ | (1u << bit) : mask_ & ~(1u << bit));
}

void CollisionObject::apply_filter() {
    if (!body_) return;
    b2Filter filter;
    filter.categoryBits = static_cast<uint16>(layer_);
    filter.maskBits = static_cast<uint16>(mask_);
    filter.groupIndex = 0;
    bool changed = false;
    for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext()) {
        const b2Filter& old = f->GetFilterData();
        // SetFilterData makes Box2D refilter, so fixtures that already hold these bits are
        // skipped; if none differed, neither the wake nor the hook below runs.
        if (old.categoryBits == filter.categoryBits && old.maskBits == filter.maskBits) continue;
        f->SetFilterData(filter);  // refilters the fixture's contacts
        changed = true;
    }
    if (!changed) return;
    // Box2D does not update contacts while both bodies sleep, so a resting body must wake for the
    // new bits to take effect.
    if (body_->GetType() != b2_staticBody) body_->SetAwake(true);
    filter_changed();
}

void CollisionObject::set_position(Vec2 p) {
    Node2D::set_position(p);
    // An animation moves its object smoothly: that is drawn between steps.
    if (!animated_) forget_motion();
    push_transform();
}

void CollisionObject::set_rotation(float radians) {
    Node2D::set_rotation(radians);
    if (!animated_) forget_motion();
    push_transform();
}

Vec2 CollisionObject::drawn_position(float alpha) const {
    // Blending applies only while the remembered pose belongs to the world's current step; an
    // older one is ignored. From (0,0) to (10,0), alpha 0.25 draws (2.5,0).
    if (!world_ || from_step_ != world_->step_count() || alpha >= 1) return position();
    return from_position_ + (position() - from_position_) * alpha;
}

float CollisionObject::drawn_rotation(float alpha) const {
    if (!world_ || from_step_ != world_->step_count() || alpha >= 1) return rotation();
    return from_rotation_ + (rotation() - from_rotation_) * alpha;
}

void CollisionObject::set_scale(Vec2 s) {
    Node2D::set_scale(s);
    if (!body_) return;
    for (CollisionShape* shape : shapes_) {
        shape->destroy_fixtures();
        shape->build_fixtures();
    }
    shapes_changed();
}

void CollisionObject::set_animated(bool on) {
    animated_requested_ = on;
    update_animated();
}

// The request or a PathFollower at any height above turns it on, and can_follow_node has the last
// word. Ancestors are looked at only when this runs: on entering the tree and on set_animated.
void CollisionObject::update_animated() {
    bool on = animated_requested_;
    for (Node* n = parent(); n && !on; n = n->parent())
        on = dynamic_cast<PathFollower*>(n) != nullptr;
    on = on && can_follow_node();
    if (on == animated_) return;
    animated_ = on;
    if (world_) world_->set_animated(this, on);
}

void CollisionObject::push_transform() {
    // An animated kinematic body is brought to its pose by velocity.
    if (!body_ || (animated_ && !is_area())) return;
    // The hook runs before SetTransform, so an override still finds the body at its old pose.
    pose_set_by_hand();
    body_->SetTransform(to_b2(global_position()), global_rotation());
}

void CollisionObject::sync_from_body() {
    const b2Transform& xf = body_->GetTransform();
    const Vec2 world_pos = from_b2(xf.p);
    const float world_rot = body_->GetAngle();
    if (!parent2d_) {
        // Node2D's setters are named explicitly: the overrides here would reset the drawing's
        // start pose and push the transform straight back into the body.
        Node2D::set_position(world_pos);
        Node2D::set_rotation(world_rot);
        return;
    }
    Node2D::set_position(parent2d_->to_local(world_pos));
    Node2D::set_rotation(world_rot - parent2d_->global_rotation());
}

void CollisionObject::attach_shape(CollisionShape* shape) {
    if (std::find(shapes_.begin(), shapes_.end(), shape) == shapes_.end()) shapes_.push_back(shape);
    if (!body_) return;
    shape->build_fixtures();
    shapes_changed();
}

void CollisionObject::detach_shape(CollisionShape* shape) {
    std::erase(shapes_, shape);
    if (!body_) return;
    shape->destroy_fixtures();
    if (!leaving_) shapes_changed();
}

void CollisionObject::enter_tree() {
    Node2D::enter_tree();
    parent2d_ = parent_2d();
    world_ = &tree()->physics();
    b2BodyDef def;
    def.type = body_type();
    def.position = to_b2(global_position());
    def.angle = global_rotation();
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body_ = world_->b2world().CreateBody(&def);
    serial_ = world_->add_object(this);
    leaving_ = false;
    configure_body();
    // set_animated may have raised the flag before there was a world to tell. Clearing it makes
    // update_animated see a change and register the object.
    animated_ = false;
    update_animated();
    // Shapes made before the body (children enter after this) attach themselves.
}

void CollisionObject::exit_tree() {
    leaving_ = true;
    if (body_) {
        // release_body needs the body alive, and the world must drop its references before
        // DestroyBody.
        release_body();
        for (CollisionShape* s : shapes_) s->destroy_fixtures();
        if (animated_) world_->set_animated(this, false);
        animated_ = false;
        world_->remove_object(this);
        world_->b2world().DestroyBody(body_);
        body_ = nullptr;
    }
    world_ = nullptr;
    parent2d_ = nullptr;
    Node2D::exit_tree();
}

void CollisionObject::apply_properties(const nlohmann::json& props) {
    Node2D::apply_properties(props);
    if (auto it = props.find("layer"); it != props.end())
        set_collision_layer(it->get<std::uint32_t>());
    // Read after "layer", so "collision_layer" wins when both are present; the mask keys work the
    // same way.
    if (auto it = props.find("collision_layer"); it != props.end())
        set_collision_layer(it->get<std::uint32_t>());
    if (auto it = props.find("mask"); it != props.end())
        set_collision_mask(it->get<std::uint32_t>());
    if (auto it = props.find("collision_mask"); it != props.end())
        set_collision_mask(it->get<std::uint32_t>());
    if (auto it = props.find("animated"); it != props.end()) set_animated(it->get<bool>());
}

}  // namespace engine
