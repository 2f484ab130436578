#include "game/tracks/Track_3.h"

#include "engine/core/SceneTree.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/RigidBody.h"
#include "game/tracks/Teleporting.h"

namespace game {

namespace {

constexpr const char* kBanks[] = {"Ramps_Left", "Ramps_Right"};
constexpr const char* kRampParts[] = {"Motor", "Stick1", "Stick2"};

}  // namespace

std::string Track_3::own_target(int n, float x, float vx) {
    if (n == 1) return x < kSideSplitX ? "1" : "8";
    if (n >= 2 && n <= 4) return std::to_string(vx > 0 ? n : 9 - n);
    return {};
}

engine::ChildDeclarations Track_3::listed_children() const {
    engine::ChildDeclarations paths = {child("Ramps_Left"), child("Ramps_Right"),
                                       child<engine::Node2D>("TP_Positions"), child("Teleports"),
                                       child<engine::Area>("A_TrackTP")};
    for (int p = 1; p <= 8; ++p)
        paths.push_back(child<engine::Node2D>("TP_Positions/" + std::to_string(p)));
    for (int n = 1; n <= kTeleports; ++n) {
        paths.push_back(child<engine::Area>("Teleports/" + std::to_string(n)));
        paths.push_back(
            child<engine::CollisionShape>("Teleports/" + std::to_string(n) + "/ColShape"));
    }
    // Every ramp of both banks has its three bodies.
    for (const char* bank : kBanks)
        if (const engine::Node* ramps = find(bank))
            for (const auto& ramp : ramps->children())
                for (const char* part : kRampParts)
                    paths.push_back(child<engine::RigidBody>(std::string(bank) + "/" +
                                                             ramp->name() + "/" + part));
    return paths;
}

void Track_3::ready() {
    tp_positions_ = find_as<engine::Node2D>("TP_Positions");
    ramps_.clear();
    add_ramps(kBanks[0], kLeftMotorSpeed);
    add_ramps(kBanks[1], -kLeftMotorSpeed);
    if (auto* entry = find_as<engine::Area>("A_TrackTP"))
        entry->body_entered.connect([this](engine::PhysicsBody* b) { on_entry(b); });
    for (int n = 1; n <= kTeleports; ++n) {
        Teleport& tp = teleports_[index(n)];
        tp = {};
        tp.area = find_as<engine::Area>("Teleports/" + std::to_string(n));
        if (!tp.area) continue;
        tp.col_shape = tp.area->find_as<engine::CollisionShape>("ColShape");
        tp.area->body_entered.connect([this, n](engine::PhysicsBody* b) { on_teleport(n, b); });
    }
    set_physics_processing(true);
    // Built in the enabled arrangement; the entry starts on point "1".
    set_own_routes();
}

void Track_3::add_ramps(const std::string& bank, float speed) {
    const engine::Node* ramps = find(bank);
    if (!ramps) return;
    for (const auto& ramp : ramps->children()) {
        auto* motor = ramp->find_as<engine::RigidBody>("Motor");
        if (!motor) continue;
        motor->set_inertia(kMotorInertia);
        for (const char* part : kRampParts)
            if (auto* body = ramp->find_as<engine::RigidBody>(part)) body->set_mass(kRampPartMass);
        ramps_.push_back({motor, speed});
    }
}

void Track_3::physics_process(double /*dt*/) {
    for (const Ramp& ramp : ramps_) ramp.motor->set_angular_velocity(ramp.speed);
}

void Track_3::set_own_routes() {
    arrangement_ = Arrangement::Enabled;
    for (Teleport& tp : teleports_) tp.route = Route::None;
    for (Teleport& tp : teleports_) {
        tp.route = Route::Own;
        if (tp.area && tp.col_shape) tp.area->set_modulate(tp.col_shape->modulate());
    }
}

void Track_3::arrange(Arrangement arrangement) {
    const bool enable = arrangement == Arrangement::Enabled;
    const bool final_lap = arrangement == Arrangement::Final;
    if (enable) {
        set_own_routes();
        if (tree() && tree()->random().randf() < kSwapEntryChance) tp_alternate = !tp_alternate;
        return;
    }
    arrangement_ = final_lap ? Arrangement::Final : Arrangement::Eliminating;
    for (Teleport& tp : teleports_)
        if (tp.route == Route::Own) tp.route = Route::Finish;
    if (final_lap) {
        if (engine::Area* first = teleports_[index(1)].area)
            first->set_modulate(engine::colors::kLime);
        return;
    }
    for (Teleport& tp : teleports_)
        if (tp.area && tp.col_shape) tp.area->set_modulate(tp.col_shape->self_modulate());
}

void Track_3::send_to(engine::PhysicsBody* body, const std::string& point) const {
    Teleporting::to_marker(body, tp_positions_, point);
}

void Track_3::on_entry(engine::PhysicsBody* body) {
    if (auto* rb = dynamic_cast<engine::RigidBody*>(body)) {
        rb->set_mass(kCourseMarbleMass);
        rb->set_friction(0);
        rb->set_gravity_scale(1);
    }
    send_to(body, tp_alternate ? "1" : "8");
    tp_alternate = !tp_alternate;
}

void Track_3::on_teleport(int n, engine::PhysicsBody* body) {
    const Teleport& tp = teleports_[index(n)];
    const bool finishes = tp.route == Route::Finish || (tp.route == Route::Own && n == kTeleports);
    if (finishes) {
        if (auto* rb = dynamic_cast<engine::RigidBody*>(body)) {
            rb->set_mass(kMarbleMass);
            rb->set_friction(kMarbleFriction);
        }
        finish(body);
        return;
    }
    if (tp.route != Route::Own) return;
    send_to(body, own_target(n, body->global_position().x, body->linear_velocity().x));
}

}  // namespace game
