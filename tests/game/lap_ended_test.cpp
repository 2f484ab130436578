// The between-laps screen: the next lap, the random-track bag, the lap replay
// and the finale, driven through its buttons in the game scene.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board_fixture.h"
#include "game/GameServices.h"
#include "game/RaceFlow.h"
#include "game/RaceRules.h"
#include "services_fixture.h"

namespace {

using board_test::GameScene;
using board_test::label;
using board_test::texture;
using game::Leaderboard;

// Runs a whole lap: `codes` finish in order, then the lap ends and the
// between-laps screen opens.
void race_lap(GameScene& g, const std::vector<std::string>& codes) {
    for (const auto& code : codes) {
        g.finish(code);
        g.tree.run_steps(3);
    }
    g.seconds(1.1);
    ASSERT_TRUE(g.lap_ended()->visible());
}

std::vector<std::string> first(const std::vector<std::string>& v, std::size_t n) {
    return {v.begin(), v.begin() + static_cast<long>(n)};
}

TEST(LapEndedNextLap, QualifiersInFinishingOrderAndTheNewLapSetUp) {
    GameScene g;
    g.app->settings().elim_per_lap = 1;
    const auto field = GameScene::codes(5);
    g.start_lap(1, 5, 3);
    race_lap(g, field);
    EXPECT_EQ(g.app->race().countries_left, 3);
    EXPECT_EQ(g.app->race().spots_left, 2);  // 3 - elim_per_lap 1

    const int ended_lap_spots = g.app->race().lap_start_spots;
    ASSERT_TRUE(g.button("LapEnded/LapOptions/B_NextLap")->press());
    EXPECT_EQ(g.app->race().current_lap_order, first(field, 3));
    EXPECT_EQ(g.app->race().current_lap_order.size(), static_cast<std::size_t>(ended_lap_spots));
    // The new lap's starting numbers are recorded at once.
    EXPECT_EQ(g.app->race().lap_start_countries, 3);
    EXPECT_EQ(g.app->race().lap_start_spots, 2);
    EXPECT_EQ(g.app->race().current_lap, 2);
    ASSERT_EQ(g.app->race().results.size(), 2u);
    EXPECT_EQ(g.app->race().results[0], (std::vector<std::string>{field[3], field[4]}));
    EXPECT_TRUE(g.app->race().results[1].empty());
    EXPECT_EQ(g.app->race().finished, 0);
    EXPECT_EQ(g.board().border_color(), Leaderboard::lime);
    EXPECT_EQ(g.board().l_lap()->text(), "Lap 2");
    EXPECT_EQ(g.board().l_countries()->text(), "Marbles: 3");
    EXPECT_FALSE(g.lap_ended()->visible());
    EXPECT_TRUE(g.ui("B_Pause")->visible());
    EXPECT_FALSE(g.app->race().race_ended);
    g.tree.step();
    EXPECT_TRUE(g.rows().empty());
    EXPECT_EQ(g.board().results()->child_count(), 1u);

    // The autosave holds the lap just set up.
    auto lap = g.stored("autosave.cfg", "current_lap");
    ASSERT_TRUE(lap);
    EXPECT_EQ(engine::as_int(*lap), 2);
}

TEST(LapEndedNextLap, NextLapFinalSetsRaceEndedAtOnce) {
    GameScene g;
    g.app->settings().elim_per_lap = 1;
    const auto field = GameScene::codes(3);
    g.start_lap(1, 3, 2);
    race_lap(g, field);  // 2 qualifiers, 2 - 1 < 2: the next lap is final
    EXPECT_TRUE(g.app->race().final_lap);
    EXPECT_EQ(g.button("LapEnded/LapOptions/B_NextLap")->text(), "Final lap");

    ASSERT_TRUE(g.button("LapEnded/LapOptions/B_NextLap")->press());
    EXPECT_TRUE(g.app->race().race_ended);
    EXPECT_EQ(g.app->race().spots_left, 2);  // the final lap's spots are its marbles
    EXPECT_FALSE(g.board().l_spots_left()->visible());
    auto saved = g.stored("autosave.cfg", "race_ended");
    ASSERT_TRUE(saved);
    EXPECT_EQ(engine::as_truth(*saved), true);
}

// Presses B_NextLap for `laps` laps in a row and gives the track of each.
std::vector<std::string> tracks_over(GameScene& g, int laps) {
    std::vector<std::string> seen;
    for (int i = 0; i < laps; ++i) {
        g.lap_ended()->set_visible(true);
        EXPECT_TRUE(g.button("LapEnded/LapOptions/B_NextLap")->press());
        seen.push_back(g.app->race().current_track_id);
        g.tree.step();
    }
    return seen;
}

TEST(LapEndedTrackBag, TwoTracksAlternateAndLapTwoLeavesLapOnesTrack) {
    GameScene g;
    g.app->settings().random_tracks = true;
    g.app->settings().unlocked_tracks = {"1", "3"};
    g.app->settings().sel_track_id = "3";
    g.start_lap(1, 30, 28);
    auto* map = g.app->find("MapTemplate");
    auto* old = map->add_child(std::make_unique<engine::Node2D>("Track"));

    const auto seen = tracks_over(g, 6);
    EXPECT_EQ(seen, (std::vector<std::string>{"1", "3", "1", "3", "1", "3"}));
    EXPECT_NE(map->find("Track"), old);  // the old track left the map
    // The autosave names the track of the lap just set up.
    auto saved = g.stored("autosave.cfg", "current_track_id");
    ASSERT_TRUE(saved);
    EXPECT_EQ(engine::as_string(*saved), "3");
}

TEST(LapEndedTrackBag, EveryTrackOncePerCycleNeverTwiceInARow) {
    GameScene g;
    g.app->settings().random_tracks = true;
    g.app->settings().unlocked_tracks = {"1", "2", "3", "4"};
    g.app->settings().sel_track_id = "2";
    g.start_lap(1, 30, 28);
    const auto seen = tracks_over(g, 9);
    EXPECT_NE(seen[0], "2");
    for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_NE(seen[i], seen[i - 1]) << i;
    // Laps 2-4 finish the first cycle (lap 1's track is left out of it); the
    // next four laps race every track once.
    std::vector<std::string> cycle(seen.begin() + 3, seen.begin() + 7);
    std::sort(cycle.begin(), cycle.end());
    EXPECT_EQ(cycle, (std::vector<std::string>{"1", "2", "3", "4"}));
}

TEST(LapEndedTrackBag, OneUnlockedTrackNeverChanges) {
    GameScene g;
    g.app->settings().random_tracks = true;
    g.app->settings().unlocked_tracks = {"1"};
    g.start_lap(1, 30, 28);
    auto* map = g.app->find("MapTemplate");
    auto* track = map->add_child(std::make_unique<engine::Node2D>("Track"));
    tracks_over(g, 3);
    EXPECT_TRUE(g.app->race().track_ids.empty());
    EXPECT_EQ(g.app->race().current_track_id, "1");
    EXPECT_EQ(map->find("Track"), track);
}

// A lap of five with three spots in which the followed marble, the last
// finisher, is eliminated.
struct EliminatedLap : GameScene {
    std::vector<std::string> field = codes(5);
    EliminatedLap() {
        app->settings().sel_country_iso = field[4];
        start_lap(1, 5, 2);
        race_lap(*this, field);
    }
};

TEST(LapEndedReplay, OfferedWhenTheFollowedMarbleLostInTheLap) {
    EliminatedLap g;
    EXPECT_TRUE(g.app->race().player_eliminated);
    EXPECT_TRUE(g.ui("LapEnded/LapOptions/L_Eliminated")->visible());
    EXPECT_TRUE(g.ui("LapEnded/LapOptions/B_ReplayLap")->visible());
    EXPECT_FALSE(g.ui("LapEnded/LapOptions/B_Menu")->visible());
}

TEST(LapEndedReplay, NormalLapReCreatesTheEliminatedAndRestartsTheLap) {
    EliminatedLap g;
    g.app->settings().hearts = 1;
    ASSERT_TRUE(g.button("LapEnded/LapOptions/B_ReplayLap")->press());
    EXPECT_EQ(g.app->settings().hearts, 0);
    EXPECT_EQ(engine::as_int(g.stored("settings.cfg", "hearts").value_or(engine::Variant())), 0);
    EXPECT_FALSE(g.lap_ended()->visible());
    EXPECT_TRUE(g.ui("B_Pause")->visible());
    auto* barrier = g.app->find_as<engine::Node2D>("MapTemplate/SB_StartBarrier");
    ASSERT_NE(barrier, nullptr);
    EXPECT_EQ(barrier->position(), (engine::Vec2{366, 1042}));

    // The followed marble at once at the tunnel exit, the others one by one
    // at the drop point, 0.25 s apart.
    const auto followed = g.marbles_of(g.field[4]);
    ASSERT_EQ(followed.size(), 1u);
    EXPECT_EQ(followed[0]->global_position(), game::RaceFlow::replay_followed_pos);
    ASSERT_EQ(g.marbles_of(g.field[2]).size(), 1u);
    EXPECT_EQ(g.marbles_of(g.field[2])[0]->global_position(), game::RaceFlow::replay_drop_pos);
    EXPECT_TRUE(g.marbles_of(g.field[3]).empty());
    EXPECT_EQ(g.app->race().countries_left, 2);  // still the lap's end values
    g.seconds(0.25);
    ASSERT_EQ(g.marbles_of(g.field[3]).size(), 1u);
    EXPECT_EQ(g.app->race().countries_left, 2);
    g.tree.run_steps(2);
    g.seconds(0.25);

    EXPECT_EQ(g.app->race().countries_left, 5);
    EXPECT_EQ(g.app->race().spots_left, 2);
    EXPECT_EQ(g.app->race().finished, 0);
    EXPECT_FALSE(g.app->race().player_eliminated);
    EXPECT_TRUE(g.app->race().results[0].empty());
    EXPECT_EQ(g.app->race().current_lap, 1);
    EXPECT_EQ(g.board().border_color(), Leaderboard::lime);
    EXPECT_EQ(g.board().l_spots_left()->text(), "Spots left: 2");
    EXPECT_FALSE(g.ui("LapEnded/LapOptions/L_Eliminated")->visible());
    EXPECT_FALSE(g.ui("LapEnded/LapOptions/B_ReplayLap")->visible());
    EXPECT_TRUE(g.rows().empty());
}

TEST(LapEndedReplay, WithoutHeartsNothingChanges) {
    EliminatedLap g;
    g.app->settings().hearts = 0;
    const auto results = g.app->race().results;
    ASSERT_TRUE(g.button("LapEnded/LapOptions/B_ReplayLap")->press());
    g.seconds(1);
    EXPECT_EQ(g.app->settings().hearts, 0);
    EXPECT_EQ(g.app->race().results, results);
    EXPECT_EQ(g.app->race().countries_left, 2);
    EXPECT_TRUE(g.app->race().player_eliminated);
    EXPECT_TRUE(g.marbles_of(g.field[4]).empty());
    EXPECT_FALSE(g.lap_ended()->visible());
    EXPECT_TRUE(g.ui("B_Back")->visible());  // the way back to this screen
    EXPECT_FALSE(g.ui("B_Pause")->visible());
}

TEST(LapEndedReplay, WhenTheNextLapWouldBeFinalTheLapRunsAsAnOrdinaryOne) {
    GameScene g;
    g.app->settings().elim_per_lap = 1;
    const auto field = GameScene::codes(3);
    g.app->settings().sel_country_iso = field[2];
    g.start_lap(1, 3, 2);
    race_lap(g, field);
    ASSERT_TRUE(g.app->race().final_lap);
    g.app->settings().hearts = 2;
    ASSERT_TRUE(g.button("LapEnded/LapOptions/B_ReplayLap")->press());
    g.seconds(0.5);
    EXPECT_FALSE(g.app->race().final_lap);
    EXPECT_EQ(g.app->race().spots_left, 2);
    EXPECT_TRUE(g.board().l_spots_left()->visible());
    EXPECT_EQ(g.board().l_lap()->text(), "Lap 1");
}

// A race of two laps: lap 1 eliminates two of six, the final lap ranks the
// other four; `followed` is the final lap's finisher the player follows.
struct FinishedRace : GameScene {
    std::vector<std::string> field = codes(6);
    // Lap 1: field 0..3 qualify, 4 and 5 are eliminated. Final lap order:
    std::vector<std::string> final_order{field[2], field[0], field[3], field[1]};

