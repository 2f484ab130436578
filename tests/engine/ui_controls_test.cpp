/*
 * Checks the value controls, the layout rules, the markup label and the building of controls from
 * JSON properties. The interactive tests place a control at a known rectangle, send pointer events
 * at coordinates worked out from it, and collect what its signal emits in a local vector. A
 * recurring rule is that a change made from code through a silent setter or select() emits
 * nothing, while a user's choice emits once. Where positions come from a container or from text,
 * the layout pass has to run before they are read.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/NodeRegistry.h"
#include "engine/ui/GridContainer.h"
#include "engine/ui/ItemList.h"
#include "engine/ui/OptionButton.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextureRect.h"
#include "ui_fixture.h"

using engine::PointerEvent;
using engine::Rect2;
using engine::Vec2;
using Log = std::vector<std::string>;

namespace {

// --- Slider ------------------------------------------------------------

struct SliderCase {
    // The value is put at start silently, then set is applied; expected is what remains after
    // clamping to min..max and snapping to step. A step of 0 turns snapping off.
    double min, max, step, start, set, expected;
    bool emits;
};

// Snapping goes to the nearest step: with a step of 10, 44 becomes 40 and 46 becomes 50. With a
// step of 3 on 0..10, setting 10 gives 9, since 10 / 3 rounds to 3 steps.
TEST(UiSlider, ClampsSnapsAndEmitsOnlyOnAChange) {
    const SliderCase cases[] = {
        {0, 1, 0.01, 0.5, 0.5, 0.5, false},                                  // same value: silent
        {0, 1, 0.01, 0.5, 0.25, 0.25, true}, {0, 1, 0.01, 0.5, 2, 1, true},  // clamped high
        {0, 1, 0.01, 0.0, -3, 0, false},   // clamped to where it already is
        {0, 100, 10, 0, 44, 40, true},     // snapped down
        {0, 100, 10, 0, 46, 50, true},     // snapped up
        {0, 100, 10, 50, 52, 50, false},   // snaps back to the current value
        {0, 10, 3, 0, 10, 9, true},        // range not a multiple of the step
        {0, 1, 0, 0, 0.123, 0.123, true},  // continuous
    };
    for (const auto& c : cases) {
        engine::Slider s;
        s.set_max_value(c.max);
        s.set_min_value(c.min);
        s.set_step(c.step);
        // Done before the signal is connected and with the silent setter, so the count below
        // belongs to set_value() alone.
        s.set_value_no_signal(c.start);
        std::vector<double> emitted;
        s.value_changed.connect([&](double v) { emitted.push_back(v); });
        s.set_value(c.set);
        EXPECT_DOUBLE_EQ(s.value(), c.expected) << c.set;
        EXPECT_EQ(emitted.size(), c.emits ? 1u : 0u) << c.set;
        // EXPECT does not stop the test, so the emptiness check keeps a failed count from turning
        // into a read past the end.
        if (c.emits && !emitted.empty()) {
            EXPECT_DOUBLE_EQ(emitted[0], c.expected);
        }
    }
}

// The knob's centre travels less than the full 400 px, half a knob short at each end. With a knob
// 56 px wide, x = 200 is (200 - 128) / 344 = 0.21 of the way and x = 210 is 0.24; both snap to
// 0.25, so the second event emits nothing.
TEST(UiSlider, PointerDragSetsTheValueFromX) {
    ui_test::UiFixture f;
    auto* s = f.place<engine::Slider>("HS", Rect2{100, 100, 400, 40});
    s->set_max_value(1);
    s->set_step(0.25);
    std::vector<double> emitted;
    s->value_changed.connect([&](double v) { emitted.push_back(v); });

    f.input.dispatch(PointerEvent::down({200, 120}));    // a quarter of the way
    f.input.dispatch(PointerEvent::motion({210, 120}));  // still 0.25: silent
    // The point is outside the slider in both x and y. The slider that took the down keeps
    // following the pointer, and the value is clamped to the maximum.
    f.input.dispatch(PointerEvent::motion({900, 500}));  // far past the end: 1
    f.input.dispatch(PointerEvent::up({900, 500}));
    EXPECT_EQ(emitted, (std::vector<double>{0.25, 1.0}));
    EXPECT_FALSE(s->is_dragging());

    s->set_editable(false);
    // This is the track's left end and would give 0 if the slider were still editable.
    f.input.tap({100, 120});
    EXPECT_DOUBLE_EQ(s->value(), 1.0);
}

// The knob stays inside the track at both ends, and the pointer at the
// knob's place gives back the value it shows.
TEST(UiSlider, TheKnobStaysInsideItsTrack) {
    ui_test::UiFixture f;
    auto* s = f.place<engine::Slider>("HS", Rect2{100, 100, 400, 40});
    s->set_max_value(100);
    // knob_x() takes a fraction from 0 to 1 and returns the knob's centre in the same coordinates
    // as the pointer events, hence the half width on either side.
    const float half = engine::Slider::kKnobSide / 2;
    EXPECT_FLOAT_EQ(s->knob_x(0) - half, 100);
    EXPECT_FLOAT_EQ(s->knob_x(1) + half, 500);
    for (double value : {0.0, 20.0, 50.0, 100.0}) {
        f.input.tap({s->knob_x(value / 100), 120});
        EXPECT_DOUBLE_EQ(s->value(), value);
    }
}

// --- OptionButton --------------------------------------------------------

struct OptionFixture : ui_test::UiFixture {
    // A button where the list opens, to prove the list covers it.
    engine::Button* under = place<engine::Button>("Under", Rect2{100, 180, 400, 300});
    // The list opens directly below the button with rows as tall as the button, 80 px: row 0
    // covers y 180..260 and row 3 y 420..500. Their centres therefore all fall on the button
    // placed underneath.
    engine::OptionButton* ob = place<engine::OptionButton>("OB", Rect2{100, 100, 400, 80});
    std::vector<int> chosen;

    OptionFixture() {
        for (const char* t : {"  A", "  B", "  C"}) ob->add_item(t);
        // Index 3 with the id 42 is the disabled entry, which lets the tests tell an index from an
        // id.
        ob->add_item("  ", 42);
        ob->set_item_disabled(3, true);
        ob->item_selected.connect([this](int i) { chosen.push_back(i); });
        watch(under);
    }
    // The centre of row i, used directly as a pointer position; the tests ask for it while the
    // list is open.
    Vec2 item(int i) const { return ob->popup()->item_rect(i).center(); }
};

TEST(UiOptionButton, PicksAnItemFromTheOpenedList) {
    OptionFixture f;
    f.input.tap({300, 140});
    ASSERT_TRUE(f.ob->is_popup_open());
    EXPECT_EQ(f.ob->popup()->item_rect(1), (Rect2{100, 260, 400, 80}));

    f.input.tap(f.item(1));
    EXPECT_EQ(f.chosen, (std::vector<int>{1}));
    EXPECT_EQ(f.ob->selected(), 1);
    EXPECT_EQ(f.ob->text(), "  B");
    EXPECT_FALSE(f.ob->is_popup_open());
    EXPECT_TRUE(f.take_log().empty());  // the button under the list got nothing
}

// A disabled row refuses both the pointer and pick(), and the tap leaves the list open with the
// earlier selection in place. select() makes no such check, so it can still choose the row.
TEST(UiOptionButton, DisabledItemsCannotBePickedByThePointer) {
    OptionFixture f;
    // Emits nothing, as the empty chosen list below also confirms.
    f.ob->select(0);
    f.input.tap({300, 140});
    f.input.tap(f.item(3));
    EXPECT_TRUE(f.chosen.empty());
    EXPECT_EQ(f.ob->selected(), 0);
    EXPECT_TRUE(f.ob->is_popup_open());  // still choosing
    EXPECT_FALSE(f.ob->pick(3));

    // Code may still select it, silently.
    f.ob->select(3);
    EXPECT_EQ(f.ob->selected_id(), 42);
    EXPECT_TRUE(f.chosen.empty());
}

TEST(UiOptionButton, APressOutsideTheListClosesItAndIsSwallowed) {
    OptionFixture f;
    f.input.tap({300, 140});
    f.input.tap({1500, 900});
    EXPECT_FALSE(f.ob->is_popup_open());
    EXPECT_TRUE(f.chosen.empty());
    // Pressing an item and releasing on another chooses nothing.
    f.input.tap({300, 140});
    // Down on row 0 and up on row 2: a choice needs both on the same row. Both points also lie
    // over the button underneath, which must log nothing.
    f.input.dispatch(PointerEvent::down(f.item(0)));
    f.input.dispatch(PointerEvent::motion(f.item(2)));
    f.input.dispatch(PointerEvent::up(f.item(2)));
    EXPECT_TRUE(f.chosen.empty());
    EXPECT_TRUE(f.take_log().empty());

    // Unlike select(), pick() acts as the user's choice: it reports success and emits
    // item_selected.
    EXPECT_TRUE(f.ob->pick(2));
    EXPECT_EQ(f.chosen, (std::vector<int>{2}));
}

// --- ItemList --------------------------------------------------------------

TEST(UiItemList, SelectsOnReleaseOverThePressedItem) {
    ui_test::UiFixture f;
    auto* list = f.place<engine::ItemList>("IL", Rect2{0, 0, 400, 600});
    // Three rows of 50 px fill y 0..150 of a 600 px tall list, so y = 25, 75 and 125 hit rows 0, 1
    // and 2, and y = 400 hits none.
    list->set_item_height(50);
    list->add_item("English", "en");
    list->add_item("Deutsch", "de");
    list->add_item("Français", "fr");
    list->set_item_disabled(1, true);
    std::vector<int> picked;
    list->item_selected.connect([&](int i) { picked.push_back(i); });

    // Works on the disabled row as well, because the disabled flag only holds back the pointer.
    list->select(1);  // from code: silent
    f.input.tap({200, 125});
    EXPECT_EQ(picked, (std::vector<int>{2}));
    EXPECT_EQ(list->item_metadata(list->selected()), "fr");

    f.input.tap({200, 75});               // disabled
    f.input.drag({200, 25}, {200, 125});  // released on another item
    f.input.tap({200, 400});              // below the last item
    // None of the three gestures above may emit or move the selection away from row 2.
    EXPECT_EQ(picked, (std::vector<int>{2}));
    EXPECT_EQ(list->selected(), 2);
    EXPECT_FLOAT_EQ(list->combined_minimum_size().y, 150);
}

// --- Layout ----------------------------------------------------------------

TEST(UiLayout, GridPlacesChildrenInRowsOfColumns) {
    ui_test::UiFixture f;
    auto* grid = f.place<engine::GridContainer>("GC", Rect2{50, 60, 0, 0});
    grid->set_columns(3);
    grid->set_separation(10, 5);
    const Vec2 sizes[] = {{100, 50}, {120, 50}, {100, 70}, {100, 50}, {100, 50}};
    std::vector<engine::Control*> kids;
    for (const Vec2 s : sizes) kids.push_back(f.place<engine::Control>(grid, "c", Rect2{{}, s}));
    // Large enough to upset the sizes if it were counted: a hidden child takes no cell and does
    // not widen its column.
    auto* hidden = f.place<engine::Control>(grid, "hidden", Rect2{0, 0, 500, 500});
    hidden->set_visible(false);
    // Children keep the rectangles they were given until this pass places them.
    engine::Control::update_layout_tree(*f.root);

    // Column 1 is 120 wide, row 0 is 70 tall.
    const Vec2 expected[] = {{0, 0}, {110, 0}, {240, 0}, {0, 75}, {110, 75}};
    for (std::size_t i = 0; i < kids.size(); ++i) EXPECT_EQ(kids[i]->position(), expected[i]) << i;
    EXPECT_EQ(kids[4]->global_position(), (Vec2{160, 135}));
    EXPECT_EQ(grid->size(), (Vec2{340, 125}));
}

// Offsets are left, top, right and bottom distances from the anchors, not a position and a size.
// For Center in a 1000 x 500 parent the anchor point is (500, 250), so -100, -50, 100, 50 gives
// edges at 400, 200, 600 and 300, a 200 x 100 rectangle.
TEST(UiLayout, AnchorPresetsPinToTheParentRect) {
    ui_test::UiFixture f;
    auto* screen = f.place<engine::Control>("Screen", Rect2{0, 0, 1000, 500});
    struct Case {
        engine::AnchorPreset preset;
        float offsets[4];
        Rect2 expected;
    };
    const Case cases[] = {
        {engine::AnchorPreset::FullRect, {0, 0, 0, 0}, {0, 0, 1000, 500}},
        {engine::AnchorPreset::FullRect, {10, 20, -10, -20}, {10, 20, 980, 460}},
        {engine::AnchorPreset::Center, {-100, -50, 100, 50}, {400, 200, 200, 100}},
        {engine::AnchorPreset::BottomRight, {-200, -80, -20, -10}, {800, 420, 180, 70}},
        {engine::AnchorPreset::TopWide, {0, 0, 0, 90}, {0, 0, 1000, 90}},
    };
    for (const auto& c : cases) {
        auto* ctl = f.place<engine::Control>(screen, "c", Rect2{});
        ctl->set_anchors_preset(c.preset);
        ctl->set_offsets(c.offsets[0], c.offsets[1], c.offsets[2], c.offsets[3]);
        EXPECT_EQ(ctl->rect(), c.expected) << static_cast<int>(c.preset);
    }
    // Resizing the parent moves anchored children with it.
    auto* corner = f.place<engine::Control>(screen, "corner", Rect2{});
    corner->set_anchors_preset(engine::AnchorPreset::BottomRight);
    corner->set_offsets(-50, -50, 0, 0);
    // The offsets stay as they were and the edges are worked out again: 1920 - 50 = 1870 and 1080
    // - 50 = 1030.
    screen->set_size({1920, 1080});
    EXPECT_EQ(corner->global_rect(), (Rect2{1870, 1030, 50, 50}));
}

// --- RichTextLabel ---------------------------------------------------------

TEST(UiRichText, ParsesMarkupIntoRuns) {
    engine::RichTextLabel rtl;
    rtl.set_text(
        "[center]Made by\n[color=silver]Ada Lovelace[/color]\n\n[color=aqua][url=open_link]» "
        "Thanks "
        "«[/url][/color][/center]\nleft [lb]x[rb] [b]kept[/b] [color=nope]y[/color]");
    EXPECT_EQ(rtl.plain_text(),
              "Made by\nAda Lovelace\n\n» Thanks «\nleft [x] [b]kept[/b] [color=nope]y");
    const auto& lines = rtl.lines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_TRUE(lines[0].centered && lines[1].centered && lines[3].centered);
    EXPECT_FALSE(lines[4].centered);
    ASSERT_EQ(lines[1].runs.size(), 1u);
    EXPECT_EQ(lines[1].runs[0].color, engine::Color::rgb8(192, 192, 192));
    // The colour and link tags enclose the same text, so they end up as two attributes of one run.
    ASSERT_EQ(lines[3].runs.size(), 1u);
    EXPECT_EQ(lines[3].runs[0].url, "open_link");
    EXPECT_EQ(lines[3].runs[0].color, engine::Color::rgb8(0, 255, 255));
    EXPECT_TRUE(lines[4].runs[0].url.empty());

    // Without a value after the tag name, the enclosed text itself becomes the link target.
    rtl.set_text("see [url]https://example.org[/url]");
    ASSERT_EQ(rtl.lines()[0].runs.size(), 2u);
    EXPECT_EQ(rtl.lines()[0].runs[1].url, "https://example.org");
}

TEST(UiRichText, ClickingALinkEmitsItsTarget) {
    ui_test::UiFixture f;
    auto* rtl = f.place<engine::RichTextLabel>("RTL", Rect2{0, 0, 1000, 400});
    rtl->set_text("plain line\n[center][url=open_link]link[/url][/center]");
    Log clicked;
    rtl->meta_clicked.connect([&](const std::string& url) { clicked.push_back(url); });
    // Run rectangles are filled in by layout, so it has to come before the link's position is
    // read.
    engine::Control::update_layout_tree(*f.root);

    const auto& run = rtl->lines()[1].runs[0];
    EXPECT_NEAR(run.rect.center().x, 500, 0.01);  // centred
    // A copy of the point, so the gestures below do not depend on the run staying in place.
    const Vec2 on_link = run.rect.center();
    f.input.tap({20, 20});              // plain text
    f.input.drag(on_link, {900, 300});  // pressed on the link, released off it
    EXPECT_TRUE(clicked.empty());
    f.input.tap(on_link);
    EXPECT_EQ(clicked, (Log{"open_link"}));
}

// --- Scene files -------------------------------------------------------------

TEST(UiTypes, ScenePropertiesBuildTheControls) {
    engine::NodeRegistry reg;
    engine::register_engine_types(reg);
    auto node = reg.create("OptionButton");
    ASSERT_NE(node, nullptr);
    node->apply_properties(nlohmann::json::parse(R"({
        "anchors_preset": "center", "position": [-100, -40], "size": [200, 80],
        "items": ["  CAN", {"text": "  ENG", "id": 7}, {"text": "  ", "disabled": true}],
        "selected": 1, "mouse_filter": "pass"})"));
    auto* ob = dynamic_cast<engine::OptionButton*>(node.get());
    ASSERT_NE(ob, nullptr);
    EXPECT_EQ(ob->item_count(), 3);
    EXPECT_EQ(ob->selected_id(), 7);
    EXPECT_EQ(ob->text(), "  ENG");
    EXPECT_TRUE(ob->is_item_disabled(2));
    EXPECT_EQ(ob->global_rect(), (Rect2{860, 500, 200, 80}));
    EXPECT_EQ(ob->mouse_filter(), engine::MouseFilter::Pass);

    for (const char* type : {"Control", "Label", "RichTextLabel", "Button", "TextureButton",
                             "HSlider", "ItemList", "GridContainer", "ScrollContainer",
                             "VBoxContainer", "HBoxContainer", "Panel", "TextureRect"}) {
        auto n = reg.create(type);
        ASSERT_NE(n, nullptr) << type;
        EXPECT_NE(dynamic_cast<engine::Control*>(n.get()), nullptr) << type;
    }
    // The loop above has already asserted that this type can be created.
    auto tr = reg.create("TextureRect");
    tr->apply_properties(nlohmann::json::parse(
        R"({"texture": "textures/item_selected.png", "stretch_mode": "keep_aspect_centered"})"));
    auto* rect = dynamic_cast<engine::TextureRect*>(tr.get());
    EXPECT_EQ(rect->texture, "textures/item_selected.png");
    EXPECT_EQ(rect->stretch_mode, engine::StretchMode::KeepAspectCentered);
}

}  // namespace
