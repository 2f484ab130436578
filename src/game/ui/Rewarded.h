#pragma once

#include "game/ui/Screen.h"

namespace game {

// The reward dialog (a child of UI, opened by TB_Chest): Info explains the
// offer, Buttons/B_WatchAd shows the loaded rewarded advertisement, Reward
// thanks the player once a heart was earned, B_Close hides the dialog. After
// a reward the dialog keeps its reward view until the scene is reloaded.
class Rewarded : public Screen {
public:
    explicit Rewarded(std::string name = "Rewarded");
    std::string_view type_name() const override { return "Rewarded"; }

    // B_WatchAd released.
    void watch_ad();
    // B_Close released.
    void close();
    // Escape: as its close button.
    bool cancel() override {
        close();
        return true;
    }
    // Info and B_WatchAd hidden, Reward shown.
    void show_reward_view();

    engine::ChildDeclarations listed_children() const override;

    void ready() override;
};

}  // namespace game