    explicit FinishedRace(const std::string& followed, int laps_before = 0,
                          const std::string& locale = "en") {
        app->localisation().set_locale(locale);
        app->settings().sel_country_iso = followed;
        app->race().num_countries = 6;
        app->settings().elim_per_lap = 3;
        start_lap(1 + laps_before, 6, 4);
        race_lap(*this, field);
        EXPECT_TRUE(app->race().final_lap);
        EXPECT_TRUE(button("LapEnded/LapOptions/B_NextLap")->press());
        tree.step();
        race_lap(*this, final_order);
    }
};

TEST(LapEndedFinale, RankingAndTheRaceEndScreen) {
    struct Case {
        int followed;  // index in the field
        int place;
        bool message, replay;
    };
    for (const Case c :
         {Case{0, 2, true, true}, Case{2, 1, true, false}, Case{5, 6, false, false}}) {
        FinishedRace g(GameScene::codes(6)[static_cast<std::size_t>(c.followed)]);
        SCOPED_TRACE(c.followed);
        const auto& f = g.field;
        EXPECT_EQ(g.app->race().final_results,
                  (std::vector<std::string>{f[2], f[0], f[3], f[1], f[4], f[5]}));
        EXPECT_EQ(g.app->race().player_result, c.place);
        auto* eliminated = label(g.ui("LapEnded/LapOptions"), "L_Eliminated");
        EXPECT_EQ(eliminated->visible(), c.message);
        if (c.message) {
            EXPECT_EQ(eliminated->text(),
                      "Your marble finished " + game::race_rules::ordinal_suffix(c.place) + "!");
        }
        EXPECT_EQ(g.ui("LapEnded/LapOptions/B_ReplayLap")->visible(), c.replay);
        EXPECT_FALSE(g.ui("LapEnded/LapOptions/B_NextLap")->visible());
        EXPECT_TRUE(g.ui("LapEnded/LapOptions/B_Menu")->visible());
        EXPECT_EQ(g.button("LapEnded/LapOptions/B_Menu")->text(), "Results");
    }
}

TEST(LapEndedFinale, TheFinalPlaceReadsAsTheLanguageWritesIt) {
    // English ordinals in English; the other languages' sentences take the number.
    // The finale says the place among all the ranked marbles.
    struct Case {
        std::string locale, race_end, finale;
    };
    for (const auto& c : {Case{"en", "Your marble finished 2nd!", "Your marble: 2nd of 6"},
                          Case{"de", "Deine Murmel belegt Platz 2!", "Deine Murmel: Platz 2 von 6"},
                          Case{"fr", "Ta bille termine en position 2!", "Ta bille : place 2 sur 6"},
                          Case{"ja", "あなたのビー玉の順位: 2!", "あなたのビー玉：6個中2位"}}) {
        FinishedRace g(GameScene::codes(6)[0], 0, c.locale);  // finishes 2nd of 6
        ASSERT_EQ(g.app->race().final_results.size(), 6u);
        auto* line = label(g.ui("LapEnded/LapOptions"), "L_Eliminated");
        EXPECT_EQ(line->text(), c.race_end) << c.locale;
        ASSERT_TRUE(g.button("LapEnded/LapOptions/B_Menu")->press());
        EXPECT_TRUE(line->visible()) << c.locale;
        EXPECT_EQ(line->text(), c.finale) << c.locale;
    }
}

TEST(LapEndedFinale, ReplayOfTheFinalLapLinesTheFinalistsUp) {
    FinishedRace g(GameScene::codes(6)[0]);  // finished 2nd
    g.app->settings().hearts = 1;
    ASSERT_TRUE(g.button("LapEnded/LapOptions/B_ReplayLap")->press());
    const std::vector<std::pair<std::string, float>> expected{
        {g.field[0], 405}, {g.field[2], 425}, {g.field[3], 445}, {g.field[1], 465}};
    for (const auto& [code, x] : expected) {
        const auto found = g.marbles_of(code);
        ASSERT_EQ(found.size(), 1u) << code;
        EXPECT_EQ(found[0]->global_position(), (engine::Vec2{x, -1118})) << code;
    }
    // Lap order again, the final lap's list emptied, the lap's numbers back.
    ASSERT_EQ(g.app->race().results.size(), 2u);
    EXPECT_EQ(g.app->race().results[0], (std::vector<std::string>{g.field[4], g.field[5]}));
    EXPECT_TRUE(g.app->race().results[1].empty());
    EXPECT_EQ(g.app->race().countries_left, g.app->race().lap_start_countries);
    EXPECT_TRUE(g.app->race().final_lap);
    EXPECT_TRUE(g.app->race().race_ended);
    EXPECT_EQ(g.app->settings().hearts, 0);
}

TEST(LapEndedFinale, MenuShowsTheRankingWithMedalsThenReloads) {
    FinishedRace g(GameScene::codes(6)[0], 8);  // the final lap is lap 10
    ASSERT_EQ(g.app->race().current_lap, 10);
    g.app->settings().hearts = 1;
    g.app->race().num_countries = 197;  // the full field's achievements
    services_test::RecordingGames games;
    games.attach(*g.app->game_services());
    auto* menu = g.button("LapEnded/LapOptions/B_Menu");
    ASSERT_TRUE(menu->press());
    EXPECT_FALSE(g.stored("autosave.cfg", "current_lap"));
    EXPECT_EQ(menu->text(), "Main menu");
    EXPECT_FALSE(g.ui("LapEnded/LapOptions/B_ReplayLap")->visible());
    // Its place in the finale's words (the reward panel covers it here).
    EXPECT_EQ(label(g.ui("LapEnded/LapOptions"), "L_Eliminated")->text(),
              "Your marble: 2nd of " + std::to_string(g.app->race().final_results.size()));
    // The long-race heart.
    EXPECT_EQ(g.app->settings().hearts, 2);
    EXPECT_EQ(engine::as_int(g.stored("settings.cfg", "hearts").value_or(engine::Variant())), 2);
    EXPECT_FALSE(g.ui("LapEnded/LapOptions")->visible());
    EXPECT_TRUE(g.ui("LapEnded/Reward")->visible());
    EXPECT_TRUE(g.ui("LapEnded/B_Menu2")->is_visible_in_tree());
    // Second place of 197: the widening bounds in order, then the medal.
    EXPECT_EQ(games.unlocked_names(), (std::vector<std::string>{"a_quandrel", "a_top100", "a_top50",
                                                                "a_top10", "a_silver"}));

    g.seconds(0.25 * 6 + 0.1);
    const auto rows = g.rows();
    ASSERT_EQ(rows.size(), 6u + 22u);
    EXPECT_EQ(label(rows[0], "L_Position")->text(), "1.");
    EXPECT_EQ(label(rows[0], "L_Position")->modulate(), Leaderboard::white);
    EXPECT_EQ(texture(rows[0], "TR_Triangle")->texture, Leaderboard::gold_medal_texture);
    EXPECT_EQ(label(rows[3], "L_Position")->text(), "4.");
    EXPECT_EQ(texture(rows[3], "TR_Triangle")->modulate().a, 0);
    EXPECT_EQ(label(rows[0], "L_ISO")->text(), g.field[2]);
    EXPECT_EQ(g.board().border_color(), Leaderboard::white);
    EXPECT_EQ(g.board().l_lap()->text(), "Race results");
    EXPECT_EQ(g.board().l_spots_left()->text(), "QUANDREL");

    ASSERT_TRUE(g.button("LapEnded/B_Menu2")->press());
    g.tree.step();
    games.detach();
    g.bind();  // a fresh game scene (its memory may reuse the old one's address)
    EXPECT_EQ(g.app->race().current_lap, 1);
    EXPECT_FALSE(g.lap_ended()->visible());
}

TEST(LapEndedFinale, ShortRaceEarnsNoHeartAndTheSecondMenuPressReloads) {
    FinishedRace g(GameScene::codes(6)[0], 7);  // the final lap is lap 9
    g.app->settings().hearts = 1;
    auto* menu = g.button("LapEnded/LapOptions/B_Menu");
    ASSERT_TRUE(menu->press());
    EXPECT_EQ(g.app->settings().hearts, 1);
    EXPECT_TRUE(g.ui("LapEnded/LapOptions")->visible());
    EXPECT_FALSE(g.ui("LapEnded/Reward")->visible());
    g.seconds(0.3);  // in the middle of the ranking
    ASSERT_TRUE(menu->press());
    g.tree.step();
    g.bind();
    EXPECT_EQ(g.app->race().current_lap, 1);
    g.seconds(2);
    EXPECT_TRUE(g.rows().empty());
}

}  // namespace

