// The chart control's layout: round value axes, ticks, points and bars.
#include <algorithm>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/Chart.h"

namespace {

using engine::Chart;
using engine::Rect2;

std::vector<double> tick_values(const Chart& c) {
    std::vector<double> v;
    for (const auto& t : c.value_ticks()) v.push_back(t.value);
    return v;
}

std::vector<std::string> tick_labels(const Chart& c) {
    std::vector<std::string> v;
    for (const auto& t : c.value_ticks()) v.push_back(t.label);
    return v;
}

TEST(ChartAxis, RoundStepsHoldTheRange) {
    struct Case {
        double lo, hi;
        int max_ticks;
        bool whole;
        Chart::Axis axis;
    };
    const Case cases[] = {
        {0, 10, 5, false, {0, 10, 2}},
        {0, 7, 5, false, {0, 8, 2}},
        {3, 97, 10, false, {0, 100, 10}},
        {1, 197, 8, true, {0, 200, 50}},
        {0, 1, 5, false, {0, 1, 0.2}},
        {0, 1, 5, true, {0, 1, 1}},
        {0.013, 0.087, 4, false, {0, 0.1, 0.05}},
        {5, 5, 5, true, {4, 6, 1}},  // all alike: room on either side
        {0, 0, 5, true, {0, 1, 1}},  // all zero: the axis from zero
        {-3, 4, 7, false, {-3, 4, 1}},
        {10, 0, 5, false, {0, 10, 2}},    // either order
        {NAN, 1, 5, false, {0, 1, 0.2}},  // not a number: a plain axis
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lo) + ".." + std::to_string(c.hi));
        const Chart::Axis a = Chart::nice_axis(c.lo, c.hi, c.max_ticks, c.whole);
        EXPECT_NEAR(a.min, c.axis.min, 1e-9);
        EXPECT_NEAR(a.max, c.axis.max, 1e-9);
        EXPECT_NEAR(a.step, c.axis.step, 1e-9);
        if (std::isfinite(c.lo)) {
            EXPECT_LE(a.min, std::min(c.lo, c.hi));
            EXPECT_GE(a.max, std::max(c.lo, c.hi));
        }
    }
}

// A 600 x 300 chart: plot area 512 x 240 (72 left, 16 right and top, 44 below).
struct ChartLayout : ::testing::Test {
    Chart chart;
    void SetUp() override {
        chart.set_rect({{100, 50}, {600, 300}});
        chart.set_font_size(24);
    }
};

