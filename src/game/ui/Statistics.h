#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ui/Control.h"
#include "game/RaceHistory.h"

namespace engine {
class Chart;
class Label;
}  // namespace engine

namespace game {

// The statistics screen (a child of UI, over the main menu): what the race
// history says, read anew each time the screen opens. CH_Followed charts the
// followed marble's place in the last kFollowedRaces races (better places
// higher), CH_Winners the kTopWinners marbles with the most wins with their
// flags, the totals labels count races, laps, eliminations and hearts earned
// by long races, and SC_Table/VB_Rows lists every marble that raced (flag,
// name, races, wins, podiums, best and mean place). The Header buttons sort
// the table by their column (again: the other way round); B_SearchPrev and
// B_SearchNext step through the initials of the names (L_Search shows the
// one chosen, or "all"), keeping the marbles whose name starts with it.
class Statistics : public engine::Control {
public:
    static constexpr std::size_t kFollowedRaces = 50;
    static constexpr std::size_t kTopWinners = 10;
    // A table row's size, px: the list's width less its scroll bar.
    static constexpr engine::Vec2 kRowSize{1740, 72};

    enum class Column { Name, Races, Wins, Podiums, Best, Mean };

    explicit Statistics(std::string name = "Statistics");
    std::string_view type_name() const override { return "Statistics"; }

    // Shows `history` (opening the screen reads the data folder's).
    void show_history(RaceHistory history);
    // Sorts the table by `column`; the same column again turns the order round.
    void sort_by(Column column);
    // Keeps the rows whose name starts with `initial` (a whole character,
    // UTF-8); empty keeps every row.
    void filter_by_initial(std::string initial);
    // The codes of the table's rows, top to bottom.
    const std::vector<std::string>& row_codes() const { return row_codes_; }
    // Steps the search through "all" and the initials, by -1 or +1, round.
    void step_search(int by);
    // The initials the search steps through after "all", in order.
    const std::vector<std::string>& initials() const { return initials_; }
    // A marble's name in the current language (its code when unknown).
    std::string marble_name(const std::string& code) const;
    void close();

    void set_visible(bool on) override;
    engine::ChildDeclarations declared_children() const override;
    void ready() override;

private:
    void reload();
    void fill_charts();
    void fill_totals();
    void fill_search();
    void fill_table();
    void learn_names();

    RaceHistory history_;
    std::unordered_map<std::string, std::string> names_;
    std::vector<std::string> row_codes_;
    std::vector<std::string> initials_;
    std::string initial_;
    Column column_ = Column::Wins;
    bool reversed_ = false;

    engine::Chart* followed_ = nullptr;
    engine::Chart* winners_ = nullptr;
    engine::Label* followed_empty_ = nullptr;
    engine::Label* winners_empty_ = nullptr;
    engine::Control* rows_ = nullptr;
    engine::Label* search_label_ = nullptr;
    int search_index_ = 0;  // 0: all, else initials_[search_index_ - 1]
};

}  // namespace game
