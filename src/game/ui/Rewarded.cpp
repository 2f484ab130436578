/*
 * Connects the reward dialog's buttons to the advertisement service and to the screen layer that
 * closes it. Asking for the advertisement changes nothing in the dialog itself; the thanks appear
 * when show_reward_view is called.
 */
#include "game/ui/Rewarded.h"

#include "engine/core/SceneTree.h"
#include "engine/services/AdService.h"
#include "engine/services/Services.h"
#include "engine/ui/BaseButton.h"
#include "game/ui/UiLayer.h"

namespace game {

Rewarded::Rewarded(std::string name) : Screen(std::move(name)) {}

void Rewarded::ready() {
    if (engine::BaseButton* b = b_watch_ad_) b->pressed.connect([this] { watch_ad(); });
    if (engine::BaseButton* b = b_close_) b->pressed.connect([this] { close(); });
}

void Rewarded::watch_ad() {
    tree()->services().ads().show_rewarded_ad();
}

void Rewarded::close() {
    UiLayer::dismiss(*this);
}

void Rewarded::show_reward_view() {
    if (engine::Node* n = info_.get()) n->set_visible(false);
    if (engine::Node* n = b_watch_ad_.get()) n->set_visible(false);
    if (engine::Node* n = reward_.get()) n->set_visible(true);
}

}  // namespace game
