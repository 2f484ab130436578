#include "game/ui/Rewarded.h"

#include "engine/core/SceneTree.h"
#include "engine/services/AdService.h"
#include "engine/services/Services.h"
#include "engine/ui/BaseButton.h"
#include "game/ui/UiLayer.h"

namespace game {

Rewarded::Rewarded(std::string name) : Screen(std::move(name)) {}

engine::ChildDeclarations Rewarded::listed_children() const {
    return {
        child<engine::BaseButton>("Buttons/B_WatchAd"),
        child<engine::BaseButton>("B_Close"),
        child("Info"),
        child("Reward"),
    };
}

void Rewarded::ready() {
    if (auto* b = find_as<engine::BaseButton>("Buttons/B_WatchAd"))
        b->pressed.connect([this] { watch_ad(); });
    if (auto* b = find_as<engine::BaseButton>("B_Close")) b->pressed.connect([this] { close(); });
}

void Rewarded::watch_ad() {
    tree()->services().ads().show_rewarded_ad();
}

void Rewarded::close() {
    UiLayer::dismiss(*this);
}

void Rewarded::show_reward_view() {
    if (engine::Node* n = find("Info")) n->set_visible(false);
    if (engine::Node* n = find("Buttons/B_WatchAd")) n->set_visible(false);
    if (engine::Node* n = find("Reward")) n->set_visible(true);
}

}  // namespace game
