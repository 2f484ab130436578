#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Child.h"
#include "engine/core/Children.h"
#include "engine/ui/BaseButton.h"
#include "engine/ui/Chart.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "engine/ui/LineEdit.h"
#include "game/RaceHistory.h"
#include "game/TakesGameContext.h"
#include "game/ui/MarbleNames.h"
#include "game/ui/Screen.h"

namespace game {

// The statistics screen (a child of UI, over the main menu): what the race
// history says, read anew each time the screen opens. CH_Followed charts the
// followed marble's place in the last kFollowedRaces races (better places
// higher), CH_Winners the kTopWinners marbles with the most wins with their
// flags, the totals labels count races, laps, eliminations and hearts earned
// by long races, and SC_Table/VB_Rows lists every marble that raced (flag,
// name, races, wins, podiums, best and mean place, and its championships:
// titles with the final podiums in brackets). The Header buttons sort
// the table by their column (again: the other way round), and
// Header/L_SortArrow stands at the sorted column's button, pointing up for
// the smallest (or A) first, down for the largest first; typing in
// LE_Search keeps the marbles whose name holds the text, whatever the case.
class Statistics : public Screen, public TakesGameContext {
public:
    static constexpr std::size_t kFollowedRaces = 50;
    static constexpr std::size_t kTopWinners = 10;
    // A table row's size, px: the list's width less its scroll bar.
    static constexpr engine::Vec2 kRowSize{1740, 66};

    enum class Column { Name, Races, Wins, Podiums, Best, Mean, Titles };

    explicit Statistics(std::string name = "Statistics");
    std::string_view type_name() const override { return "Statistics"; }

    // Shows `history` (opening the screen reads the data folder's).
    void show_history(RaceHistory history);
    // Sorts the table by `column`; the same column again turns the order round.
    void sort_by(Column column);
    // Keeps the rows whose name (in the current language) holds `query`,
    // ignoring case; empty keeps every row. Typing in the search field calls it.
    void filter_by_name(std::string query);
    // The codes of the table's rows, top to bottom.
    const std::vector<std::string>& row_codes() const { return row_codes_; }
    // Whether the table runs from the smallest value (or A) down, as the
    // sort arrow shows it.
    bool ascending() const;
    // A marble's name in the current language (its code when unknown).
    std::string marble_name(const std::string& code) const;
    void close();
    // Escape: as its close button.
    bool cancel() override {
        close();
        return true;
    }

    void set_visible(bool on) override;
    void ready() override;

private:
    void reload();
    void fill_charts();
    void fill_totals();
    void fill_table();
    void place_sort_arrow();

    RaceHistory history_;
    MarbleNames names_;
    std::vector<std::string> row_codes_;
    std::string query_;  // folded to lower case
    Column column_ = Column::Wins;
    bool reversed_ = false;

    engine::Child<engine::Chart> followed_{this, "CH_Followed"};
    engine::Child<engine::Chart> winners_{this, "CH_Winners"};
    engine::Child<engine::Label> followed_empty_{this, "L_FollowedEmpty"};
    engine::Child<engine::Label> winners_empty_{this, "L_WinnersEmpty"};
    engine::Child<engine::Control> rows_{this, "SC_Table/VB_Rows"};
    engine::Child<engine::LineEdit> search_{this, "LE_Search"};
    engine::Child<engine::Label> sort_arrow_{this, "Header/L_SortArrow"};
    engine::Child<engine::BaseButton> b_close_{this, "B_Close"};
    // The Header button of each column, in Column order.
    engine::Children<engine::BaseButton> sort_buttons_{
        this, std::array{"Header/B_SortName", "Header/B_SortRaces", "Header/B_SortWins",
                         "Header/B_SortPodiums", "Header/B_SortBest", "Header/B_SortMean",
                         "Header/B_SortTitles"}};
    engine::Children<engine::Label> totals_{
        this,
        std::array{"Totals/L_Races", "Totals/L_Laps", "Totals/L_Eliminated", "Totals/L_Hearts"}};
};

}  // namespace game
