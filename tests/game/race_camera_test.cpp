// The race camera: following the followed marble inside the map, the whole
// course whenever that marble is not racing, a focus laid over either, and
// the race view's camera button and keys, in the game scene.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board_fixture.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera2D.h"
#include "game/Mixer.h"
#include "game/RaceCamera.h"
#include "game/RaceEntrant.h"
#include "game/ui/CameraToggle.h"

namespace {

using board_test::GameScene;
using game::RaceCamera;

// The game scene in a running lap with the followed marble `kCode` in the
// world, held still wherever a test puts it.
struct Followed : GameScene {
    static inline const std::string kCode = codes(1)[0];
    engine::RigidBody* marble = nullptr;

    Followed() {
        app->settings().sel_country_iso = kCode;
        // The race has begun: the drum no longer reseeds marbles.
        app->mixer()->move_cam = true;
        // The camera is up on the map, where the race start's lift leaves it.
        app->cam()->set_global_position(RaceCamera::kWholeCourse.centre);
        start_lap(1, 10, 5);
        auto body = game::Catalogue::create_marble(resources(), kCode);
        // Out of reach of every wall and area (they would move it), so that
        // it stays where a test puts it.
        body->set_collision_layer(0);
        body->set_collision_mask(0);
        body->set_position({600, -1118});
        marble = dynamic_cast<engine::RigidBody*>(app->marbles()->add(std::move(body)));
        EXPECT_NE(marble, nullptr);
        marble->set_gravity_scale(0);
        camera().set_follow(true);
    }

    RaceCamera& camera() const { return *app->race_camera(); }
    engine::Camera2D& view() const { return *app->cam(); }

    // Marbles sits at the world's origin.
    void put(engine::Vec2 at) {
        marble->set_position(at);
        marble->set_linear_velocity({0, 0});
        tree.step();
    }
    // The barrier opens and the marble rises out of the tunnel onto the course.
    void race_on_course(engine::Vec2 at = {960, -1620}) {
        app->race_model().lap_opened();
        put({960, -1620});
        put(at);
    }
};

TEST(RaceCameraFollow, StaysInsideTheMapNearEveryEdge) {
    // At twice the magnification the view is 960 x 540 px: its centre keeps
    // 480 px from the map's sides and 270 px from its top and bottom.
    struct Case {
        const char* where;
        engine::Vec2 marble, centre;
    };
    const std::vector<Case> cases = {
        {"middle", {960, -1620}, {960, -1620}},
        {"inside_near_the_corner", {500, -1880}, {500, -1880}},
        {"left_edge", {10, -1620}, {480, -1620}},
        {"right_edge", {1910, -1700}, {1440, -1700}},
        {"top_edge", {1200, -2150}, {1200, -1890}},
        {"bottom_edge", {700, -1090}, {700, -1350}},
        {"top_left_corner", {5, -2155}, {480, -1890}},
        {"bottom_right_corner", {1915, -1085}, {1440, -1350}},
        {"outside_the_map", {2400, -2600}, {1440, -1890}},
    };
    Followed g;
    g.race_on_course();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        g.put(c.marble);
        const RaceCamera::View goal = g.camera().goal();
        EXPECT_EQ(goal.zoom, RaceCamera::kFollowZoom);
        EXPECT_NEAR(goal.centre.x, c.centre.x, 1e-3);
        EXPECT_NEAR(goal.centre.y, c.centre.y, 1e-3);
    }
}

