#pragma once

#include "engine/core/Child.h"
#include "engine/core/Node.h"
#include "engine/ui/BaseButton.h"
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

    void ready() override;
    engine::Child<engine::BaseButton> b_watch_ad_{this, "Buttons/B_WatchAd"};
    engine::Child<engine::BaseButton> b_close_{this, "B_Close"};
    engine::Child<engine::Node> info_{this, "Info"};
    engine::Child<engine::Node> reward_{this, "Reward"};
};

}  // namespace game
