// The games-service wrapper: sign-in at start, the finale's reports, the
// achievements button, the callbacks' console lines, and the record of every
// report kept on the device with the game's own list of it.
#include <string>
#include <vector>

#include "engine/settings/ConfigFile.h"
#include "engine/ui/BaseButton.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "game/AchievementRecord.h"
#include "game/App.h"
#include "game/GameServices.h"
#include "race_fixture.h"
#include "services_fixture.h"

namespace {

using services_test::ConsoleCapture;
using services_test::RecordingGames;

// The game scene built with a recording games service.
struct GamesScene {
    // Declared before the scene, so it is destroyed after it: the services hold a pointer to this
    // object for as long as the scene lives.
    RecordingGames games;
    std::unique_ptr<race_test::GameScene> scene =
        std::make_unique<race_test::GameScene>(race_test::GameScene::Unstarted{});
    race_test::GameScene* g = scene.get();
    // Attached before the constructor body starts the game, so lines printed during start are
    // captured too. Being declared last, it is also destroyed before the services it was given.
    ConsoleCapture console{g->services};

    GamesScene() {
        // The service has to be set before start, because the wrapper initializes it and signs in
        // while the game starts.
        g->services.set_games(&games);
        g->start(7);
        games.wrapper = g->app->game_services();
    }
    ~GamesScene() { games.wrapper = nullptr; }  // the scene goes first
    // False both when the button is missing and when the press is refused, so one ASSERT_TRUE
    // covers the two.
    bool press_achievements() const {
        auto* b = g->app->ui()->find_as<engine::BaseButton>("MainMenu/P_Buttons/B_Achievements");
        return b && b->press();
    }
};

TEST(ServicesAchievements, IdentifiersAreConfiguredServiceIds) {
    race_test::Content content;
    engine::SceneTree tree(content.services);
    // The identifiers are read from the packaged configuration on entering a tree.
    auto& gs = *tree.root().add(std::make_unique<game::GameServices>());
    const std::vector<std::string> ids = {gs.a_quandrel,  gs.a_top100, gs.a_top50,  gs.a_top10,
                                          gs.a_bronze,    gs.a_silver, gs.a_gold,   gs.a_shopping,
                                          gs.a_collector, gs.a_odds,   gs.a_unlucky};
    // Compares each pair once. Two equal identifiers would unlock the wrong achievement and leave
    // constant_name without a single answer.
    for (std::size_t i = 0; i < ids.size(); ++i) {
        EXPECT_EQ(ids[i].size(), 18u) << i;
        for (std::size_t j = 0; j < i; ++j) EXPECT_NE(ids[i], ids[j]) << i << " " << j;
    }
    EXPECT_EQ(gs.constant_name(gs.a_gold), "a_gold");
}

TEST(ServicesAchievements, SignInAtStartAndTheCallbacksLines) {
    GamesScene s;
    // The order matters here: the service is initialized first and asked to sign in second, with
    // no press from the player.
    EXPECT_EQ(s.games.calls, (std::vector<std::string>{"initialize 100 ''", "sign_in"}));
    ASSERT_EQ(s.games.listener(), s.g->app->game_services());
    s.games.listener()->sign_in_succeeded("player-1");
    s.games.listener()->sign_in_failed(4);
    s.games.listener()->game_saved();
    s.games.listener()->game_save_failed();
    EXPECT_EQ(s.console.lines,
              (std::vector<std::string>{"Successful sign in", "Failed to sign in with error code 4",
                                        "Game saved successfully", "Failed to save game"}));
}

// The place counts only from 197 starters on: with 196 even the winner gets a_quandrel alone. The
// limits are inclusive, so place 100 still earns a_top100 and 101 does not, and they add up: place
// 3 earns all three top reports plus a_bronze. A medal goes to its exact place, so the winner gets
// a_gold without a_bronze.
TEST(ServicesAchievements, FinaleReportsByFieldSizeAndPlace) {
    struct Case {
        int starters, place;
        std::vector<std::string> reported;
    };
    const std::vector<Case> cases = {
        {197, 1, {"a_quandrel", "a_top100", "a_top50", "a_top10", "a_gold"}},
        {197, 3, {"a_quandrel", "a_top100", "a_top50", "a_top10", "a_bronze"}},
        {197, 11, {"a_quandrel", "a_top100", "a_top50"}},
        {197, 100, {"a_quandrel", "a_top100"}},
        {197, 101, {"a_quandrel"}},
        {196, 1, {"a_quandrel"}},
    };
    for (const auto& c : cases) {
        // A new scene for each case, so that no report or race state carries over from the one
        // before.
        GamesScene s;
        // Drops the calls made at start, leaving only what the finale reports.
        s.games.calls.clear();
        // No race is run: the two fields the reports depend on are set by hand, then the finale is
        // opened directly.
        s.g->app->race().num_countries = c.starters;
        s.g->app->race().player_result = c.place;
        s.g->app->spawn_marbles_end_race();
        EXPECT_EQ(s.games.unlocked_names(), c.reported) << c.starters << " " << c.place;
    }
}

TEST(ServicesAchievements, ButtonWhileSignedOutSignsInAgainAndOpensNothing) {
    GamesScene s;
    s.games.calls.clear();
    s.games.signed_in = false;
    ASSERT_TRUE(s.press_achievements());
    // The press only retries the sign-in. The list is not opened afterwards, so the player has to
    // press again.
    EXPECT_EQ(s.games.calls, std::vector<std::string>{"sign_in"});
    EXPECT_EQ(s.console.lines, std::vector<std::string>{"Retrying to sign in"});
    s.games.signed_in = true;
    ASSERT_TRUE(s.press_achievements());
    // The calls were not cleared between the presses, so the first sign_in is still listed; the
    // second press added show_achievements alone.
    EXPECT_EQ(s.games.calls, (std::vector<std::string>{"sign_in", "show_achievements"}));
}

TEST(ServicesAchievements, WithoutAGamesServiceNothingIsReportedOrPrinted) {
    race_test::GameScene g{race_test::GameScene::Unstarted{}};
    ConsoleCapture console{g.services};
    g.start(7);
    // start ran without set_games, which leaves the wrapper in the tree with a null service. Both
    // the button and the finale must cope with that.
    ASSERT_EQ(g.app->game_services()->service, nullptr);
    auto* b = g.app->ui()->find_as<engine::BaseButton>("MainMenu/P_Buttons/B_Achievements");
    ASSERT_TRUE(b && b->press());
    g.app->spawn_marbles_end_race();
    EXPECT_TRUE(console.lines.empty());
}

// Every report is also kept on the device, in the settings file's own
// section, with or without a games service: unlocked, when, and the
// collector's count. The first unlock's time stays.
TEST(ServicesAchievements, EveryReportIsKeptInTheSettingsFile) {
    GamesScene s;
    // Each unlock costs one heart, so two hearts pay for the two unlocks in this test.
    s.g->app->settings().hearts = 2;
    ASSERT_TRUE(s.g->press("MainMenu/P_Buttons/B_Shop"));
    ASSERT_TRUE(s.g->press("Shop/Categories/B_States"));
    ASSERT_TRUE(s.g->press("Shop/StatesCountries/TB_ENG"));
    s.g->tree.step();  // the first subdivision is selected a frame later
    ASSERT_TRUE(s.g->press("Shop/States/B_Unlock"));
    // The same purchase also raises a_collector, but that is a count and not yet an unlock, so it
    // is missing from this list.
    ASSERT_EQ(s.games.unlocked_names(), (std::vector<std::string>{"a_shopping"}));

    const std::string path = game::App::settings_path(s.g->resources());
    using game::AchievementRecord;
    const auto shopping = AchievementRecord::read(path, "a_shopping");
    EXPECT_TRUE(shopping.unlocked);
    // The time is the clock's, so only its length is compared: 16 characters, date and minutes.
    EXPECT_EQ(shopping.when.size(), std::string("2026-12-30 09:15").size()) << shopping.when;
    EXPECT_EQ(AchievementRecord::read(path, "a_collector").count, 1);
    EXPECT_FALSE(AchievementRecord::read(path, "a_collector").unlocked);
    EXPECT_FALSE(AchievementRecord::read(path, "a_gold").unlocked);
    engine::ConfigFile file;
    ASSERT_TRUE(file.load(path));
    EXPECT_TRUE(file.has_section_key("Achievements", "a_shopping_unlocked"));
    EXPECT_FALSE(file.has_section_key("Settings", "a_shopping_unlocked"));
    // 2 hearts less the one spent. The default of 0 differs from the expected 1, so a lost key
    // would fail here.
    EXPECT_EQ(file.get_value("Settings", "hearts", 0), 1) << "the shop's own keys stay";

    // A second unlock keeps the first one's time and counts on.
    engine::ConfigFile::write_keys(path, {{"a_shopping_when", "2020-01-01 00:00"}}, "Achievements");
    ASSERT_TRUE(s.g->press("Shop/States/B_Unlock"));
    // The old date was written in above because two unlocks within the same minute would give
    // equal times and hide an overwrite.
    EXPECT_EQ(AchievementRecord::read(path, "a_shopping").when, "2020-01-01 00:00");
    EXPECT_EQ(AchievementRecord::read(path, "a_collector").count, 2);
    // The collector is complete with every subdivision.
    const int goal = s.g->app->game_services()->collector_goal();
    EXPECT_GT(goal, 100);
    // The count stands at 2, so adding goal - 2 reaches the goal exactly, and reaching it is what
    // unlocks.
    ASSERT_TRUE(game::AchievementRecord::increment(path, "a_collector", goal - 2, goal));
    EXPECT_TRUE(AchievementRecord::read(path, "a_collector").unlocked);
}

// Without a games service the achievements button opens the game's own list
// of the eleven, with titles and descriptions in the current language and
// each one's state on this device.
TEST(ServicesAchievements, WithoutAGamesServiceTheButtonOpensTheLocalList) {
    race_test::GameScene g(race_test::GameScene::Unstarted{});
    const std::string path = game::App::settings_path(g.resources());
    // Both sections are written before start, so the game comes up in German with these records
    // already on the device.
    engine::ConfigFile::write_keys(path, {{"language", "de"}});
    engine::ConfigFile::write_keys(
        path,
        {{"a_gold_unlocked", true}, {"a_gold_when", "2026-12-24 18:00"}, {"a_collector_count", 3}},
        "Achievements");
    g.start(7);
    ASSERT_TRUE(g.press("MainMenu/P_Buttons/B_Achievements"));
    ASSERT_TRUE(g.shown("Achievements"));
    EXPECT_TRUE(g.shown("MainMenu")) << "shown over the menu";
    auto* list = g.ui("Achievements/SC_List/VB_List");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->child_count(), 11u);
    const auto text = [&](const std::string& row, const char* label) {
        auto* l =
            g.app->find_as<engine::Label>("UI/Achievements/SC_List/VB_List/" + row + "/" + label);
        return l ? l->text() : std::string("<none>");
    };
    EXPECT_EQ(text("P_a_gold", "L_Title"), "Gold");
    EXPECT_EQ(text("P_a_gold", "L_Description"), "Gewinne ein Rennen mit 197 oder mehr Murmeln.");
    // The state is the translated word followed by the stored time, unchanged.
    EXPECT_EQ(text("P_a_gold", "L_State"), "Freigeschaltet 2026-12-24 18:00");
    EXPECT_EQ(text("P_a_top10", "L_Title"), "Top 10");
    // Nothing was written for a_top10, and a record without keys reads as locked.
    EXPECT_EQ(text("P_a_top10", "L_State"), "Gesperrt");
    // Only the text up to the slash is matched, so the test does not depend on how many
    // subdivisions make up the goal.
    EXPECT_NE(text("P_a_collector", "L_Description").find("Freigeschaltete Murmeln: 3 / "),
              std::string::npos);
    // rfind with position 0 matches only at the start, so this rejects a title that begins with
    // ACH_, whichever achievement it belongs to.
    for (const char* name : game::AchievementRecord::kNames)
        EXPECT_NE(text(std::string("P_") + name, "L_Title").rfind("ACH_", 0), 0u) << name;

    ASSERT_TRUE(g.press("Achievements/B_Close"));
    EXPECT_FALSE(g.shown("Achievements"));
}

}  // namespace
