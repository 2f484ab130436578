/*
 * Keeps track of which bodies are inside an area and reports the ones that enter or leave. In
 * ordinary steps it relies on touch counts fed through add_touch(); after the area has moved or
 * been switched back on it queries the shapes directly. collect_reports() compares either source
 * with inside_, the bodies last reported, and appends the differences. Moving the area or
 * switching it on just raises flags, so the effect shows at the next collect_reports().
 */
#include "engine/physics/Area.h"

#include <algorithm>

#include <box2d/b2_collision.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>
#include <nlohmann/json.hpp>

#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsCallbacks.h"
#include "engine/physics/PhysicsUnits.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

using namespace physics_units;

namespace {

bool contains(const std::vector<PhysicsBody*>& v, const PhysicsBody* b) {
    return std::find(v.begin(), v.end(), b) != v.end();
}

// Collects the dynamic bodies whose fixtures overlap one fixture of an area.
class OverlapQuery : public b2QueryCallback {
public:
    OverlapQuery(b2Fixture* sensor, int32 child, std::vector<PhysicsBody*>& out)
        : sensor_(sensor), child_(child), out_(out) {}

    // Each return is true because false would end the query early; a fixture that does not count
    // is just passed over.
    bool ReportFixture(b2Fixture* f) override {
        if (f->IsSensor()) return true;
        b2Body* b = f->GetBody();
        if (!b->IsEnabled()) return true;
        auto* object = reinterpret_cast<CollisionObject*>(b->GetUserData().pointer);
        if (!object || object->is_area()) return true;
        auto* body = static_cast<PhysicsBody*>(object);
        // Static and kinematic bodies are left out, but a frozen one counts although its Box2D
        // type is not dynamic.
        if (b->GetType() != b2_dynamicBody && !body->frozen()) return true;
        // A body with several fixtures, or one met again through another fixture of the area, is
        // listed once.
        if (contains(out_, body)) return true;
        if (!PhysicsCallbacks::either_way(sensor_->GetFilterData(), f->GetFilterData()))
            return true;
        const b2Transform& xa = sensor_->GetBody()->GetTransform();
        const b2Transform& xb = b->GetTransform();
        for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i) {
            // The query matches bounding boxes alone, so each child shape is tested exactly before
            // the body counts.
            if (b2TestOverlap(sensor_->GetShape(), child_, f->GetShape(), i, xa, xb)) {
                out_.push_back(body);
                break;
            }
        }
        return true;
    }

private:
    b2Fixture* sensor_;
    int32 child_;
    std::vector<PhysicsBody*>& out_;
};

}  // namespace

Area::~Area() = default;

void Area::set_monitoring(bool on) {
    if (monitoring_ == on) return;
    monitoring_ = on;
    // Emptying the list adds no leave reports: bodies inside when monitoring goes off simply stop
    // being listed.
    inside_.clear();
    touched_.clear();
    verify_ = false;
    // Back on: everything inside is reported anew after the next step.
    rescan_ = on;
    reenter_ = on;
    // Off, Box2D drops the area's contacts (the contact filter refuses them),
    // so the bodies inside cost nothing while nothing is reported; back on,
    // it finds them again. Areas are pulsed this way every few steps.
    refilter();
}

void Area::set_gravity_override(bool on) {
    if (gravity_override_ == on) return;
    gravity_override_ = on;
    if (world()) world()->set_gravity_area(this, on);
    // A monitoring area already has its contacts; with monitoring off, the contact filter must be
    // asked again.
    if (!monitoring_) refilter();
}

// Refilter() marks the contacts for another look by the filter, which happens in the world's next
// step and not during this call.
void Area::refilter() {
    if (b2Body* b = b2body())
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
}

void Area::set_position(Vec2 p) {
    CollisionObject::set_position(p);
    rescan_ = true;
}

void Area::set_rotation(float radians) {
    CollisionObject::set_rotation(radians);
    rescan_ = true;
}

void Area::follow_node(double /*dt*/) {
    b2Body* b = b2body();
    if (!b) return;
    const b2Vec2 p = to_b2(global_position());
    const float angle = global_rotation();
    // Without this return an area at rest would set rescan_ on each call and pay for a full query
    // instead of using its touch counts.
    if (p == b->GetPosition() && angle == b->GetAngle()) return;
    b->SetTransform(p, angle);
    rescan_ = true;
}

// Answers from the last reports, so it can lag behind the shapes; query_overlapping() looks at
// them now.
bool Area::has_body(const PhysicsBody* body) const {
    return contains(inside_, body);
}

std::vector<PhysicsBody*> Area::query_overlapping() const {
    std::vector<PhysicsBody*> out;
    b2Body* b = b2body();
    if (!b) return out;
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
        for (int32 c = 0; c < f->GetShape()->GetChildCount(); ++c) {
            OverlapQuery q(f, c, out);
            b->GetWorld()->QueryAABB(&q, f->GetAABB(c));
        }
    }
    // The query finds bodies in the order of Box2D's internal tree; sorting by serial gives the
    // reports an order that does not depend on it.
    std::sort(out.begin(), out.end(),
              [](const PhysicsBody* x, const PhysicsBody* y) { return x->serial() < y->serial(); });
    return out;
}

