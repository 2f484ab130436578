/*
 * Shows the race history as two charts, some totals and a table that can be sorted and searched.
 * Opening the screen runs reload, which reads the history and hands it to show_history; that
 * resets sorting and search and fills all three parts. Sorting and searching change only column_,
 * reversed_ or query_ and call fill_table, which builds its rows anew from history_. Names come
 * from names_, which has to be set before the table is filled.
 */
#include "game/ui/Statistics.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "engine/core/SceneTree.h"
#include "engine/ui/BaseButton.h"
#include "engine/ui/Chart.h"
#include "engine/ui/Label.h"
#include "engine/ui/LineEdit.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TextureRect.h"
#include "game/GameContext.h"
#include "game/ui/UiLayer.h"

namespace game {
namespace {

constexpr engine::Color kRowColour = engine::Color::rgb8(0x1b, 0x21, 0x40);
constexpr engine::Color kTextColour = engine::colors::kWhite;

// The table's columns after the flag: left edge and width in a row, px. The
// Header buttons of the scene stand over them.
struct ColumnBox {
    float x, width;
};
constexpr ColumnBox kNameBox{240, 440};
// In the order of the numbers and cells lists in fill_table. Each box starts where the one before
// ends, the first at the name's right edge: 240 + 440 = 680, then 680 + 160 = 840.
constexpr ColumnBox kNumberBoxes[] = {{680, 160},  {840, 160},  {1000, 200},
                                      {1200, 150}, {1350, 170}, {1520, 220}};
constexpr engine::Rect2 kFlagBox{{150, 13}, {60, 40}};

std::string flag_path(const std::string& code) {
    return "textures/flags/rect/" + code + ".png";
}

std::string mean_text(double mean) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", mean);
    return text;
}

engine::Label* add_cell(engine::Control& row, const char* name, ColumnBox box, engine::HAlign align,
                        std::string text) {
    auto label = std::make_unique<engine::Label>(name);
    label->set_rect({{box.x + 8, 0}, {box.width - 16, Statistics::kRowSize.y}});
    label->set_font_size(28);
    label->set_font_color(kTextColour);
    label->set_align(align);
    label->set_valign(engine::VAlign::Center);
    label->set_text(std::move(text));
    return row.add(std::move(label));
}

}  // namespace

Statistics::Statistics(std::string name) : Screen(std::move(name)) {}

void Statistics::ready() {
    if (b_close_) b_close_->pressed.connect([this] { close(); });
    // The button's index is cast to its Column, so sort_buttons_ must follow the enum's order.
    for (std::size_t i = 0; i < sort_buttons_.size(); ++i)
        if (engine::BaseButton* b = sort_buttons_[i])
            b->pressed.connect([this, column = static_cast<Column>(i)] { sort_by(column); });
    if (search_)
        search_->text_changed.connect([this](const std::string& text) { filter_by_name(text); });
    // A screen made visible before it was ready got no data from set_visible, so it loads here.
    if (visible()) reload();
}

void Statistics::set_visible(bool on) {
    // Taken before the base call sets the new state. Showing a screen that is already open keeps
    // its sorting and search, since only a real opening reloads.
    const bool opening = on && !visible();
    engine::Control::set_visible(on);
    if (opening && is_ready()) reload();
}

void Statistics::close() {
    UiLayer::dismiss(*this);
}

void Statistics::reload() {
    const engine::Resources& res = tree()->resources();
    show_history(
        RaceHistory::read(RaceHistory::default_path(res), RaceHistory::packaged_marbles(res)));
}

void Statistics::show_history(RaceHistory history) {
    history_ = std::move(history);
    // fill_table takes its texts and the order of ties from names_, so the names are built first;
    // without a game or a tree the earlier ones stay.
    if (game() && tree()) names_ = MarbleNames(game()->catalogue, tree()->resources());
    column_ = Column::Wins;
    reversed_ = false;
    query_.clear();
    if (search_) {
        search_->set_text("");
        search_->set_placeholder(tr("STATS_SEARCH"));
    }
    fill_charts();
    fill_totals();
    fill_table();
}

std::string Statistics::marble_name(const std::string& code) const {
    return names_.of(code);
}

void Statistics::fill_charts() {
    if (followed_) {
        std::vector<double> places;
        for (int p : history_.followed_places(kFollowedRaces)) places.push_back(p);
        followed_->set_values(std::move(places));
        // A chart without values hides, and the empty text takes its place by reading that
        // visibility just below, so the chart is settled first.
        followed_->set_visible(!followed_->values().empty());
    }
    if (followed_empty_) followed_empty_->set_visible(followed_ && !followed_->visible());
    if (winners_) {
        std::vector<double> wins;
        std::vector<std::string> labels, icons;
        for (const auto* m : history_.top_winners(kTopWinners)) {
            wins.push_back(m->wins);
            labels.push_back(m->code);
            icons.push_back(flag_path(m->code));
        }
        winners_->set_values(std::move(wins));
        winners_->set_category_labels(std::move(labels));
        winners_->set_category_icons(std::move(icons));
        winners_->set_visible(!winners_->values().empty());
    }
    if (winners_empty_) winners_empty_->set_visible(winners_ && !winners_->visible());
}

void Statistics::fill_totals() {
    const RaceHistory::Totals& t = history_.totals();
    // In the order of totals_.
    const std::pair<const char*, std::int64_t> totals[] = {
        {"STATS_T_RACES", t.races},
        {"STATS_T_LAPS", t.laps},
        {"STATS_T_ELIMINATED", t.eliminated},
        {"STATS_T_HEARTS", t.long_races},
    };
    // The bound is the size of totals_, so the array above needs at least as many entries.
    for (std::size_t i = 0; i < totals_.size(); ++i)
        if (engine::Label* l = totals_[i])
            l->set_text(tr(totals[i].first) + ": " + std::to_string(totals[i].second));
}

