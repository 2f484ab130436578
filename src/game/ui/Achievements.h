#pragma once

#include <string>

#include "engine/core/Child.h"
#include "engine/ui/BaseButton.h"
#include "engine/ui/Control.h"
#include "game/TakesGameContext.h"
#include "game/ui/Screen.h"

namespace game {

// The game's own list of its eleven achievements (a child of UI, over the
// main menu), opened by the main menu's achievements button when no games
// service is installed. Each row (SC_List/VB_List/P_<name>) shows the
// achievement's title and description in the current language and whether
// it is unlocked, and when, as this device recorded it (AchievementRecord);
// a_collector also shows its count. Rows are built anew each time the screen
// is shown.
class Achievements : public Screen, public TakesGameContext {
public:
    // Size of a row, px: the list's width less its scroll bar.
    static constexpr engine::Vec2 kRowSize{1156, 150};

    explicit Achievements(std::string name = "Achievements");
    std::string_view type_name() const override { return "Achievements"; }

    // The message key of an achievement's title ("a_top10" -> "ACH_TOP10");
    // its description's key ends in "_D".
    static std::string title_key(std::string_view name);

    // Rebuilds the rows from the settings file.
    void fill_list();
    void close();
    // Escape: as its close button.
    bool cancel() override {
        close();
        return true;
    }

    void set_visible(bool on) override;
    void ready() override;

private:
    engine::Child<engine::Control> list_{this, "SC_List/VB_List"};
    engine::Child<engine::BaseButton> b_close_{this, "B_Close"};
};

}  // namespace game
