/*
 * Answers the referee's questions by forwarding them to the app and its scene tree, keeping no
 * state but the app reference. Outside a tree the clocks read zero and no track exists.
 */
#include "game/SceneRaceWorld.h"

#include "engine/core/SceneTree.h"
#include "game/App.h"
#include "game/Catalogue.h"

namespace game {

std::uint64_t SceneRaceWorld::step() const {
    const engine::SceneTree* tree = app_.tree();
    return tree ? tree->steps() : 0;
}

double SceneRaceWorld::seconds() const {
    engine::SceneTree* tree = app_.tree();
    return tree ? tree->scheduler().world_time() : 0;
}

engine::Vec2 SceneRaceWorld::tunnel_entry() const {
    return app_.marbles_tp_position();
}

bool SceneRaceWorld::track_exists(const std::string& id) const {
    const engine::SceneTree* tree = app_.tree();
    return tree && Catalogue::track_exists(tree->resources(), id);
}

std::vector<std::string> SceneRaceWorld::raceable_tracks() const {
    return app_.raceable_tracks();
}

void SceneRaceWorld::shuffle_tracks(std::vector<std::string>& tracks) {
    engine::SceneTree* tree = app_.tree();
    // Without a tree the order stays as given and no number is drawn from the app's generator, so
    // its later draws are not shifted.
    if (!tree) return;
    // A fresh draw for every cycle.
    tree->random().set_seed(app_.rng().next_u64());
    tree->random().shuffle(tracks);
}

LapRescue::Course SceneRaceWorld::course() {
    return {&app_, app_.map_template()};
}

}  // namespace game
