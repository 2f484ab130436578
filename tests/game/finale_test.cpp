// The finale's celebration over the results board: the podium's flags, the
// confetti, how long it lasts against the pour of the final rows, and that
// it leaves the race alone.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board_fixture.h"
#include "engine/physics/CollisionObject.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollContainer.h"
#include "game/Finale.h"

namespace {

using board_test::GameScene;
using game::Finale;

// A one-lap race of `marbles` finishers in the order of codes(), over, with
// the between-laps screen offering the results.
struct EndedRace : GameScene {
    std::vector<std::string> field;

    explicit EndedRace(int marbles) : EndedRace(codes(marbles)) {}
    explicit EndedRace(std::vector<std::string> finishers) : field(std::move(finishers)) {
        const int marbles = static_cast<int>(field.size());
        app->race().num_countries = marbles;
        start_lap(1, marbles, marbles, true);
        app->race().race_ended = true;  // a race of one lap: the final one
        for (const auto& code : field) {
            finish(code);
            tree.run_steps(3);
        }
        seconds(1.1);
        EXPECT_TRUE(lap_ended()->visible());
    }

    Finale& finale() const { return *app->find_as<Finale>("Finale"); }
    // The final rows poured so far (the blank rows that close the list left out).
    std::size_t ranked_rows() const {
        std::size_t n = 0;
        for (engine::Node* row : rows())
            if (auto* iso = board_test::label(row, "L_ISO"); iso && !iso->text().empty()) ++n;
        return n;
    }
};

bool has_body(const engine::Node& node) {
    if (dynamic_cast<const engine::CollisionObject*>(&node)) return true;
    for (const auto& c : node.children())
        if (has_body(*c)) return true;
    return false;
}

TEST(Finale, LastsNoLongerThanThePourOfTheFinalRows) {
    // Small fields pour in less than the celebration's length, which then
    // shortens to the pour; a big one is cut at the length.
    struct Case {
        int marbles;
        double length;  // s
    };
    for (const Case c : {Case{2, 0.5}, Case{6, 1.5}, Case{26, Finale::kLength}}) {
        SCOPED_TRACE(c.marbles);
        EndedRace g(c.marbles);
        EXPECT_FALSE(g.finale().running());
        ASSERT_TRUE(g.button("LapEnded/LapOptions/B_Menu")->press());
        ASSERT_TRUE(g.finale().running());
        EXPECT_DOUBLE_EQ(g.finale().length(), c.length);
        EXPECT_DOUBLE_EQ(Finale::length_for(static_cast<std::size_t>(c.marbles)), c.length);

        // Step by step: the celebration never outlasts the pour.
        int finale_steps = 0, pour_steps = 0;
        for (int step = 0; step < 60 * 10; ++step) {
            g.tree.step();
            if (g.finale().running()) finale_steps = step + 1;
            if (g.ranked_rows() < static_cast<std::size_t>(c.marbles)) pour_steps = step + 1;
        }
        EXPECT_EQ(g.ranked_rows(), static_cast<std::size_t>(c.marbles));
        EXPECT_FALSE(g.finale().running());
        EXPECT_FALSE(g.finale().confetti()->active());
        EXPECT_TRUE(g.finale().visible()) << "the podium stays";
        // The last row comes one row interval before the pour ends.
        EXPECT_LE(finale_steps, pour_steps + 15 + 1);
        EXPECT_NEAR(finale_steps, c.length * 60, 1);
    }
}

TEST(Finale, PodiumFlagsAndConfettiInFrontOfTheBoard) {
    // Packaged marbles: their round flags stand on the podium.
    EndedRace g({"FRA", "BRA", "JPN", "DEU", "ITA"});
    ASSERT_TRUE(g.button("LapEnded/LapOptions/B_Menu")->press());
    Finale& f = g.finale();
    ASSERT_TRUE(f.is_visible_in_tree());
    EXPECT_GT(f.global_z_index(), g.board().global_z_index());
    // The three medal winners in finishing order, growing to full size.
    for (std::size_t place = 0; place < 3; ++place) {
        engine::Sprite* flag = f.flag(place);
        ASSERT_TRUE(flag->visible()) << place;
        EXPECT_EQ(flag->texture_path(), "textures/flags/round/" + g.field[place] + ".png");
    }
    g.seconds(Finale::kGrowSeconds / 2);
    const float half_grown = f.flag(0)->scale().x;
    g.seconds(Finale::kGrowSeconds / 2 + 0.1);
    const float grown = f.flag(0)->scale().x;
    EXPECT_GT(grown, half_grown);
    ASSERT_NE(f.flag(0)->texture(), nullptr);
    EXPECT_NEAR(grown * static_cast<float>(f.flag(0)->texture()->width()), Finale::kWinnerDiameter,
                0.5);
    EXPECT_GT(f.flag(0)->scale().x, f.flag(1)->scale().x * 0.99f);
    // Confetti in the air, over the board.
    EXPECT_EQ(f.confetti()->particles().size(), static_cast<std::size_t>(Finale::kConfettiPieces));
}

// What the player sees once the finale has settled, until they leave: the
// board back at the top of the whole ranking (medals), the podium under the
// board's title, the followed marble's place, and the buttons; the copy
// button pressed on the race-end screen offers to copy again.
TEST(Finale, TheEndStateStaysUntilThePlayerLeaves) {
    // Packaged marbles, whose flags stand on the podium; enough to scroll.
    EndedRace g({"FRA", "BRA", "JPN", "DEU", "ITA", "ESP", "PRT", "BEL", "NLD",
                 "AUT", "CHE", "POL", "SWE", "NOR", "DNK", "FIN", "IRL", "GRC",
                 "HUN", "CZE", "ROU", "BGR", "CAN", "MEX", "ARG", "CHL"});
    g.app->settings().sel_country_iso = g.field[3];
    g.app->race().player_result = 4;
    ASSERT_TRUE(g.button("LapEnded/LapOptions/B_CopyResults")->press());
    ASSERT_EQ(g.button("LapEnded/LapOptions/B_CopyResults")->text(), "Copied!");
    ASSERT_TRUE(g.button("LapEnded/LapOptions/B_Menu")->press());
    EXPECT_EQ(g.button("LapEnded/LapOptions/B_CopyResults")->text(), "Copy results");
    EXPECT_FALSE(g.finale().settled());

    // While the ranking pours in, the list follows its newest rows.
    g.seconds(26 * 0.25 - 1);
    EXPECT_GT(g.board().sc_results()->scroll().y, 0);
    EXPECT_FALSE(g.board().resting());
    g.seconds(6);
    ASSERT_EQ(g.ranked_rows(), 26u);
    EXPECT_TRUE(g.board().resting());
    EXPECT_TRUE(g.finale().settled());
    // ... and stays so, long after the confetti.
    g.seconds(30);
    EXPECT_EQ(g.board().sc_results()->scroll().y, 0) << "the board rests on its top";
    const auto rows = g.rows();
    EXPECT_EQ(board_test::label(rows[0], "L_Position")->text(), "1.");
    EXPECT_EQ(board_test::texture(rows[0], "TR_Triangle")->texture,
              game::Leaderboard::gold_medal_texture);
    EXPECT_EQ(g.board().l_spots_left()->text(), "QUANDREL");

    // The podium stands under the title, clear of it, inside the title panel.
    const engine::Rect2 title = g.board().l_spots_left()->global_rect();
    const engine::Rect2 panel = g.board().p_spots_left()->global_rect();
    for (std::size_t place = 0; place < 3; ++place) {
        SCOPED_TRACE(place);
        engine::Sprite* flag = g.finale().flag(place);
        ASSERT_TRUE(flag->is_visible_in_tree());
        const float radius = (place == 0 ? Finale::kWinnerDiameter : Finale::kPodiumDiameter) / 2;
        EXPECT_NEAR(flag->scale().x * static_cast<float>(flag->texture()->width()), 2 * radius,
                    0.5);
        // Both in world px: the board's controls and the podium over it.
        const engine::Vec2 at = flag->global_position();
        EXPECT_GE(at.y - radius, title.end().y);
        EXPECT_LE(at.y + radius, panel.end().y);
        EXPECT_GE(at.x - radius, panel.position.x);
        EXPECT_LE(at.x + radius, panel.end().x);
    }
    EXPECT_LT(g.finale().flag(0)->position().y, g.finale().flag(1)->position().y)
        << "the winner stands higher";

    auto* place = g.ui("LapEnded/LapOptions/L_Eliminated");
    ASSERT_TRUE(place->is_visible_in_tree());
    EXPECT_EQ(static_cast<engine::Label*>(place)->text(), "Your marble: 4th of 26");
    EXPECT_TRUE(g.ui("LapEnded/LapOptions/B_Menu")->is_visible_in_tree());
    EXPECT_EQ(g.button("LapEnded/LapOptions/B_Menu")->text(), "Main menu");
    EXPECT_TRUE(g.ui("LapEnded/LapOptions/B_CopyResults")->is_visible_in_tree());

    // A drag leaves the list where the player puts it.
    g.board().sc_results()->set_scroll_vertical(200);
    g.board().manual_scrolling = true;
    g.seconds(1);
    g.board().manual_scrolling = false;
    g.seconds(2);
    EXPECT_EQ(g.board().sc_results()->scroll().y, 200);
}

TEST(Finale, TheSameBurstEveryTimeAndTheRaceUntouched) {
    std::vector<engine::Vec2> first;
    for (int run = 0; run < 2; ++run) {
        EndedRace g(6);
        const std::uint64_t game_draw = engine::Random(g.app->rng()).next_u64();
        const std::uint64_t tree_draw = engine::Random(g.tree.random()).next_u64();
        ASSERT_TRUE(g.button("LapEnded/LapOptions/B_Menu")->press());
        g.seconds(0.5);
        std::vector<engine::Vec2> at;
        for (const auto& p : g.finale().confetti()->particles()) at.push_back(p.pos);
        ASSERT_FALSE(at.empty());
        if (run == 0)
            first = at;
        else
            EXPECT_EQ(at, first);
        // Neither random source drew for it, and it has no body in the world.
        EXPECT_EQ(engine::Random(g.app->rng()).next_u64(), game_draw);
        EXPECT_EQ(engine::Random(g.tree.random()).next_u64(), tree_draw);
        EXPECT_FALSE(has_body(g.finale()));
    }
}

}  // namespace
