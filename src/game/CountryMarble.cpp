#include "game/CountryMarble.h"

#include "engine/physics/CollisionShape.h"
#include "engine/render/Sprite.h"
#include "game/RaceRules.h"

namespace game {

CountryMarble::CountryMarble() {
    set_custom_integrator(true);
}

void CountryMarble::request_move(engine::Vec2 world_pos) {
    teleport_pos = world_pos;
    teleport = true;
}

std::string CountryMarble::code() const {
    return race_rules::marble_code(scene_path());
}

void CountryMarble::integrate_forces(double /*dt*/) {
    if (!teleport) return;
    teleport = false;
    // Moving the node pushes the transform into the body; velocities stay.
    set_global_position(teleport_pos);
    if (sleeping()) set_sleeping(false);
}

void CountryMarble::collect(engine::Node& n, std::vector<engine::PhysicsBody*>& out) {
    for (const auto& c : n.children()) {
        if (auto* m = dynamic_cast<CountryMarble*>(c.get())) {
            if (!m->is_queued_for_deletion()) out.push_back(m);
            continue;
        }
        collect(*c, out);
    }
}

}  // namespace game