void Statistics::sort_by(Column column) {
    // Compares with the old column, so it comes before the assignment. From the opening state,
    // pressing Wins gives fewest first, pressing it again most first, and pressing Name then A to
    // Z.
    reversed_ = column == column_ ? !reversed_ : false;
    column_ = column;
    fill_table();
}

void Statistics::filter_by_name(std::string query) {
    query_ = MarbleNames::folded(query);
    fill_table();
}

bool Statistics::ascending() const {
    // Names run A to Z and places best (smallest) first; counts most first.
    const bool natural =
        column_ == Column::Name || column_ == Column::Best || column_ == Column::Mean;
    // Wins is naturally descending: natural is false, and reversed_ makes it ascending. For Best
    // natural is true, and reversed_ turns it descending.
    return natural != reversed_;
}

void Statistics::place_sort_arrow() {
    if (!sort_arrow_) return;
    const engine::BaseButton* button = sort_buttons_[static_cast<std::size_t>(column_)];
    if (!button) return;
    const engine::Rect2 b = button->rect();
    const engine::Vec2 size = sort_arrow_->size();
    // The arrow ends 4 px inside the button's right edge: for an edge at 840 and an arrow 20 wide,
    // x is 816.
    sort_arrow_->set_position({b.end().x - size.x - 4, b.position.y});
    sort_arrow_->set_text(ascending() ? "\u25b2" : "\u25bc");
}

void Statistics::fill_table() {
    place_sort_arrow();
    std::vector<const RaceHistory::Marble*> rows;
    for (const auto& m : history_.marbles())
        if (query_.empty() ||
            MarbleNames::folded(marble_name(m.code)).find(query_) != std::string::npos)
            rows.push_back(&m);
    // Each column's natural order first (names A to Z, counts most first,
    // places best first), ties by name.
    const auto key_less = [this](const RaceHistory::Marble* a, const RaceHistory::Marble* b) {
        switch (column_) {
            case Column::Name:
                // Every pair ties, so the names alone decide.
                return false;
            case Column::Races:
                return a->races > b->races;
            case Column::Wins:
                return a->wins > b->wins;
            case Column::Podiums:
                return a->podiums > b->podiums;
            case Column::Best:
                return a->best < b->best;
            case Column::Mean:
                return a->mean_place() < b->mean_place();
            case Column::Titles: {
                // Titles first, then season podiums: (2, 1) comes before (1, 5). A marble without
                // season results counts as (0, 0).
                const auto key = [this](const RaceHistory::Marble* m) {
                    const auto* s = history_.season_marble(m->code);
                    return s ? std::pair{s->titles, s->podiums} : std::pair{0, 0};
                };
                return key(a) > key(b);
            }
        }
        return false;
    };
    std::vector<std::pair<std::string, const RaceHistory::Marble*>> named;
    for (const auto* m : rows) named.emplace_back(marble_name(m->code), m);
    // Reversal is done in the comparison, not by turning the list round, so ties stay A to Z in
    // both directions; only in the Name column do the names themselves run backwards. With wins of
    // 3 and 1 and reversed_ set, the first test returns false for (3, 1) and the second returns
    // true for (1, 3), so 1 comes first.
    std::stable_sort(named.begin(), named.end(), [&](const auto& a, const auto& b) {
        if (key_less(a.second, b.second)) return !reversed_;
        if (key_less(b.second, a.second)) return reversed_;
        return reversed_ && column_ == Column::Name ? b.first < a.first : a.first < b.first;
    });

    // row_codes_ holds the order of the table even when the scene has no row container.
    row_codes_.clear();
    if (!rows_) {
        for (const auto& [name, m] : named) row_codes_.push_back(m->code);
        return;
    }
    // Old rows stay children until freed, so they give up their P_ names to the new rows of the
    // same marbles.
    for (const auto& c : rows_->children()) {
        c->set_name("-");
        c->queue_free();
    }
    for (const auto& [name, m] : named) {
        row_codes_.push_back(m->code);
        auto row = std::make_unique<engine::Panel>("P_" + m->code);
        row->set_custom_minimum_size(kRowSize);
        row->set_size(kRowSize);
        row->set_bg_color(kRowColour);
        row->set_border_width(0);
        auto flag = std::make_unique<engine::TextureRect>("TR_Flag");
        flag->texture = flag_path(m->code);
        flag->stretch_mode = engine::StretchMode::KeepAspectCentered;
        flag->set_rect(kFlagBox);
        row->add(std::move(flag));
        add_cell(*row, "L_Name", kNameBox, engine::HAlign::Left, name);
        const auto* seasons = history_.season_marble(m->code);
        // Same order as cells and kNumberBoxes; titles read as "2 (5)", the podiums in brackets,
        // or a dash without season results.
        const std::string numbers[] = {std::to_string(m->races),
                                       std::to_string(m->wins),
                                       std::to_string(m->podiums),
                                       std::to_string(m->best),
                                       mean_text(m->mean_place()),
                                       seasons ? std::to_string(seasons->titles) + " (" +
                                                     std::to_string(seasons->podiums) + ")"
                                               : "-"};
        const char* cells[] = {"L_Races", "L_Wins", "L_Podiums", "L_Best", "L_Mean", "L_Titles"};
        for (std::size_t i = 0; i < std::size(cells); ++i)
            add_cell(*row, cells[i], kNumberBoxes[i], engine::HAlign::Right, numbers[i]);
        rows_->add(std::move(row));
    }
}

}  // namespace game
