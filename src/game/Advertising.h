#pragma once

#include <string>

#include "engine/core/Node.h"
#include "engine/core/SceneTree.h"
#include "engine/services/AdService.h"
#include "engine/services/Services.h"
#include "engine/time/Task.h"
#include "game/TakesGameContext.h"

namespace game {

// The game's side of the advertising service (a child of App named
// Advertising): listens to the events of the tree's advertising service,
// prints their console lines and runs what follows them: consent and load_ads after
// initialisation, the next advertisement after one closed, and the reward
// of one heart.
class Advertising : public engine::Node, public engine::AdListener, public TakesGameContext {
public:
    explicit Advertising(std::string name = "Advertising");
    ~Advertising() override;
    std::string_view type_name() const override { return "Node"; }

    // The tree's advertising service (the null one when the platform has none).
    engine::AdService& service() const { return tree()->services().ads(); }

    void initialization_complete(int status, const std::string& adapter_name) override;
    void banner_loaded() override;
    void banner_failed_to_load(int error_code) override;
    void banner_opened() override;
    void banner_clicked() override;
    void banner_closed() override;
    void banner_recorded_impression() override;
    void banner_destroyed() override;
    void rewarded_ad_failed_to_load(int error_code) override;
    void rewarded_ad_loaded() override;
    void rewarded_ad_failed_to_show(int error_code) override;
    void rewarded_ad_opened() override;
    void rewarded_ad_closed() override;
    void user_earned_reward(const std::string& currency, int amount) override;

    void ready() override;
    void exit_tree() override;

private:
    engine::Task hide_keyboard_next_frame();
    void stop_listening();
};

}  // namespace game
