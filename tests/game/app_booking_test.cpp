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
    Booking(int marbles, int spots, int lap = 1) {
        app->race().num_countries = marbles;
        app->race().countries_left = marbles;
        app->race().spots_left = spots;
        app->race().current_lap = lap;
        app->race().results.assign(lap, {});
    }
    game::CountryMarble* marble(std::size_t i) const {
        return dynamic_cast<game::CountryMarble*>(app->marbles()->child(i));
    }
    std::string code(std::size_t i) const {
        return game::race_rules::marble_code(marble(i)->scene_path());
    }
    engine::NullAudioBackend& audio() const {
        return dynamic_cast<engine::NullAudioBackend&>(services.audio());
    }
    std::size_t pops() const { return audio().starts_of("audio/sfx/pop.wav"); }
};

// The referee's rules run without a scene (race_model_test); here the game
// scene's marbles take its decisions: a qualifier stops and is moved into the
// tunnel by its own next step and pops, a marble out of the race leaves the
// world at the frame's end in silence, and the final's finishers pop too.
TEST(AppBooking, TheSceneCarriesOutEachBooking) {
    struct Case {
        const char* what;
        int spots;
        bool final_lap;
        bool stays;  // back to the tunnel
        bool pops;
    };
    const std::vector<Case> cases = {
        {"the last spot", 1, false, true, true},
        {"no spot left", 0, false, false, false},
        {"through the final", 3, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Booking b(20, c.spots);
        b.app->race().final_lap = c.final_lap;
        auto* marble = b.marble(0);
        marble->set_linear_velocity({300, 40});
        const auto pops = b.pops();
        const std::size_t before = b.app->marbles()->child_count();
        b.app->race_model().marble_ended(marble);
        EXPECT_EQ(b.pops(), pops + (c.pops ? 1 : 0));
        if (!c.stays) {
            EXPECT_TRUE(marble->is_queued_for_deletion());
            b.tree.step();
            EXPECT_EQ(b.app->marbles()->child_count(), before - 1);
            continue;
        }
        EXPECT_TRUE(marble->teleport);
        EXPECT_EQ(marble->teleport_pos, b.app->marbles_tp_position());
        EXPECT_EQ(marble->linear_velocity(), (engine::Vec2{0, 0}));
        b.tree.step();
        EXPECT_FALSE(marble->teleport);
        EXPECT_LT((marble->global_position() - b.app->marbles_tp_position()).length(), 20.0f);
        EXPECT_EQ(b.app->marbles()->child_count(), before);
    }
}

// What a game scene's body says of itself to the referee: a marble made
// from another scene than a marble's runs in no race, and one already
// leaving the world is not booked again.
TEST(AppBooking, OnlyTheMarblesOfTheRaceAreBooked) {
    Booking b(20, 10);
    game::CountryMarble* stranger = b.marble(2);
    stranger->set_scene_path("scenes/tracks/1/track.scene");
    b.app->race_model().marble_ended(stranger);
    b.marble(3)->queue_free();
    b.app->race_model().marble_ended(b.marble(3));
    EXPECT_EQ(b.app->race().finished, 0);
    b.app->race_model().marble_ended(b.marble(0));
    EXPECT_EQ(b.app->race().finished, 1);
    EXPECT_EQ(b.app->race().spots_left, 9);
}

TEST(AppBooking, AchievementsOfTheFollowedMarble) {
    struct Case {
        const char* what;
        int marbles, lap, last_result;
        bool eliminated;  // booked after the spots are gone
        std::vector<std::string> unlocked;
    };
    const std::vector<Case> cases = {
        {"eliminated in lap 1 of 197", 197, 1, 1000, true, {"a_unlucky"}},
        {"eliminated in lap 2 of 197", 197, 2, 1000, true, {}},
        {"eliminated in lap 1 of 196", 196, 1, 1000, true, {}},
        {"same place again, 197", 197, 2, 1, false, {"a_odds"}},
        {"same place again, 196", 196, 2, 1, false, {}},
        {"better than before", 197, 2, 2, false, {}},
    };
    for (const auto& c : cases) {
        Booking b(c.marbles, c.eliminated ? 0 : 10, c.lap);
        b.app->settings().sel_country_iso = b.code(0);
        b.marble(0)->last_result = c.last_result;
        services_test::RecordingGames games;
        games.attach(*b.app->game_services());
        b.app->race_model().marble_ended(b.marble(0));
        EXPECT_EQ(games.unlocked_names(), c.unlocked) << c.what;
        EXPECT_EQ(b.app->race().player_eliminated, c.eliminated) << c.what;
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