namespace {

// Back from the shop that a replay without hearts opened.
TEST(LapEndedReplay, BackFromTheHeartlessReplayReturnsToTheScreen) {
    for (const bool with_shop : {false, true}) {
        SCOPED_TRACE(with_shop);
        EliminatedLap g;
        g.app->race().race_started = true;
        g.app->settings().hearts = 0;
        engine::Node* shop = g.app->ui()->find("Shop");
        if (!with_shop && shop) {  // a layer without a shop
            g.app->ui()->remove_child(shop);
            shop = nullptr;
        }
        if (with_shop && !shop) {  // a stand-in with the shop's category list
            auto stand_in = std::make_unique<engine::Control>("Shop");
            stand_in->set_visible(false);
            stand_in->add_child(std::make_unique<engine::Control>("Categories"));
            shop = g.app->ui()->add_child(std::move(stand_in));
            g.app->ui()->move_child(shop, 0);  // under the floating buttons
        }
        ASSERT_TRUE(g.button("LapEnded/LapOptions/B_ReplayLap")->press());
        auto* back = g.button("B_Back");
        ASSERT_TRUE(back->visible());
        if (with_shop) {
            EXPECT_TRUE(shop->visible());
            EXPECT_FALSE(shop->find("Categories")->visible());  // the counter-only view
            ASSERT_TRUE(back->press());
            EXPECT_TRUE(shop->find("Categories")->visible());
            EXPECT_FALSE(g.lap_ended()->visible());
        }
        ASSERT_TRUE(back->press());
        if (with_shop) {
            EXPECT_FALSE(shop->visible());
        }
        EXPECT_TRUE(g.lap_ended()->visible());
        EXPECT_FALSE(back->visible());
        EXPECT_TRUE(g.ui("LapEnded/LapOptions/B_ReplayLap")->visible());
    }
}

}  // namespace
