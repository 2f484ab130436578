/*
 * Sets up the scene that the physics tests share and the small bodies they put in it. The tree
 * owns the scene and the scene owns the bodies, so the pointers the helpers return are borrowed
 * and hold while the node stays in the tree. A test adds bodies, steps the tree and then reads
 * positions or counters.
 */
#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "engine/core/SceneTree.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/StaticBody.h"

// A scene tree with an empty scene and helpers that build small bodies.
class PhysicsTest : public ::testing::Test {
protected:
    PhysicsTest() {
        auto scene = std::make_unique<engine::Node2D>("Scene");
        root = scene.get();
        tree.set_current_scene(std::move(scene));
    }

    template <class T>
    T* add_body(engine::Vec2 pos, engine::Shape2D shape, std::uint32_t bits = 1) {
        auto body = std::make_unique<T>("Body");
        body->set_position(pos);
        // Layer and mask get the same bits, so two bodies built here match each other both ways
        // where their bits overlap.
        body->set_collision_layer(bits);
        body->set_collision_mask(bits);
        auto cs = std::make_unique<engine::CollisionShape>("Shape");
        cs->set_shape(std::move(shape));
        body->add_child(std::move(cs));
        return root->add(std::move(body));
    }
    engine::RigidBody* add_ball(engine::Vec2 pos, float radius = 9, std::uint32_t bits = 1) {
        return add_body<engine::RigidBody>(pos, engine::Shape2D::circle(radius), bits);
    }
    // A 400 x 20 floor whose top edge is at y = 100.
    engine::StaticBody* add_floor(std::uint32_t bits = 1) {
        // The position is the centre: 110 - 20 / 2 = 100. A ball of radius 9 therefore rests at y
        // = 91.
        return add_body<engine::StaticBody>({0, 110}, engine::Shape2D::rectangle({400, 20}), bits);
    }
    engine::Area* add_area(engine::Vec2 pos, engine::Vec2 size, std::uint32_t bits = 1) {
        return add_body<engine::Area>(pos, engine::Shape2D::rectangle(size), bits);
    }
    engine::CollisionShape* shape_of(engine::Node* n) {
        return n->find_as<engine::CollisionShape>("Shape");
    }

    // Counts one area's reports.
    struct Counter {
        int entered = 0;
        int exited = 0;
    };
    // The two handlers share ownership of the counter, so it outlives the caller's pointer while
    // they are connected.
    static std::shared_ptr<Counter> watch(engine::Area* area) {
        auto c = std::make_shared<Counter>();
        area->body_entered.connect([c](engine::PhysicsBody*) { ++c->entered; });
        area->body_exited.connect([c](engine::PhysicsBody*) { ++c->exited; });
        return c;
    }
    // Steps until the body falls asleep (at most `limit` steps).
    bool step_until_asleep(engine::PhysicsBody* body, int limit = 600) {
        // Sleep is checked before each step, so a body already asleep costs no step.
        for (int i = 0; i < limit && !body->sleeping(); ++i) tree.step();
        return body->sleeping();
    }

    engine::SceneTree tree;
    engine::Node2D* root = nullptr;
};