TEST_F(ChartLayout, BarsForATableOfValueSets) {
    chart.set_kind(Chart::Kind::Bars);
    chart.set_from_zero(true);
    chart.set_whole_steps(true);
    const Rect2 plot = chart.plot_rect();
    EXPECT_EQ(plot, Rect2({172, 66}, {512, 240}));
    struct Case {
        const char* name;
        std::vector<double> values;
        std::vector<double> ticks;
    };
    const Case cases[] = {
        {"several", {5, 3, 1}, {0, 1, 2, 3, 4, 5}},
        {"all equal", {2, 2, 2, 2}, {0, 1, 2}},
        {"one value", {7}, {0, 2, 4, 6, 8}},
        {"all zero", {0, 0}, {0, 1}},
        {"none", {}, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        chart.set_values(c.values);
        EXPECT_EQ(tick_values(chart), c.ticks);
        const auto ticks = chart.value_ticks();
        ASSERT_FALSE(ticks.empty());
        EXPECT_FLOAT_EQ(ticks.front().pos, plot.end().y) << "the lowest tick on the x axis";
        EXPECT_FLOAT_EQ(ticks.back().pos, plot.position.y) << "the highest at the top";
        const auto bars = chart.bar_rects();
        ASSERT_EQ(bars.size(), c.values.size());
        const float slot = c.values.empty() ? 0 : plot.size.x / c.values.size();
        for (std::size_t i = 0; i < bars.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_FLOAT_EQ(bars[i].end().y, plot.end().y) << "standing on the axis";
            EXPECT_FLOAT_EQ(bars[i].size.y,
                            static_cast<float>(c.values[i] / c.ticks.back() * plot.size.y));
            EXPECT_FLOAT_EQ(bars[i].position.x + bars[i].size.x / 2,
                            plot.position.x + slot * (i + 0.5f));
            EXPECT_FLOAT_EQ(bars[i].size.x, slot * Chart::kBarFill);
        }
        EXPECT_EQ(chart.category_ticks().size(), c.values.size());
    }
}

TEST_F(ChartLayout, ADownwardLineDrawsBetterPlacesHigher) {
    chart.set_kind(Chart::Kind::Line);
    chart.set_downward(true);
    chart.set_whole_steps(true);
    chart.set_values({1, 4, 2});
    const Rect2 plot = chart.plot_rect();
    EXPECT_EQ(tick_labels(chart), (std::vector<std::string>{"1", "2", "3", "4"}));
    const auto points = chart.line_points();
    ASSERT_EQ(points.size(), 3u);
    EXPECT_FLOAT_EQ(points[0].y, plot.position.y) << "first place at the top";
    EXPECT_FLOAT_EQ(points[1].y, plot.end().y) << "the worst at the bottom";
    EXPECT_LT(points[2].y, points[1].y);
    EXPECT_LT(points[0].x, points[1].x);

    // One value sits in the middle of the plot, one step of room either way.
    chart.set_values({3});
    EXPECT_EQ(tick_values(chart), (std::vector<double>{2, 3, 4}));
    EXPECT_FLOAT_EQ(chart.line_points()[0].y, plot.position.y + plot.size.y / 2);
    EXPECT_FLOAT_EQ(chart.line_points()[0].x, plot.position.x + plot.size.x / 2);

    // Places start at 1: no tick above first place, and one at it when the
    // round ticks start further down.
    chart.set_least_value(1);
    chart.set_values({1, 17, 9});
    const auto places = tick_labels(chart);
    ASSERT_FALSE(places.empty());
    EXPECT_EQ(places.front(), "1");
    EXPECT_EQ(std::count(places.begin(), places.end(), "0"), 0);
    EXPECT_LT(chart.value_ticks()[0].pos, chart.value_ticks()[1].pos) << "1 drawn above the rest";
    chart.set_values({1, 4, 2});
    EXPECT_EQ(tick_labels(chart), (std::vector<std::string>{"1", "2", "3", "4"}));
    chart.set_least_value(std::nullopt);

    // Fifty races are labelled at round steps, the first race too.
    std::vector<double> fifty(50, 1);
    chart.set_values(fifty);
    std::vector<std::string> labels;
    for (const auto& t : chart.category_ticks()) labels.push_back(t.label);
    EXPECT_EQ(labels, (std::vector<std::string>{"1", "5", "10", "15", "20", "25", "30", "35", "40",
                                                "45", "50"}));
}

TEST_F(ChartLayout, MoreLinesShareTheAxisThatHoldsThemAll) {
    chart.set_kind(Chart::Kind::Line);
    chart.set_whole_steps(true);
    chart.set_from_zero(true);
    chart.set_values({25, 43, 50});
    chart.set_more_series(
        {{{18, 36, 80}, engine::colors::kWhite}, {{0, 4}, engine::colors::kWhite}});
    const Rect2 plot = chart.plot_rect();
    // The highest of any line sets the top: the main series alone would stop at 50.
    EXPECT_GE(chart.value_axis().max, 80);
    const auto top = chart.series_points(0);
    ASSERT_EQ(top.size(), 3u);
    EXPECT_FLOAT_EQ(top[2].y, chart.value_y(80));
    EXPECT_LT(top[2].y, chart.line_points()[2].y) << "80 drawn above 50";
    // Each point stands in its race's slot, as the main series' do.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(top[i].x, chart.line_points()[i].x);
    // A shorter line stops early; a series that is not there has no points.
    EXPECT_EQ(chart.series_points(1).size(), 2u);
    EXPECT_FLOAT_EQ(chart.series_points(1)[0].y, plot.end().y) << "0 on the x axis";
    EXPECT_TRUE(chart.series_points(2).empty());
    // Without the extra lines the axis is the main series' again.
    chart.set_more_series({});
    EXPECT_LT(chart.value_axis().max, 80);
}

TEST_F(ChartLayout, AChartTooSmallForItsMarginsHasAnEmptyPlot) {
    chart.set_rect({{0, 0}, {40, 30}});
    chart.set_values({1, 2});
    EXPECT_EQ(chart.plot_rect().size, engine::Vec2(0, 0));
    for (const auto& r : chart.bar_rects()) EXPECT_EQ(r.size.x, 0);
}

}  // namespace

// Ten subdivision codes under the bars of the statistics screen's chart
// (860 px wide): the labels shrink until no two of them touch; short codes
// keep the chart's size.
TEST(ChartCategoryLabels, LongLabelsShrinkToTheirSlots) {
    engine::Chart chart;
    chart.set_kind(engine::Chart::Kind::Bars);
    chart.set_rect({{980, 152}, {860, 340}});
    chart.set_font_size(24);
    chart.set_values({9, 8, 7, 6, 5, 4, 3, 2, 2, 1});
    // About the width of the bundled sans face: 0.62 em a character.
    const auto width_at = [](const std::string& text, int size) {
        return 0.62f * static_cast<float>(size * text.size());
    };
    chart.set_category_labels(
        {"FRA", "DEU", "ITA", "ESP", "PRT", "BEL", "NLD", "AUT", "CHE", "POL"});
    EXPECT_EQ(chart.category_font_size(width_at), 24);

    chart.set_category_labels({"GB-NBL", "GB-WYK", "US-CA", "US-NY", "CA-QC", "GB-KEN", "US-TX",
                               "GB-LAN", "CA-ON", "GB-DOR"});
    const int size = chart.category_font_size(width_at);
    EXPECT_LT(size, 24);
    EXPECT_GE(size, engine::Chart::kMinCategoryFontSize);
    const auto ticks = chart.category_ticks();
    for (std::size_t i = 0; i + 1 < ticks.size(); ++i) {
        const float right = ticks[i].pos + width_at(ticks[i].label, size) / 2;
        const float next_left = ticks[i + 1].pos - width_at(ticks[i + 1].label, size) / 2;
        EXPECT_LT(right, next_left) << ticks[i].label << " runs into " << ticks[i + 1].label;
    }
}
