// The race view's keys, as both front ends hand them to the game: 1..4 the
// speed, F the camera, each only while its button is shown.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board_fixture.h"
#include "game/RaceCamera.h"
#include "game/WatchClock.h"
#include "game/ui/SpeedButton.h"
#include "game/ui/WatchKeys.h"

namespace {

using board_test::GameScene;

TEST(WatchKeys, ChooseTheSpeedAndTheCameraOnlyInTheRaceView) {
    struct Case {
        const char* what;
        bool race_view;  // the pause button and its neighbours are shown
        char key;
        bool acts;
        int speed;  // the watch clock's speed after the key
        bool following;
    };
    const std::vector<Case> cases = {
        {"three_in_the_race_view", true, '3', true, 4, false},
        {"four_in_the_race_view", true, '4', true, 8, false},
        {"f_in_the_race_view", true, 'f', true, 1, true},
        {"capital_f", true, 'F', true, 1, true},
        {"five_chooses_nothing", true, '5', false, 1, false},
        {"another_letter", true, 'g', false, 1, false},
        // The menu's screens (a search field among them) take digits as text:
        // the speed stays.
        {"a_digit_on_the_menu", false, '2', false, 1, false},
        {"f_on_the_menu", false, 'f', false, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameScene g;
        g.ui("B_Pause")->set_visible(c.race_view);
        g.tree.step();
        EXPECT_EQ(game::WatchKeys::press(*g.app, c.key), c.acts);
        g.tree.step();
        EXPECT_EQ(g.app->watch_clock().speed(), c.speed);
        // The speed belongs to the race, never to the settings.
        EXPECT_FALSE(g.stored("settings.cfg", "watch_speed").has_value());
        EXPECT_EQ(g.app->race_camera()->following(), c.following);
        if (!c.race_view) continue;
        EXPECT_EQ(g.button("B_Speed")->text(), game::SpeedButton::label(c.speed));
        EXPECT_EQ(g.button("B_Camera")->text(), c.following ? "Course" : "Follow");
    }
}

}  // namespace
