#pragma once

#include <string>

#include "engine/core/Child.h"
#include "engine/time/Task.h"
#include "engine/time/Tween.h"
#include "engine/ui/BaseButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureRect.h"
#include "game/TakesGameContext.h"
#include "game/ui/Screen.h"

namespace game {

class SelectTrack;

// The unlock dialog (a child of UI), a modal window over the track grid: it
// shows the icon of a locked track (TR_Track) and unlocks it for 5 hearts
// with B_Unlock; L_Hearts shows the hearts the player has. The padlock then opens and fades out
// (T_Unlock) before the track becomes the selected one. With too few hearts it opens the shop's
// heart counter above itself, so that stepping back from the shop returns
// here.
class LockedTrackInfo : public Screen, public TakesGameContext {
public:
    // Hearts one track costs.
    static constexpr int kCost = 5;
    // Seconds from the press of B_Unlock until the padlock opens, and the
    // length of its fade.
    static constexpr double kOpenDelay = 0.5;
    static constexpr double kFadeSeconds = 3.0;
    static constexpr const char* unlocked_texture = "textures/unlocked.png";

    explicit LockedTrackInfo(std::string name = "LockedTrackInfo");
    std::string_view type_name() const override { return "LockedTrackInfo"; }

    // Id of the track the dialog offers.
    std::string track_to_unlock;
    // True while the padlock animation runs; track presses wait for it.
    bool unlocking = false;

    engine::Descendant<engine::TextureRect> tr_track{this, "TR_Track"};  // TR_Track
    engine::Child<engine::Tween> t_unlock{this, "T_Unlock"};             // T_Unlock
    engine::Child<engine::Label> l_hearts{this, "L_Hearts"};             // L_Hearts

    // Offers the track `id`: its icon in TR_Track.
    void update_track_to_unlock(const std::string& id);
    // B_Unlock released: spends the hearts and runs the padlock animation,
    // or opens the shop's counter when hearts are too few.
    void unlock();
    // A step back closes the dialog and brings back the start button.
    bool back() override;

    void ready() override;
    // The hearts shown follow the held count (earned in the shop above, too).
    void process(double dt) override;

private:
    engine::Task play_unlock(std::string id);
    SelectTrack* select_track() const;
    // Closes the dialog over the track grid, whose start button comes back.
    void close_to_grid();
    engine::Descendant<engine::BaseButton> b_unlock_{this, "B_Unlock"};
};

}  // namespace game
