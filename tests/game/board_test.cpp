// The results board: rows, printer, labels and border, the end of a lap and
// the list's scrolling, driven through the game scene.

#include <string>

#include <gtest/gtest.h>

#include "board_fixture.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollContainer.h"
#include "engine/ui/UiInput.h"

namespace {

using board_test::GameScene;
using board_test::label;
using board_test::texture;
using game::Leaderboard;

struct RowCase {
    const char* what;
    int lap;
    int spots_left;
    bool final_lap;
    bool medals;
    int position;
    const char* trend;
    engine::Color position_tint;
    float triangle_alpha;
    const char* triangle_texture;
    bool flipped;
    engine::Color triangle_tint;  // compared when the triangle shows
};

class BoardRows : public ::testing::TestWithParam<RowCase> {};

TEST_P(BoardRows, PositionTintAndTrendMark) {
    const RowCase& c = GetParam();
    GameScene g;
    g.start_lap(c.lap, 40, 20, c.final_lap);
    g.app->race().spots_left = c.spots_left;
    g.app->race().show_medals = c.medals;
    g.board().add_result(c.position, "textures/flags/rect/QMA.png", "QMA", c.trend);

    ASSERT_EQ(g.rows().size(), 1u);
    engine::Node* row = g.rows().back();
    EXPECT_EQ(label(row, "L_Position")->text(), std::to_string(c.position) + ".");
    EXPECT_EQ(label(row, "L_Position")->modulate(), c.position_tint);
    EXPECT_EQ(texture(row, "TR_Flag")->texture, "textures/flags/rect/QMA.png");
    EXPECT_EQ(label(row, "L_ISO")->text(), "QMA");
    const auto* tri = texture(row, "TR_Triangle");
    EXPECT_EQ(tri->modulate().a, c.triangle_alpha);
    EXPECT_EQ(tri->texture, c.triangle_texture);
    EXPECT_EQ(tri->flip_v, c.flipped);
    if (c.triangle_alpha > 0) {
        EXPECT_EQ(tri->modulate(), c.triangle_tint);
    }
    // The printer shows the latest finisher, except at the finale.
    EXPECT_EQ(g.board().printer_iso()->text(), c.medals ? "" : "QMA");
}

constexpr auto kUp = Leaderboard::up_triangle_texture;
constexpr auto kRight = Leaderboard::right_triangle_texture;
constexpr engine::Color kNone = engine::colors::kTransparent;

INSTANTIATE_TEST_SUITE_P(
    Cases, BoardRows,
    ::testing::Values(RowCase{"lap1_qualifier_has_no_triangle", 1, 5, false, false, 3, "up",
                              Leaderboard::lime, 0, kUp, false, kNone},
                      RowCase{"lap1_eliminated_is_red", 1, -1, false, false, 21, "down",
                              Leaderboard::red, 0, kUp, false, kNone},
                      RowCase{"up_is_cyan", 2, 4, false, false, 7, "up", Leaderboard::lime, 1, kUp,
                              false, Leaderboard::cyan},
                      RowCase{"down_is_flipped_orange", 2, 0, false, false, 8, "down",
                              Leaderboard::lime, 1, kUp, true, Leaderboard::orange},
                      RowCase{"right_is_sideways_purple", 3, -2, false, false, 9, "right",
                              Leaderboard::red, 1, kRight, false, Leaderboard::purple},
                      RowCase{"final_lap_rows_are_lime", 4, -3, true, false, 12, "down",
                              Leaderboard::lime, 1, kUp, true, Leaderboard::orange},
                      RowCase{"finale_first_gold", 5, 0, true, true, 1, "", Leaderboard::white, 1,
                              Leaderboard::gold_medal_texture, false, Leaderboard::white},
                      RowCase{"finale_second_silver", 5, 0, true, true, 2, "", Leaderboard::white,
                              1, Leaderboard::silver_medal_texture, false, Leaderboard::white},
                      RowCase{"finale_third_bronze", 5, 0, true, true, 3, "", Leaderboard::white, 1,
                              Leaderboard::bronze_medal_texture, false, Leaderboard::white},
                      RowCase{"finale_fourth_nothing", 5, 0, true, true, 4, "", Leaderboard::white,
                              0, kUp, false, kNone}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(Board, BlankRowsShowNothingButLengthenTheList) {
    GameScene g;
    auto* list = g.board().results();
    const float before = list->combined_minimum_size().y;
    g.board().add_result(0, "", "", "", true);
    g.board().add_result(0, "", "", "", true);
    ASSERT_EQ(g.rows().size(), 2u);
    for (engine::Node* row : g.rows())
        for (const auto& child : row->children())
            EXPECT_EQ(static_cast<engine::Control*>(child.get())->modulate().a, 0) << child->name();
    EXPECT_GT(list->combined_minimum_size().y, before + 80);
}

TEST(Board, ClearListKeepsTheFixedFirstRow) {
    GameScene g;
    engine::Node* first = g.board().results()->child(0);
    g.board().clear_list();  // only the first row: nothing changes
    g.tree.step();
    ASSERT_EQ(g.board().results()->child_count(), 1u);
    for (int i = 1; i <= 3; ++i) g.board().add_result(i, "", "QMA", "up");
    g.board().clear_list();
    g.tree.step();
    ASSERT_EQ(g.board().results()->child_count(), 1u);
    EXPECT_EQ(g.board().results()->child(0), first);
}

TEST(Board, SpotsLabelAndBorderFollowTheBookings) {
    GameScene g;
    g.start_lap(1, 4, 2);
    EXPECT_EQ(g.board().l_lap()->text(), "Lap 1");
    EXPECT_EQ(g.board().l_countries()->text(), "Marbles: 4");
    EXPECT_EQ(g.board().l_spots_left()->text(), "Spots left: 2");
    EXPECT_EQ(g.board().border_color(), Leaderboard::lime);

    g.finish("QMA");
    EXPECT_EQ(g.board().l_spots_left()->text(), "Spots left: 1");
    EXPECT_EQ(g.board().border_color(), Leaderboard::lime);
    g.finish("QMB");  // takes the last spot
    EXPECT_EQ(g.board().l_spots_left()->text(), "Spots left: 0");
    EXPECT_EQ(g.board().border_color(), Leaderboard::red);
    g.finish("QMC");  // eliminated: the count goes below zero, the label does not
    EXPECT_EQ(g.app->race().spots_left, -1);
    EXPECT_EQ(g.board().l_spots_left()->text(), "Spots left: 0");
    const auto rows = g.rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(label(rows[1], "L_Position")->modulate(), Leaderboard::lime);
    EXPECT_EQ(label(rows[2], "L_Position")->modulate(), Leaderboard::red);
}

TEST(Board, FinalLapHidesTheSpotsAndNeverTurnsRed) {
    GameScene g;
    g.start_lap(3, 3, 0, true);
    EXPECT_EQ(g.app->race().spots_left, 3);  // the spots count the marbles still to finish
    EXPECT_EQ(g.board().l_lap()->text(), "Final lap");
    EXPECT_FALSE(g.board().l_spots_left()->visible());
    g.finish("QMA");
    g.finish("QMB");
    g.finish("QMC");
    EXPECT_EQ(g.board().border_color(), Leaderboard::lime);
    for (engine::Node* row : g.rows())
        EXPECT_EQ(label(row, "L_Position")->modulate(), Leaderboard::lime);
}

// The lap ends once, 1 s after its last booking, even when the last marble
// finishes within a second of the one that took the last spot.
TEST(Board, EndOfLapIsRaisedOnceOneSecondAfterTheLastBooking) {
    GameScene g;
    g.start_lap(1, 3, 2);
    auto* screen = g.lap_ended();
    int openings = 0;
    bool was_open = false;
    auto watch = [&](int steps) {
        for (int i = 0; i < steps; ++i) {
            g.tree.step();
            if (screen->visible() && !was_open) ++openings;
            was_open = screen->visible();
        }
    };
    g.finish("QMA");
    watch(30);
    g.finish("QMB");  // last spot
    watch(30);        // 0.5 s later, the last marble
    g.finish("QMC");
    EXPECT_EQ(g.board().printer_iso()->text(), "QMC");
    g.board().update_spots_left();  // a refresh without a booking changes nothing
    watch(58);
    EXPECT_EQ(openings, 0);
    watch(3);
    EXPECT_EQ(openings, 1);
    EXPECT_FALSE(g.app->race_model().lap_end_due());
    EXPECT_EQ(g.board().printer_iso()->text(), "");
    EXPECT_EQ(g.board().printer_flag()->texture, "");
    EXPECT_FALSE(g.ui("B_Pause")->visible());

    screen->set_visible(false);
    was_open = false;
    g.board().update_spots_left();
    watch(180);
    EXPECT_EQ(openings, 1);
}

// How far the newest booked row's bottom lies below the list's view, px
// (0 or less: in view).
float newest_row_below_view(game::Leaderboard& board) {
    auto* sc = board.sc_results();
    engine::Control::update_layout_tree(*sc);
    const auto& rows = board.results()->children();
    const auto* newest = dynamic_cast<const engine::Control*>(rows.back().get());
    return newest->global_rect().end().y - sc->global_rect().end().y;
}

// Rows booked as fast as a 197-marble lap books them (7.5 a second, one every
// 8 steps) never run out of view; rows booked slowly leave the list at its 2
// px a step.
TEST(Board, AutoScrollKeepsTheNewestRowInView) {
    GameScene g;
    auto* sc = g.board().sc_results();
    float worst = -1e9f;
    for (int i = 1; i <= 60; ++i) {
        g.board().add_result(i, "", "QMA", "up");
        g.tree.run_steps(8);
        worst = std::max(worst, newest_row_below_view(g.board()));
    }
    EXPECT_LE(worst, 0.5f) << "the newest row left the view by " << worst << " px";
    EXPECT_FLOAT_EQ(sc->scroll_vertical(), sc->max_scroll().y);

    // Once it is in view the list goes on at 2 px a step.
    g.board().clear_list();
    g.tree.step();
    for (int i = 1; i <= 40; ++i) g.board().add_result(i, "", "QMA", "up");
    g.tree.step();
    ASSERT_LE(newest_row_below_view(g.board()), 0.5f);
    for (int i = 0; i < 12; ++i) g.board().add_result(0, "", "", "", true);  // blank rows
    const float before = sc->scroll_vertical();
    g.tree.run_steps(10);
    EXPECT_FLOAT_EQ(sc->scroll_vertical(), before + 20);
}

// A drag moves the list with the pointer and holds the automatic scroll
// until the step after the release; then the list glides back to the newest
// row, and once it is there goes on at 2 px a step.
TEST(Board, AutoScrollYieldsToADrag) {
    GameScene g;
    for (int i = 1; i <= 40; ++i) g.board().add_result(i, "", "QMA", "up");
    auto* sc = g.board().sc_results();
    ASSERT_GT(sc->max_scroll().y, 400);
    EXPECT_EQ(sc->scrollbar_modulate().a, 0);
    g.tree.step();
    const float end = sc->max_scroll().y;
    EXPECT_FLOAT_EQ(sc->scroll_vertical(), end);  // 40 rows at once: straight to the newest

    // The board is drawn in the world: feed it world coordinates.
    engine::UiInput input(&g.board());
    const engine::Vec2 at = sc->global_rect().position + engine::Vec2{100, 100};
    input.dispatch(engine::PointerEvent::down(at));
    input.dispatch(engine::PointerEvent::motion(at + engine::Vec2{0, 30}));
    input.dispatch(engine::PointerEvent::motion(at + engine::Vec2{0, 300}));
    EXPECT_TRUE(g.board().manual_scrolling);
    const float dragged = end - 300;
    EXPECT_FLOAT_EQ(sc->scroll_vertical(), dragged);
    input.dispatch(engine::PointerEvent::motion(at + engine::Vec2{0, 290}));  // back up a little
    EXPECT_FLOAT_EQ(sc->scroll_vertical(), dragged + 10);

    g.tree.run_steps(5);  // held: no automatic scroll
    EXPECT_FLOAT_EQ(sc->scroll_vertical(), dragged + 10);
    input.dispatch(engine::PointerEvent::up(at + engine::Vec2{0, 290}));
    g.tree.step();  // the release is noticed
    EXPECT_FALSE(g.board().manual_scrolling);
    EXPECT_FLOAT_EQ(sc->scroll_vertical(), dragged + 10);
    g.tree.step();  // a tenth of the way back
    EXPECT_FLOAT_EQ(sc->scroll_vertical(), dragged + 10 + 29);

    // The scroll stops at the end of the list.
    g.tree.run_steps(2000);
    EXPECT_FLOAT_EQ(sc->scroll_vertical(), sc->max_scroll().y);
}

}  // namespace

namespace {

// The followed marble's row: its code in the highlight colour, and once the
// newest rows push it out of the list's view, a pinned row at the foot shows
// it; pressing that brings the row back into view for a moment.
TEST(Board, TheFollowedRowIsMarkedAndPinnedWhileOutOfView) {
    GameScene g;
    g.app->settings().sel_country_iso = "QMB";
    Leaderboard& board = g.board();
    auto* sc = board.sc_results();
    engine::Panel* pinned = board.pinned_row();
    ASSERT_NE(pinned, nullptr);
    board.add_result(1, "", "QMA", "up");
    board.add_result(2, "textures/flags/rect/QMB.png", "QMB", "up");
    g.tree.step();
    ASSERT_NE(board.followed_row(), nullptr);
    EXPECT_EQ(label(board.followed_row(), "L_ISO")->modulate(), Leaderboard::followed_tint);
    EXPECT_NE(label(g.rows()[0], "L_ISO")->modulate(), Leaderboard::followed_tint);
    EXPECT_FALSE(pinned->visible()) << "its row is in view";

    for (int i = 3; i <= 40; ++i) {
        board.add_result(i, "", "QMC", "up");
        g.tree.run_steps(4);
    }
    ASSERT_GT(sc->scroll_vertical(), 200);
    ASSERT_TRUE(pinned->visible()) << "the newest rows pushed it out of view";
    EXPECT_EQ(label(pinned, "L_Position")->text(), "2.");
    EXPECT_EQ(label(pinned, "L_ISO")->text(), "QMB");
    EXPECT_EQ(label(pinned, "L_You")->text(), "You");
    EXPECT_EQ(texture(pinned, "TR_Flag")->texture, "textures/flags/rect/QMB.png");

    // The pinned row is the way back: a press shows the row itself.
    engine::UiInput input(&board);
    const engine::Vec2 at = pinned->global_rect().position + engine::Vec2{100, 20};
    input.dispatch(engine::PointerEvent::down(at));
    input.dispatch(engine::PointerEvent::up(at));
    const float shown = sc->scroll_vertical();
    EXPECT_LT(shown, 100);
    g.tree.step();
    EXPECT_FALSE(pinned->visible());
    g.tree.run_steps(Leaderboard::followed_hold_steps - 5);
    EXPECT_FLOAT_EQ(sc->scroll_vertical(), shown) << "held there a moment";
    g.tree.run_steps(60);
    EXPECT_GT(sc->scroll_vertical(), shown) << "then the newest rows again";
    EXPECT_TRUE(pinned->visible());

    // A new lap's list has no row of the followed marble yet.
    board.clear_list();
    g.tree.step();
    EXPECT_EQ(board.followed_row(), nullptr);
    EXPECT_FALSE(pinned->visible());
}

}  // namespace