bool Area::contains_point(Vec2 global) const {
    b2Body* b = b2body();
    if (!b) return false;
    const b2Vec2 p = to_b2(global);
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext())
        if (f->TestPoint(p)) return true;
    return false;
}

int Area::touch_count(const PhysicsBody* body) const {
    for (const auto& [b, n] : touches_)
        if (b == body) return n;
    return 0;
}

// Counts are needed because one body can touch through several fixtures: with two inside the count
// is 2, and when one leaves it is 1, so the body is still in.
void Area::add_touch(PhysicsBody* body, int delta) {
    auto it = std::find_if(touches_.begin(), touches_.end(),
                           [body](const auto& t) { return t.first == body; });
    if (it == touches_.end()) {
        if (delta <= 0) return;
        touches_.push_back({body, delta});
    } else {
        it->second += delta;
        if (it->second <= 0) touches_.erase(it);
    }
    // Noted even when the count has just dropped to zero, since that is how collect_reports()
    // learns that the body left.
    if (!contains(touched_, body)) touched_.push_back(body);
}

// Drops the counts but keeps inside_ and touched_, so the body stays listed as inside for now.
void Area::forget_touches(const PhysicsBody* body) {
    std::erase_if(touches_, [body](const auto& t) { return t.first == body; });
}

// Removes every pointer this area holds to the body, without reporting a leave.
void Area::forget_body(const PhysicsBody* body) {
    std::erase_if(touches_, [body](const auto& t) { return t.first == body; });
    std::erase(touched_, body);
    std::erase(inside_, body);
}

void Area::collect_reports(std::vector<Report>& out, std::vector<PhysicsBody*>& wake) {
    if (!monitoring_ || !b2body()) {
        touched_.clear();
        return;
    }
    if (rescan_) {
        // Box2D leaves sensor pairs with sleeping bodies alone, so look at
        // what the shapes cover and have it woken after the reports; the
        // contacts catch up next step.
        std::vector<PhysicsBody*> now = query_overlapping();
        wake.insert(wake.end(), now.begin(), now.end());
        if (reenter_) inside_.clear();
        // Leaves are reported before entries. With A and B inside before and B and C found now, A
        // is reported as left, C as entered, and B not at all.
        for (PhysicsBody* b : inside_)
            if (!contains(now, b)) out.push_back({this, b, false});
        for (PhysicsBody* b : now)
            if (!contains(inside_, b)) out.push_back({this, b, true});
        // The new list replaces the old one after both loops, as they need the two to compare.
        inside_ = std::move(now);
        rescan_ = reenter_ = false;
        // The next call checks this result against the touch counts, which have had a step to
        // catch up by then.
        verify_ = true;
        touched_.clear();
        return;
    }
    if (verify_) {
        // Bodies found by the last scan that Box2D does not see touching have left.
        verify_ = false;
        for (std::size_t i = 0; i < inside_.size();) {
            // A frozen body has no sensor contacts: what the scan saw holds.
            if (touch_count(inside_[i]) == 0 && !inside_[i]->frozen()) {
                out.push_back({this, inside_[i], false});
                // The index stays put after an erase, because the next body has moved into this
                // place.
                inside_.erase(inside_.begin() + static_cast<std::ptrdiff_t>(i));
            } else {
                ++i;
            }
        }
    }
    for (PhysicsBody* b : touched_) {
        // Comparing the end state with the last report drops short visits: a body that came and
        // went since the last call has neither flag set. One that a scan already reported has
        // both, so it is not reported twice.
        const bool want = touch_count(b) > 0;
        const bool has = contains(inside_, b);
        if (want && !has) {
            inside_.push_back(b);
            out.push_back({this, b, true});
        } else if (!want && has) {
            std::erase(inside_, b);
            out.push_back({this, b, false});
        }
    }
    touched_.clear();
}

// A new Box2D body starts without contacts, so old counts are dropped and a scan finds what is
// already inside.
void Area::configure_body() {
    inside_.clear();
    touches_.clear();
    touched_.clear();
    rescan_ = true;
    reenter_ = false;
    // An override set while there was no world was merely stored, so the area is registered with
    // the world here.
    if (gravity_override_) world()->set_gravity_area(this, true);
}

void Area::release_body() {
    // gravity_override_ itself stays set, so configure_body() can register the area again.
    if (gravity_override_) world()->set_gravity_area(this, false);
    inside_.clear();
    touches_.clear();
    touched_.clear();
}

void Area::apply_properties(const nlohmann::json& props) {
    CollisionObject::apply_properties(props);
    if (auto it = props.find("monitoring"); it != props.end()) set_monitoring(it->get<bool>());
    if (auto it = props.find("monitorable"); it != props.end()) set_monitorable(it->get<bool>());
    // Giving a gravity vector also turns the override on. The gravity_override key is read after
    // it, so a false there keeps the vector but leaves the override off.
    if (auto it = props.find("gravity"); it != props.end()) {
        set_gravity({(*it)[0].get<float>(), (*it)[1].get<float>()});
        set_gravity_override(true);
    }
    if (auto it = props.find("gravity_override"); it != props.end())
        set_gravity_override(it->get<bool>());
    if (auto it = props.find("gravity_priority"); it != props.end())
        set_gravity_priority(it->get<int>());
}

}  // namespace engine
