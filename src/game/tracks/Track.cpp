/*
 * Gives tracks their link to the race and the lookup of their trigger areas. join_race stores bare
 * pointers, so the flow and the race state must outlive the track's use of them; without it,
 * current_lap gives 1 and finish does nothing.
 */
#include "game/tracks/Track.h"

#include "engine/physics/Area.h"
#include "game/RaceFlow.h"
#include "game/RaceState.h"

namespace game {

void Track::join_race(RaceFlow& flow, const RaceState& race) {
    flow_ = &flow;
    race_ = &race;
}

int Track::current_lap() const {
    return race_ ? race_->current_lap : 1;
}

std::string Track::id_of_scene(const std::string& scene_path) {
    constexpr std::string_view prefix = "scenes/tracks/";
    constexpr std::string_view suffix = "/track.scene";
    // The length test matters where prefix and suffix share a slash: `scenes/tracks/track.scene`
    // has 25 characters against 14 + 12, and the subtraction below would wrap round.
    if (!scene_path.starts_with(prefix) || !scene_path.ends_with(suffix) ||
        scene_path.size() <= prefix.size() + suffix.size())
        return {};
    return scene_path.substr(prefix.size(), scene_path.size() - prefix.size() - suffix.size());
}

std::vector<engine::Area*> Track::areas_in(const engine::Node* container) {
    std::vector<engine::Area*> areas;
    // Direct children alone are searched; a null container gives an empty list.
    if (container)
        for (const auto& child : container->children())
            if (auto* area = dynamic_cast<engine::Area*>(child.get())) areas.push_back(area);
    return areas;
}

std::vector<engine::Area*> Track::finishing_areas() const {
    std::vector<engine::Area*> areas = areas_in(teleport_group());
    std::erase_if(areas, [](const engine::Area* a) { return !a->monitoring(); });
    return areas;
}

void Track::finish(engine::PhysicsBody* body, bool every_time) {
    if (flow_) flow_->marble_finished(*this, body, every_time);
}

}  // namespace game