TEST(RaceCameraFollow, EasesOntoTheMarbleWithoutOvershootOrLeavingTheMap) {
    Followed g;
    g.race_on_course({30, -2140});
    const engine::Vec2 goal{480, -1890};
    float last_distance = g.view().global_position().distance_to(goal);
    for (int frame = 0; frame < 180; ++frame) {
        g.put({30, -2140});
        const engine::Rect2 seen = g.view().visible_rect();
        EXPECT_GE(seen.position.x, -0.01f) << frame;
        EXPECT_GE(seen.position.y, -2160.01f) << frame;
        EXPECT_LE(seen.end().x, 1920.01f) << frame;
        EXPECT_LE(seen.end().y, -1079.99f) << frame;
        const float distance = g.view().global_position().distance_to(goal);
        EXPECT_LE(distance, last_distance + 1e-3f) << frame;
        last_distance = distance;
    }
    EXPECT_LT(last_distance, 1.0f);
    EXPECT_NEAR(g.view().zoom(), RaceCamera::kFollowZoom, 1e-3);
}

TEST(RaceCameraFollow, ShowsTheWholeCourseWhileTheMarbleIsNotRacing) {
    struct Case {
        const char* what;
        int spots;  // the lap's spots: 0 eliminates the next finisher
        void (*act)(Followed&);
    };
    const std::vector<Case> cases = {
        {"waiting_in_the_tunnel", 5,
         [](Followed& g) {
             g.app->race_model().lap_opened();
             g.put({600, -1118});
         }},
        {"before_the_barrier_opens", 5,
         [](Followed& g) {
             g.put({960, -1620});
         }},
        {"finished_and_back_to_the_tunnel", 5,
         [](Followed& g) {
             g.race_on_course();
             g.app->race_model().marble_ended(dynamic_cast<game::RaceEntrant*>(g.marble));
             g.tree.step();
         }},
        {"eliminated", 0,
         [](Followed& g) {
             g.race_on_course();
             g.app->race_model().marble_ended(dynamic_cast<game::RaceEntrant*>(g.marble));
             g.tree.step();
             g.marble = nullptr;  // freed
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Followed g;
        g.app->race().spots_left = c.spots;
        c.act(g);
        EXPECT_EQ(g.camera().followed_on_course(), nullptr);
        EXPECT_EQ(g.camera().goal(), RaceCamera::kWholeCourse);
        g.seconds(3);
        EXPECT_LT(g.view().global_position().distance_to(RaceCamera::kWholeCourse.centre), 1.0f);
        EXPECT_NEAR(g.view().zoom(), 1, 1e-3);
    }
}

TEST(RaceCameraFollow, ComesBackToTheMarbleInTheNextLap) {
    Followed g;
    g.race_on_course({700, -1700});
    ASSERT_EQ(g.camera().followed_on_course(), g.marble);
    g.app->race_model().marble_ended(dynamic_cast<game::RaceEntrant*>(g.marble));  // qualifies
    g.tree.step();
    EXPECT_EQ(g.camera().followed_on_course(), nullptr);
    g.app->race_model().lap_opened();  // the next lap: out of the tunnel again
    g.put({600, -1118});
    EXPECT_EQ(g.camera().followed_on_course(), nullptr);
    g.put({300, -1500});
    EXPECT_EQ(g.camera().followed_on_course(), g.marble);
}

// Display frames of 1/60 s of real time as slow motion runs them: a
// physics step every fourth frame. Returns the longest move of the camera's
// centre in one frame, px.
float slow_frames(Followed& g, double seconds) {
    float longest = 0;
    const long n = std::lround(seconds * 60);
    for (long i = 0; i < n; ++i) {
        const engine::Vec2 before = g.view().global_position();
        g.camera().frame(1.0 / 60);
        if (i % 4 == 3) g.tree.step();
        longest = std::max(longest, g.view().global_position().distance_to(before));
    }
    return longest;
}

TEST(RaceCameraFocus, EasesInOnTheSpotThenBackToWhereTheMarbleIsNow) {
    Followed g;
    g.race_on_course({700, -1700});
    g.seconds(3);  // the camera is on the marble
    g.camera().focus({1900, -1100}, 3);
    // A spot at the map's corner: the closer view stays inside the map too.
    const RaceCamera::View focus = g.camera().goal();
    EXPECT_EQ(focus.zoom, 3);
    EXPECT_NEAR(focus.centre.x, 1920 - 320, 1e-3);
    EXPECT_NEAR(focus.centre.y, -1080 - 180, 1e-3);
    // In without a jump (the way is about 1,100 px; eased over 30 frames a
    // frame moves it at most 1.5/30 of it), and there in the ease's time.
    EXPECT_LT(slow_frames(g, RaceCamera::kFocusEaseSeconds), 60.0f);
    EXPECT_NEAR(g.view().global_position().x, focus.centre.x, 1e-3);
    EXPECT_NEAR(g.view().global_position().y, focus.centre.y, 1e-3);
    EXPECT_EQ(g.view().zoom(), 3);

    // The follow camera leaves a held focus alone while its marble moves on,
    // and the game paused holds the focus too.
    for (int i = 0; i < 30; ++i) g.put({300, -1500});
    g.tree.set_paused(true);
    slow_frames(g, 0.5);
    g.tree.set_paused(false);
    EXPECT_TRUE(g.camera().focused());
    EXPECT_NEAR(g.view().global_position().x, focus.centre.x, 1e-3);
    EXPECT_EQ(g.view().zoom(), 3);

    // Released, it eases back to the marble where it is now.
    g.camera().release_focus();
    const RaceCamera::View marble_now{{480, -1500}, RaceCamera::kFollowZoom};
    EXPECT_EQ(g.camera().goal(), marble_now);
    EXPECT_LT(slow_frames(g, RaceCamera::kFocusEaseSeconds - 0.05), 60.0f);
    EXPECT_TRUE(g.camera().focused());
    slow_frames(g, 0.1);
    EXPECT_FALSE(g.camera().focused());
    EXPECT_EQ(g.camera().goal(), marble_now);
    EXPECT_LT(g.view().global_position().distance_to(marble_now.centre), 0.5f);
    EXPECT_NEAR(g.view().zoom(), RaceCamera::kFollowZoom, 1e-3);

    // The mode changes on the way back (the player presses F): the camera
    // turns to it without a jump.
    g.camera().set_follow(false);
    g.camera().focus({960, -1300}, 2);
    slow_frames(g, 0.6);
    g.camera().release_focus();
    slow_frames(g, 0.25);
    g.camera().set_follow(true);
    EXPECT_LT(slow_frames(g, 0.35), 40.0f);
    EXPECT_FALSE(g.camera().focused());
    g.seconds(3);
    EXPECT_LT(g.view().global_position().distance_to(marble_now.centre), 1.0f);
    EXPECT_NEAR(g.view().zoom(), RaceCamera::kFollowZoom, 1e-3);

    // Over the whole course the focus hands back to it, and the camera rests.
    g.camera().set_follow(false);
    g.camera().focus({960, -1300}, 2);
    slow_frames(g, 0.6);
    g.camera().release_focus();
    slow_frames(g, 0.6);
    EXPECT_FALSE(g.camera().focused());
    g.seconds(0.5);
    EXPECT_EQ(g.view().global_position(), RaceCamera::kWholeCourse.centre);
    EXPECT_EQ(g.view().zoom(), 1);
}

TEST(RaceCameraToggle, ShownWithThePauseButtonAndSwitchesTheMode) {
    Followed g;
    g.camera().set_follow(false);
    auto* toggle = g.app->find_as<game::CameraToggle>("UI/B_Camera");
    ASSERT_NE(toggle, nullptr);
    g.ui("B_Pause")->set_visible(false);
    g.tree.step();
    EXPECT_FALSE(toggle->visible());
    g.ui("B_Pause")->set_visible(true);
    g.tree.step();
    ASSERT_TRUE(toggle->visible());
    EXPECT_EQ(toggle->text(), "Follow");
    ASSERT_TRUE(toggle->press());
    EXPECT_TRUE(g.camera().following());
    EXPECT_EQ(toggle->text(), "Course");
    ASSERT_TRUE(toggle->press());
    EXPECT_FALSE(g.camera().following());
    EXPECT_EQ(toggle->text(), "Follow");
}

}  // namespace
