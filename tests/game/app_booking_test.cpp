/*
 * Checks how a finish is booked by handing marbles straight to the race model, so no lap has to be
 * run. A fixture sets the race counters, then a test books marbles by their index among the
 * scene's children and reads back places, spots left, eliminations, sounds and achievements.
 * Booking takes effect at once in the counters, while teleports and removals wait for the next
 * tree step, so several tests check before and after one. The last test leaves booking out and
 * drives a lone marble's move requests.
 */
#include "engine/physics/PhysicsBody.h"
#include "engine/resources/PackedScene.h"
#include "engine/services/AudioBackend.h"
#include "engine/services/NullAudioBackend.h"
#include "game/CountryMarble.h"
#include "game/GameServices.h"
#include "game/RaceRules.h"
#include "race_fixture.h"
#include "services_fixture.h"

namespace {

// A game scene in the middle of lap `lap` of a race of `marbles` marbles,
// booking the mixer's marbles by hand the way a good teleport does.
struct Booking : race_test::GameScene {
    // The results get one empty list per lap up to the current one, so lap 4 is read at index 3.
    Booking(int marbles, int spots, int lap = 1) {
        app->race().num_countries = marbles;
        app->race().countries_left = marbles;
        app->race().spots_left = spots;
        app->race().current_lap = lap;
        app->race().results.assign(lap, {});
    }
    // Looks the marble up by its present child index. A removed marble stays a child until a step
    // ends, after which later indices move down by one.
    game::CountryMarble* marble(std::size_t i) const {
        return dynamic_cast<game::CountryMarble*>(app->marbles()->child(i));
    }
    // Derived from the scene path, so a marble whose path is changed no longer yields its
    // country's code.
    std::string code(std::size_t i) const {
        return game::race_rules::marble_code(marble(i)->scene_path());
    }
    engine::NullAudioBackend& audio() const {
        return dynamic_cast<engine::NullAudioBackend&>(services.audio());
    }
    std::size_t pops() const { return audio().starts_of("audio/sfx/pop.wav"); }
};

TEST(AppBooking, The180thQualifiesAndThe181stIsEliminated) {
    Booking b(197, 180);
    ASSERT_GE(b.app->marbles()->child_count(), 197u);
    // 180 spots less 179 bookings leaves one, which puts the next marble exactly on the boundary.
    for (std::size_t i = 0; i < 179; ++i) b.app->race_model().marble_ended(b.marble(i));
    EXPECT_EQ(b.app->race().spots_left, 1);

    auto* last_spot = b.marble(179);
    // Moving beforehand, so the zero velocity checked below must come from the booking.
    last_spot->set_linear_velocity({300, 40});
    const auto pops = b.pops();
    b.app->race_model().marble_ended(last_spot);
    EXPECT_EQ(b.app->race().spots_left, 0);
    EXPECT_EQ(last_spot->result, 180);
    EXPECT_EQ(last_spot->last_result, 180);
    EXPECT_TRUE(last_spot->teleport);
    EXPECT_EQ(last_spot->teleport_pos, b.app->marbles_tp_position());
    EXPECT_EQ(last_spot->linear_velocity(), (engine::Vec2{0, 0}));
    EXPECT_FALSE(last_spot->is_queued_for_deletion());
    EXPECT_EQ(b.pops(), pops + 1);

    auto* first_out = b.marble(180);
    b.app->race_model().marble_ended(first_out);
    // The count runs on below zero: 180 spots less 181 finishers is -1.
    EXPECT_EQ(b.app->race().spots_left, -1);
    EXPECT_EQ(b.app->race().finished, 181);
    EXPECT_TRUE(first_out->is_queued_for_deletion());
    EXPECT_FALSE(first_out->teleport);
    // Before the final lap the lap's results list only the eliminated; the 180 qualifiers are
    // absent.
    EXPECT_EQ(b.app->race().results[0], std::vector<std::string>{b.code(180)});
    EXPECT_EQ(b.pops(), pops + 1);  // no sound for an elimination

    // The teleport is applied by the marble's own next step; the removal at the frame's end.
    const std::size_t before = b.app->marbles()->child_count();
    // The child count is taken before this step, so it still includes the marble queued for
    // removal.
    b.tree.step();
    EXPECT_FALSE(last_spot->teleport);
    EXPECT_LT((last_spot->global_position() - b.app->marbles_tp_position()).length(), 20.0f);
    EXPECT_EQ(b.app->marbles()->child_count(), before - 1);
}

TEST(AppBooking, TheFinalLapRanksEveryoneAndPops) {
    Booking b(3, 3, 4);
    b.app->race().final_lap = true;
    const auto pops = b.pops();
    for (std::size_t i = 0; i < 3; ++i) b.app->race_model().marble_ended(b.marble(i));
    // In the final lap every finisher enters the results, in booking order, and each one pops.
    EXPECT_EQ(b.app->race().results[3],
              (std::vector<std::string>{b.code(0), b.code(1), b.code(2)}));
    EXPECT_EQ(b.pops(), pops + 3);
    EXPECT_FALSE(b.app->race().player_eliminated);
}

TEST(AppBooking, ConsecutivePositionsInOneStepEachMarbleOnceNonMarblesIgnored) {
    Booking b(20, 10);
    b.app->race_model().marble_ended(b.marble(0));
    b.app->race_model().marble_ended(b.marble(1));
    EXPECT_EQ(b.marble(0)->result, 1);
    EXPECT_EQ(b.marble(1)->result, 2);

    // Reported again in the same step (a second teleport area), or already
    // leaving the world: booked once.
    b.app->race_model().marble_ended(b.marble(1));
    b.marble(3)->queue_free();
    b.app->race_model().marble_ended(b.marble(3));
    EXPECT_EQ(b.app->race().finished, 2);
    // A later step of the same lap is no new finish either.
    b.tree.step();
    // The step has already carried out the teleport, so a pending teleport alone cannot be what
    // blocks a second booking.
    b.app->race_model().marble_ended(b.marble(1));
    EXPECT_EQ(b.marble(1)->result, 2);
    EXPECT_EQ(b.app->race().finished, 2);
    EXPECT_EQ(b.app->race().spots_left, 8);

    engine::PhysicsBody* stranger = b.marble(2);
    // The object is still a country marble by type; only its scene path changes, so the path
    // decides whether it is booked.
    stranger->set_scene_path("scenes/tracks/1/track.scene");
    b.app->race_model().marble_ended(stranger);
    b.app->race_model().marble_ended(nullptr);
    EXPECT_EQ(b.app->race().finished, 2);
    EXPECT_EQ(b.app->race().spots_left, 8);
}

TEST(AppBooking, AchievementsOfTheFollowedMarble) {
    struct Case {
        const char* what;
        int marbles, lap, last_result;
        bool eliminated;  // booked after the spots are gone
        std::vector<std::string> unlocked;
    };
    // The rows change one condition at a time: 197 marbles against 196, lap 1 against lap 2, and
    // an earlier place equal to the new one or not.
    const std::vector<Case> cases = {
        {"eliminated in lap 1 of 197", 197, 1, 1000, true, {"a_unlucky"}},
        {"eliminated in lap 2 of 197", 197, 2, 1000, true, {}},
        {"eliminated in lap 1 of 196", 196, 1, 1000, true, {}},
        {"same place again, 197", 197, 2, 1, false, {"a_odds"}},
        {"same place again, 196", 196, 2, 1, false, {}},
        {"better than before", 197, 2, 2, false, {}},
    };
    for (const auto& c : cases) {
        // With no spots the first booking is already an elimination; with 10 it qualifies in place
        // 1.
        Booking b(c.marbles, c.eliminated ? 0 : 10, c.lap);
        b.app->settings().sel_country_iso = b.code(0);
        b.marble(0)->last_result = c.last_result;
        services_test::RecordingGames games;
        games.attach(*b.app->game_services());
        b.app->race_model().marble_ended(b.marble(0));
        EXPECT_EQ(games.unlocked_names(), c.unlocked) << c.what;
        EXPECT_EQ(b.app->race().player_eliminated, c.eliminated) << c.what;
        // Places count finishers, not spots, so even the eliminated marble records 1 as the first
        // to finish.
        EXPECT_EQ(b.marble(0)->last_result, 1) << c.what;
    }
}

TEST(AppBooking, TeleportRequestsTheLastOneWins) {
    race_test::Content content;
    engine::SceneTree tree(content.services);
    auto root = std::make_unique<engine::Node2D>("World");
    auto packed = content.resources().load_scene("scenes/countries/" +
                                                 race_test::catalogue_codes(1).at(0) + ".scene");
    auto body = packed->instantiate_as<game::CountryMarble>();
    ASSERT_NE(body, nullptr);
    auto* m = root->add(std::move(body));
    tree.set_current_scene(std::move(root));
    tree.step();
    // At rest, the marble should stay within a unit of its target, while the spin shows that a
    // requested move, unlike a booked finish, does not stop it.
    m->set_linear_velocity({0, 0});
    m->set_angular_velocity(2.0f);
    m->request_move({100, 100});
    m->request_move({1500, 900});
    tree.step();
    EXPECT_FALSE(m->teleport);
    EXPECT_LT((m->global_position() - engine::Vec2{1500, 900}).length(), 1.0f);
    EXPECT_NEAR(m->angular_velocity(), 2.0f, 1e-3);  // velocities are kept
}

}  // namespace
