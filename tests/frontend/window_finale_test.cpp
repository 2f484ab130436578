// The finale's end state in a real window (SDL's dummy video driver, or the
// X display when there is one), reached as a player watches a seeded race to
// its end: the board resting on the top of the ranking with its medals, the
// podium under the board's title, the followed marble's place and the
// buttons, which still answer; caught in a screenshot.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollContainer.h"
#include "engine/ui/TextureRect.h"
#include "frontend/sdl/PointerScript.h"
#include "frontend/sdl/WindowedGame.h"
#include "frontend/window_fixture.h"
#include "game/App.h"
#include "game/Finale.h"
#include "game/LapEnded.h"
#include "game/Leaderboard.h"
#include "game/RaceRules.h"

namespace {

namespace fs = std::filesystem;
using frontend::PointerScript;
using frontend::WindowedGame;

constexpr double kFastFrame = 5.0 / 60;

TEST(WindowFinale, TheEndStateShowsTheTopOfTheRankingThePodiumAndYourPlace) {
    const fs::path dir = fs::path(::testing::TempDir()) / "quandrel_window_finale";
    auto options = window_test::quiet_window(dir);
    game::GameOptions race;
    race.participants = {"FRA", "DEU", "ITA", "ESP", "PRT", "BEL", "NLD", "AUT",
                         "CHE", "POL", "SWE", "NOR", "DNK", "FIN", "IRL", "GRC"};
    race.follow = "ITA";
    race.elim_per_lap = 5;
    race.seed = 4;
    race.stall_seconds = 60;
    options.race = race;
    options.lap_pause = 4;  // the end state then stays 8 s
    WindowedGame game(options);
    if (!game.open()) GTEST_SKIP() << "no window can be opened here";
    game::App* app = game.app();
    ASSERT_NE(app, nullptr);

    PointerScript to_finale;
    to_finale.wait_shown("Finale", 40000);
    ASSERT_TRUE(to_finale.run(game, 40000, kFastFrame)) << to_finale.failure();
    const auto* finale = app->find_as<game::Finale>("Finale");
    game::Leaderboard* board = app->leaderboard();
    ASSERT_NE(finale, nullptr);
    ASSERT_NE(board, nullptr);
    int frames = 0;
    for (; frames < 2000 && !finale->settled(); ++frames) ASSERT_TRUE(game.frame(kFastFrame));
    ASSERT_TRUE(finale->settled()) << "the finale never came to rest";
    // The player looks a while: nothing moves on.
    PointerScript look;
    look.wait(60).shot((dir / "finale_end.png").string());
    ASSERT_TRUE(look.run(game, 100, kFastFrame)) << look.failure();
    EXPECT_TRUE(fs::exists(dir / "finale_end.png"));

    // The board on the top of the whole ranking, medals first.
    const auto& ranking = app->race().final_results;
    ASSERT_EQ(ranking.size(), race.participants.size());
    EXPECT_EQ(board->sc_results()->scroll().y, 0);
    engine::Node* first = board->results()->child(1);
    EXPECT_EQ(first->find_as<engine::Label>("L_Position")->text(), "1.");
    EXPECT_EQ(first->find_as<engine::Label>("L_ISO")->text(), ranking[0]);
    EXPECT_EQ(first->find_as<engine::TextureRect>("TR_Triangle")->texture,
              game::Leaderboard::gold_medal_texture);
    // The podium: the first three's flags, under the title, still there.
    const engine::Rect2 title = board->l_spots_left()->global_rect();
    for (std::size_t place = 0; place < 3; ++place) {
        engine::Sprite* flag = finale->flag(place);
        ASSERT_TRUE(flag->is_visible_in_tree()) << place;
        EXPECT_NE(flag->texture_path().find(ranking[place]), std::string::npos) << place;
        const float radius = static_cast<float>(flag->texture()->height()) * flag->scale().y / 2;
        EXPECT_GE(flag->global_position().y - radius, title.end().y) << place;
    }
    // The followed marble's place, and the buttons.
    const auto at = std::find(ranking.begin(), ranking.end(), "ITA");
    ASSERT_NE(at, ranking.end());
    const int place = static_cast<int>(at - ranking.begin()) + 1;
    auto* screen = app->find_lap_ended();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->l_eliminated()->is_visible_in_tree());
    EXPECT_EQ(screen->l_eliminated()->text(),
              "Your marble: " + game::race_rules::ordinal_suffix(place) + " of " +
                  std::to_string(ranking.size()));
    EXPECT_TRUE(screen->b_menu()->is_visible_in_tree());
    EXPECT_EQ(screen->b_menu()->text(), "Main menu");
    ASSERT_TRUE(screen->b_copy_results()->is_visible_in_tree());
    EXPECT_EQ(screen->b_copy_results()->text(), "Copy results");
    PointerScript copy;
    copy.click("UI/LapEnded/LapOptions/B_CopyResults").wait(2);
    ASSERT_TRUE(copy.run(game, 10, kFastFrame)) << copy.failure();
    EXPECT_EQ(screen->b_copy_results()->text(), "Copied!");
    EXPECT_EQ(board->sc_results()->scroll().y, 0) << "the board still rests";

    while (game.frame(kFastFrame)) {
    }
    EXPECT_TRUE(game.result().outcome.completed);
}

}  // namespace
