/*
 * Turns a shape description into Box2D fixtures on the body of the parent object. Entering the
 * tree finds the owner and attaches to it, which builds the fixtures if the body exists; leaving
 * detaches and destroys them. Edits to geometry or placement store the value and then go through
 * rebuild, which drops the old fixtures, builds new ones and tells the owner. Fixtures take
 * friction, bounce, filter bits and the sensor flag from the owner at build time.
 */
#include "engine/physics/CollisionShape.h"

#include <algorithm>
#include <cmath>

#include <box2d/b2_chain_shape.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <nlohmann/json.hpp>

#include "engine/physics/CollisionObject.h"
#include "engine/physics/PhysicsUnits.h"

namespace engine {

using namespace physics_units;

namespace {

// Drops consecutive points closer than Box2D accepts in a chain.
std::vector<b2Vec2> weld(const std::vector<b2Vec2>& in, bool closed) {
    // Box2D wants chain vertices more than b2_linearSlop apart; the extra 10% leaves room for
    // rounding. Distances are compared squared, which avoids a square root.
    const float min_d2 = (b2_linearSlop * 1.1f) * (b2_linearSlop * 1.1f);
    std::vector<b2Vec2> out;
    out.reserve(in.size());
    // Each point is measured against the last one kept, not its neighbour in the input. With a
    // limit of 0.0055, points at 0, 0.004 and 0.008 keep the first and third.
    for (const b2Vec2& p : in)
        if (out.empty() || b2DistanceSquared(out.back(), p) > min_d2) out.push_back(p);
    // A loop joins its last point to its first by itself, so a repeated start point at the end has
    // to go.
    if (closed && out.size() > 1 && b2DistanceSquared(out.front(), out.back()) <= min_d2)
        out.pop_back();
    return out;
}

}  // namespace

CollisionShape::~CollisionShape() {
    if (owner_) owner_->detach_shape(this);
}

void CollisionShape::set_shape(Shape2D shape) {
    shape_ = std::move(shape);
    rebuild();
}

void CollisionShape::set_radius(float radius) {
    shape_.radius = radius;
    rebuild();
}

void CollisionShape::set_size(Vec2 size) {
    shape_.size = size;
    rebuild();
}

void CollisionShape::set_extents(Vec2 half_size) {
    set_size(half_size * 2.0f);
}

void CollisionShape::set_points(std::vector<Vec2> points) {
    shape_.points = std::move(points);
    rebuild();
}

void CollisionShape::set_disabled(bool disabled) {
    if (disabled_ == disabled) return;
    disabled_ = disabled;
    rebuild();
}

void CollisionShape::set_position(Vec2 p) {
    Node2D::set_position(p);
    rebuild();
}

void CollisionShape::set_rotation(float radians) {
    Node2D::set_rotation(radians);
    rebuild();
}

void CollisionShape::set_scale(Vec2 s) {
    Node2D::set_scale(s);
    rebuild();
}

void CollisionShape::rebuild() {
    // Without a body the new values simply stay stored; attach_shape builds from them later.
    if (!owner_ || !owner_->b2body()) return;
    destroy_fixtures();
    build_fixtures();
    owner_->shapes_changed();
}

void CollisionShape::enter_tree() {
    Node2D::enter_tree();
    // Under any other kind of parent the cast gives null and the shape stays without fixtures.
    owner_ = dynamic_cast<CollisionObject*>(parent());
    if (owner_) owner_->attach_shape(this);
}

void CollisionShape::exit_tree() {
    // Detach comes before clearing owner_, because detach_shape calls back into destroy_fixtures,
    // which needs the owner to find the body.
    if (owner_) owner_->detach_shape(this);
    owner_ = nullptr;
    Node2D::exit_tree();
}

void CollisionShape::destroy_fixtures() {
    if (owner_ && owner_->b2body())
        for (b2Fixture* f : fixtures_) owner_->b2body()->DestroyFixture(f);
    // The list is emptied even when there is no body: Box2D frees a body's fixtures along with it,
    // so old pointers must not be kept.
    fixtures_.clear();
}

void CollisionShape::build_fixtures() {
    if (!owner_ || !owner_->b2body() || disabled_) return;
    b2Body* body = owner_->b2body();
    // Shape space -> body space (px), then metres. The owner's scale counts too.
    const Vec2 owner_scale = owner_->scale();
    // Both scales multiply, and the owner's also stretches the offset. With shape scale 2, owner
    // scale 3, position (10,0) and no rotation, point (1,0) lands at 6 + 30 = (36,0).
    const Vec2 sc = scale() * owner_scale;
    const float rot = rotation();
    const Vec2 pos = position() * owner_scale;
    auto xf = [&](Vec2 p) { return to_b2((p * sc).rotated(rot) + pos); };
    // A Box2D circle cannot become an ellipse, so uneven scale uses the larger factor. The
    // absolute value keeps a mirrored shape's radius positive: scale (2,-3) gives 3.
    const float rscale = std::max(std::fabs(sc.x), std::fabs(sc.y));

    b2FixtureDef def;
    def.friction = owner_->fixture_friction();
    def.restitution = owner_->fixture_bounce();
    def.density = 0;  // the body sets its mass itself
    def.isSensor = owner_->is_area();
    def.filter.categoryBits = static_cast<uint16>(owner_->collision_layer());
    def.filter.maskBits = static_cast<uint16>(owner_->collision_mask());
    def.filter.groupIndex = 0;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    auto add = [&](const b2Shape& s) {
        // CreateFixture clones the shape, so callers may pass a local one.
        def.shape = &s;
        fixtures_.push_back(body->CreateFixture(&def));
    };
    auto add_polygon = [&](const std::vector<b2Vec2>& pts) {
        if (pts.size() < 3) return;
        // Box2D polygons hold at most 8 vertices: split larger ones into a fan.
        for (std::size_t start = 1; start + 1 < pts.size(); start += b2_maxPolygonVertices - 2) {
            // Every piece starts at point 0 and shares one more point with the piece before it,
            // hence the stride of 6. Ten points give 0,1..7 and then 0,7,8,9.
            std::vector<b2Vec2> piece{pts[0]};
            for (std::size_t i = start; i < pts.size() && piece.size() < b2_maxPolygonVertices; ++i)
                piece.push_back(pts[i]);
            if (piece.size() < 3) break;
            b2PolygonShape poly;
            poly.Set(piece.data(), static_cast<int32>(piece.size()));
            add(poly);
            if (start + piece.size() - 1 >= pts.size()) break;
        }
    };
    auto add_circle = [&](Vec2 centre, float r) {
        b2CircleShape c;
        c.m_p = xf(centre);
        c.m_radius = to_b2(r * rscale);
        add(c);
    };

    switch (shape_.kind) {
        case Shape2D::Kind::Circle:
            if (shape_.radius > 0) add_circle({}, shape_.radius);
            break;
        case Shape2D::Kind::Rectangle: {
            const Vec2 h = shape_.size * 0.5f;
            add_polygon({xf({-h.x, -h.y}), xf({h.x, -h.y}), xf({h.x, h.y}), xf({-h.x, h.y})});
            break;
        }
        case Shape2D::Kind::Polygon: {
            std::vector<b2Vec2> pts;
            for (Vec2 p : shape_.points) pts.push_back(xf(p));
            add_polygon(pts);
            break;
        }
        case Shape2D::Kind::Capsule: {
            const float r = shape_.radius;
            // Height counts the round ends: height 100 with radius 20 gives centres at -30 and 30.
            // At height 40 or less this is 0 and a single circle remains.
            const float half = std::max(0.0f, shape_.height * 0.5f - r);
            add_circle({0, -half}, r);
            if (half > 0) {
                add_circle({0, half}, r);
                add_polygon({xf({-r, -half}), xf({r, -half}), xf({r, half}), xf({-r, half})});
            }
            break;
        }
        case Shape2D::Kind::Polyline: {
            std::vector<b2Vec2> raw;
            for (Vec2 p : shape_.points) raw.push_back(xf(p));
            std::vector<b2Vec2> pts = weld(raw, shape_.closed);
            if (pts.size() < 2) break;
            // Two points left after welding need no chain when both sides collide: one two-sided
            // edge does it.
            if (!shape_.closed && pts.size() == 2 && !shape_.one_sided) {
                b2EdgeShape edge;
                edge.SetTwoSided(pts[0], pts[1]);
                add(edge);
                break;
            }
            // CreateLoop requires at least three vertices.
            if (shape_.closed && pts.size() < 3) break;
            // Box2D chains collide on one side only; a two-sided wall is the chain
            // laid both ways.
            const int passes = shape_.one_sided ? 1 : 2;
            for (int pass = 0; pass < passes; ++pass) {
                // Box2D's solid side is the right of each edge in its y-up sense,
                // which is the left on screen (y down).
                if (pass == 1) std::reverse(pts.begin(), pts.end());
                b2ChainShape chain;
                const auto n = static_cast<int32>(pts.size());
                if (shape_.closed) {
                    chain.CreateLoop(pts.data(), n);
                } else {
                    // An open chain needs a neighbour beyond each end. Extending the end segments
                    // straight on, (0,0),(1,0) gives (-1,0) and (2,0), so no corner is suggested
                    // there. The reversed pass works them out again from the reversed points.
                    const b2Vec2 prev = pts[0] + (pts[0] - pts[1]);
                    const b2Vec2 next = pts[n - 1] + (pts[n - 1] - pts[n - 2]);
                    chain.CreateChain(pts.data(), n, prev, next);
                }
                add(chain);
            }
            break;
        }
    }
}

void CollisionShape::apply_properties(const nlohmann::json& props) {
    Node2D::apply_properties(props);
    if (auto it = props.find("shape"); it != props.end()) {
        // Editing a copy lets set_shape swap in the whole geometry with a single rebuild.
        Shape2D s = shape_;
        s.apply_json(*it);
        set_shape(std::move(s));
    }
    if (auto it = props.find("disabled"); it != props.end()) set_disabled(it->get<bool>());
}

}  // namespace engine
