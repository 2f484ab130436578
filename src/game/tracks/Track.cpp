#include "game/tracks/Track.h"

#include "engine/physics/Area.h"
#include "game/App.h"
#include "game/RaceModel.h"

namespace game {

App* Track::app() const {
    return App::of(this);
}

std::string Track::id_of_scene(const std::string& scene_path) {
    constexpr std::string_view prefix = "scenes/tracks/";
    constexpr std::string_view suffix = "/track.scene";
    if (!scene_path.starts_with(prefix) || !scene_path.ends_with(suffix) ||
        scene_path.size() <= prefix.size() + suffix.size())
        return {};
    return scene_path.substr(prefix.size(), scene_path.size() - prefix.size() - suffix.size());
}

std::vector<engine::Area*> Track::areas_in(const std::string& container) const {
    std::vector<engine::Area*> areas;
    if (const engine::Node* parent = find(container))
        for (const auto& child : parent->children())
            if (auto* area = dynamic_cast<engine::Area*>(child.get())) areas.push_back(area);
    return areas;
}

void Track::finish(engine::PhysicsBody* body, bool every_time) {
    App* a = app();
    if (!a) return;
    a->race_model().marble_ended(body);
    if (a->race().spots_left < 2 && a->race().final_lap)
        enable_teleports(false, true);
    else if (a->race().spots_left <= 0 && (every_time || !disabled_tps))
        enable_teleports(false);
}

}  // namespace game
