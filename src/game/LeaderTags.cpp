/*
 * Keeps a small pool of tags on the marbles nearest a finishing area. ready() creates the tags,
 * physics_process() counts steps, and on every tenth one refresh() picks the leaders anew and
 * hands each tag a marble or nothing. refresh() uses the tags without a null test, so ready() must
 * have run first.
 */
#include "game/LeaderTags.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/physics/Area.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/Camera2D.h"
#include "game/CountryMarble.h"
#include "game/GameRoot.h"
#include "game/GameSettings.h"
#include "game/MapTemplate.h"
#include "game/MarbleTag.h"
#include "game/RaceRules.h"
#include "game/RaceState.h"
#include "game/SlowMotionCue.h"
#include "game/tracks/Track.h"

namespace game {
LeaderTags::LeaderTags(std::string name) : engine::Node2D(std::move(name)) {}

void LeaderTags::ready() {
    engine::Node2D::ready();
    for (std::size_t i = 0; i < tags_.size(); ++i) {
        auto tag =
            std::make_unique<MarbleTag>("Leader" + std::to_string(i + 1), MarbleTag::Look::Leader);
        if (game()) tag->take_game_context(*game());
        // The node tree owns the tag; tags_ keeps only a plain pointer to it.
        tags_[i] = add(std::move(tag));
    }
    set_physics_processing(true);
}

void LeaderTags::physics_process(double /*dt*/) {
    if (++steps_ < kEverySteps) return;
    steps_ = 0;
    refresh();
}

void LeaderTags::refresh() {
    const GameContext* game = this->game();
    std::vector<engine::PhysicsBody*> leaders;
    const RaceState* race = game ? &game->race : nullptr;
    MapTemplate* map = game ? game->root.map_template() : nullptr;
    auto* track = map ? map->track() : nullptr;
    const engine::Camera2D* cam = game ? game->root.cam() : nullptr;
    const bool zoomed = cam && cam->zoom() >= kZoomedIn;
    // Outside these conditions leaders stays empty and the last loop clears every tag. race needs
    // no null test of its own, since a track is found only through a game.
    if (zoomed && track && race->race_started && !race->show_medals) {
        const std::vector<engine::Area*> areas = track->finishing_areas();
        const std::string followed = game->settings.sel_country_iso.value_or("");
        // Marbles below the tunnel's top wait there and race no more this lap.
        const float tunnel_top =
            map->global_position().y + MapTemplate::kBarrierClosed.y - SlowMotionCue::kTunnelDepth;
        std::vector<engine::PhysicsBody*> marbles;
        CountryMarble::collect(game->root.world(), marbles);
        std::vector<std::pair<float, engine::PhysicsBody*>> near;
        for (engine::PhysicsBody* m : marbles) {
            const engine::Vec2 at = m->global_position();
            // y grows downwards, so a larger y lies below the tunnel's top.
            if (at.y > tunnel_top || CountryMarble::code_of(*m) == followed) continue;
            float d = std::numeric_limits<float>::max();
            for (const engine::Area* a : areas) d = std::min(d, SlowMotionCue::distance_to(*a, at));
            near.emplace_back(d, m);
        }
        const std::size_t n = std::min(near.size(), tags_.size());
        // Only the first n places are put in order, as no others are read: distances 340, 120, 560
        // and 90 give 90, 120 and 340. With two marbles n is 2 and the third tag is cleared. The
        // order of equal distances is unspecified.
        std::partial_sort(near.begin(), near.begin() + static_cast<std::ptrdiff_t>(n), near.end(),
                          [](const auto& a, const auto& b) { return a.first < b.first; });
        for (std::size_t i = 0; i < n; ++i) leaders.push_back(near[i].second);
    }
    for (std::size_t i = 0; i < tags_.size(); ++i) {
        if (i < leaders.size())
            tags_[i]->follow(leaders[i], CountryMarble::code_of(*leaders[i]));
        else
            tags_[i]->follow(nullptr, "");
    }
}

}  // namespace game
