#pragma once

#include <string>

#include "engine/core/Child.h"
#include "engine/ui/Button.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "game/ClipMaker.h"
#include "game/TakesGameContext.h"

namespace game {

// "Save clip" on the between-laps screen and at the finale: asks the front
// end's clip maker for the lap just run (or the finale), then shows how far
// it is with a bar and a cancel button, and what came of it. Shown only
// where a clip can be made (a maker, and a race a seed plays back). It never
// touches the race: the clip is made off the game's thread.
class ClipOffer : public engine::Control, public TakesGameContext {
public:
    explicit ClipOffer(std::string name = "ClipOffer");
    std::string_view type_name() const override { return "ClipOffer"; }

    void ready() override;
    void process(double dt) override;
    // Shows how the clip maker is doing. process() does it at each step;
    // the front end also calls it once per display frame, since no step
    // runs while a between-laps screen is held.
    void refresh();

    // Button handlers.
    void save_clip();
    void cancel_clip();

    engine::Button* b_save_clip() const { return b_save_clip_; }
    engine::Button* b_cancel_clip() const { return b_cancel_clip_; }
    engine::Label* l_clip_status() const { return l_clip_status_; }
    engine::Panel* p_clip_fill() const { return p_clip_fill_; }

private:
    ClipMaker* maker() const;
    // The controls for `status`, and whether a clip can be asked for now.
    void show(const ClipMaker::Status& status);

    engine::Child<engine::Button> b_save_clip_{this, "B_SaveClip"};
    engine::Child<engine::Button> b_cancel_clip_{this, "B_CancelClip"};
    engine::Child<engine::Panel> p_clip_bar_{this, "P_ClipBar"};
    engine::Child<engine::Panel> p_clip_fill_{this, "P_ClipBar/P_ClipFill"};
    engine::Child<engine::Label> l_clip_status_{this, "L_ClipStatus"};
    float bar_width_ = 0;  // the fill's width when whole, px
    // The lap (0: the finale) whose clip was last asked for, so that its
    // outcome stays shown only on its own screen.
    int asked_for_ = -1;
    // The flow's stage at the last refresh: entering a lap or the finale
    // begins a part (ClipMaker::part_began).
    int last_stage_ = -1;
};

}  // namespace game
