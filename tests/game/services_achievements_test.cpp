// The games-service wrapper: sign-in at start, the finale's reports, the
// achievements button, and the callbacks' console lines.
#include <string>
#include <vector>

#include "engine/ui/BaseButton.h"
#include "engine/ui/Control.h"
#include "game/App.h"
#include "game/GameServices.h"
#include "race_fixture.h"
#include "services_fixture.h"

namespace {

using services_test::ConsoleCapture;
using services_test::RecordingGames;

// The game scene built with a recording games service installed.
struct GamesScene {
    RecordingGames games;
    ConsoleCapture console;
    race_test::GameScene* g = nullptr;
    std::unique_ptr<race_test::GameScene> scene;

    GamesScene() {
        game::GamesService::install(&games);
        scene = std::make_unique<race_test::GameScene>();
        g = scene.get();
        games.wrapper = g->app->game_services;
    }
    ~GamesScene() { games.wrapper = nullptr; }  // the scene goes first
    bool press_achievements() const {
        auto* b = g->app->ui->find_as<engine::BaseButton>("MainMenu/P_Buttons/B_Achievements");
        return b && b->press();
    }
};

TEST(ServicesAchievements, IdentifiersAreConfiguredServiceIds) {
    race_test::Content content;
    game::GameServices gs;
    const std::vector<std::string> ids = {gs.a_quandrel, gs.a_top100, gs.a_top50, gs.a_top10,
                                          gs.a_bronze,   gs.a_silver, gs.a_gold,  gs.a_shopping,
                                          gs.a_collector, gs.a_odds,  gs.a_unlucky};
    for (std::size_t i = 0; i < ids.size(); ++i) {
        EXPECT_EQ(ids[i].size(), 18u) << i;
        for (std::size_t j = 0; j < i; ++j) EXPECT_NE(ids[i], ids[j]) << i << " " << j;
    }
    EXPECT_EQ(gs.constant_name(gs.a_gold), "a_gold");
}

TEST(ServicesAchievements, SignInAtStartAndTheCallbacksLines) {
    GamesScene s;
    EXPECT_EQ(s.games.calls, (std::vector<std::string>{"initialize 100 ''", "sign_in"}));
    ASSERT_EQ(s.games.listener(), s.g->app->game_services);
    s.games.listener()->sign_in_succeeded("player-1");
    s.games.listener()->sign_in_failed(4);
    s.games.listener()->game_saved();
    s.games.listener()->game_save_failed();
    EXPECT_EQ(s.console.lines,
              (std::vector<std::string>{"Successful sign in", "Failed to sign in with error code 4",
                                        "Game saved successfully", "Failed to save game"}));
}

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
        GamesScene s;
        s.games.calls.clear();
        s.g->app->num_countries = c.starters;
        s.g->app->player_result = c.place;
        s.g->app->spawn_marbles_end_race();
        EXPECT_EQ(s.games.unlocked_names(), c.reported) << c.starters << " " << c.place;
    }
}

TEST(ServicesAchievements, ButtonWhileSignedOutSignsInAgainAndOpensNothing) {
    GamesScene s;
    s.games.calls.clear();
    s.games.signed_in = false;
    ASSERT_TRUE(s.press_achievements());
    EXPECT_EQ(s.games.calls, std::vector<std::string>{"sign_in"});
    EXPECT_EQ(s.console.lines, std::vector<std::string>{"Retrying to sign in"});
    s.games.signed_in = true;
    ASSERT_TRUE(s.press_achievements());
    EXPECT_EQ(s.games.calls, (std::vector<std::string>{"sign_in", "show_achievements"}));
}

TEST(ServicesAchievements, WithoutAGamesServiceNothingHappens) {
    ConsoleCapture console;
    race_test::GameScene g;
    ASSERT_EQ(g.app->game_services->service, nullptr);
    auto* b = g.app->ui->find_as<engine::BaseButton>("MainMenu/P_Buttons/B_Achievements");
    ASSERT_TRUE(b && b->press());
    g.app->spawn_marbles_end_race();
    EXPECT_TRUE(console.lines.empty());
}

}  // namespace
