/*
 * Checks how the dispatcher routes a pointer event: which control gets it, whether it travels on
 * to a parent, and when it falls through to the world handler. Controls are built in stacking
 * order, a later sibling on top, and the outcome is read from the button log or from small
 * handlers that record calls. A down picks the control that will receive the rest of the gesture,
 * so later motion and up events go there wherever the pointer is. A scroll container may take that
 * gesture over, and the held button is then released without acting.
 */
#include <gtest/gtest.h>

#include "engine/core/Node2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollContainer.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextureButton.h"
#include "engine/ui/VBoxContainer.h"
#include "ui_fixture.h"

using engine::PointerEvent;
using engine::Rect2;
using engine::Vec2;
using Log = std::vector<std::string>;

namespace {

TEST(UiInput, LaterSiblingsAreOnTopAndAConsumedEventStops) {
    ui_test::UiFixture f;
    auto* a = f.place<engine::Button>("A", Rect2{0, 0, 300, 300});
    auto* b = f.place<engine::Button>("B", Rect2{100, 100, 300, 300});
    f.watch(a);
    f.watch(b);
    // A spans 0..300 and B 100..400 on both axes, so (150, 150) is in the overlap and (50, 50) is
    // in A alone.
    f.input.tap({150, 150});  // both are under the point
    EXPECT_EQ(f.take_log(), (Log{"B:down", "B:up", "B:pressed"}));
    f.input.tap({50, 50});  // only A
    EXPECT_EQ(f.take_log(), (Log{"A:down", "A:up", "A:pressed"}));
}

// The panel and the button are siblings. Pass hands an unused event to the parent, not to the
// sibling underneath, so the button stays silent under Pass just as under Stop; only Ignore lets
// the tap reach it.
TEST(UiInput, MouseFilterDecidesWhoSeesTheEvent) {
    ui_test::UiFixture f;
    auto* button = f.place<engine::Button>("B", Rect2{0, 0, 300, 300});
    auto* panel = f.place<engine::Control>("Panel", Rect2{0, 0, 300, 300});
    auto* label = f.place<engine::Label>(panel, "L", Rect2{0, 0, 300, 300});
    label->set_text("over the button");
    f.watch(button);
    int panel_seen = 0;
    panel->on_input = [&](const PointerEvent&) {
        ++panel_seen;
        // Reports the event as unused, so whether it goes on depends on the filter alone.
        return false;
    };

    struct Case {
        engine::MouseFilter panel_filter;
        bool button_pressed;
    };
    for (const Case c :
         {Case{engine::MouseFilter::Stop, false}, Case{engine::MouseFilter::Pass, false},
          Case{engine::MouseFilter::Ignore, true}}) {
        panel->set_mouse_filter(c.panel_filter);
        panel_seen = 0;
        f.input.tap({10, 10});  // the label ignores the pointer; the panel decides
        const Log log = f.take_log();
        EXPECT_EQ(!log.empty(), c.button_pressed) << static_cast<int>(c.panel_filter);
        EXPECT_EQ(panel_seen > 0, !c.button_pressed) << static_cast<int>(c.panel_filter);
    }
}

TEST(UiInput, PassLetsAnUnusedEventReachTheParent) {
    ui_test::UiFixture f;
    auto* outer = f.place<engine::Control>("Outer", Rect2{0, 0, 300, 300});
    auto* inner = f.place<engine::Control>(outer, "Inner", Rect2{0, 0, 100, 100});
    Log seen;
    outer->on_input = [&](const PointerEvent&) {
        seen.push_back("outer");
        return true;
    };
    inner->on_input = [&](const PointerEvent&) {
        seen.push_back("inner");
        return false;
    };
    inner->set_mouse_filter(engine::MouseFilter::Pass);
    f.input.dispatch(PointerEvent::down({10, 10}));
    EXPECT_EQ(seen, (Log{"inner", "outer"}));
    // Ends the first gesture so that the next down starts a new one. It may add to the record too,
    // which is why that is cleared afterwards.
    f.input.dispatch(PointerEvent::up({10, 10}));

    seen.clear();
    inner->on_input = [&](const PointerEvent&) {
        seen.push_back("inner");
        return true;  // consumed: the parent never sees it
    };
    f.input.dispatch(PointerEvent::down({10, 10}));
    EXPECT_EQ(seen, (Log{"inner"}));
}

// The unlock dialog case: a modal dialog over a screen, and a floating back
// button drawn above both.
struct ModalFixture : ui_test::UiFixture {
    // The order of these members is the stacking order: the screen's button lowest, then the
    // dialog, then the back button. The dialog must also exist before the button placed inside it.
    engine::Button* screen_button = place<engine::Button>("Start", Rect2{0, 0, 400, 200});
    engine::Panel* dialog = place<engine::Panel>("Dialog", Rect2{600, 300, 600, 400});
    // The rectangle is relative to the dialog at (600, 300), so on the screen the button covers x
    // 650..850 and y 350..450.
    engine::Button* dialog_button =
        place<engine::Button>(dialog, "Unlock", Rect2{50, 50, 200, 100});
    engine::Button* back = place<engine::Button>("Back", Rect2{1700, 0, 200, 200});
    Log world;

    ModalFixture() {
        dialog->set_modal(true);
        for (auto* b : {screen_button, dialog_button, back}) watch(b);
        // Records whatever no control takes; with the dialog open nothing may arrive here.
        input.set_world_handler([this](const PointerEvent&) { world.push_back("world"); });
    }
};

TEST(UiInput, AModalDialogTrapsEverythingBelowIt) {
    ModalFixture f;
    // Reported as taken although nothing is logged: the modal dialog uses up events outside its
    // own rectangle.
    EXPECT_TRUE(f.input.tap({100, 100}));               // the screen's button, outside the dialog
    EXPECT_TRUE(f.input.drag({100, 900}, {300, 900}));  // empty space
    f.input.dispatch(PointerEvent::scroll({100, 900}, {0, 1}));
    EXPECT_TRUE(f.take_log().empty());
    EXPECT_TRUE(f.world.empty());

    f.input.tap({700, 400});   // inside the dialog
    f.input.tap({1800, 100});  // drawn above the dialog
    EXPECT_EQ(f.take_log(), (Log{"Unlock:down", "Unlock:up", "Unlock:pressed", "Back:down",
                                 "Back:up", "Back:pressed"}));

    // The trap lasts only while the dialog is visible, so the same tap now reaches the screen's
    // button.
    f.dialog->set_visible(false);
    f.input.tap({100, 100});
    EXPECT_EQ(f.take_log(), (Log{"Start:down", "Start:up", "Start:pressed"}));
}

// A scroll container of ten 400 x 100 buttons, 4 px apart, in a 400 x 300 view.
struct ScrollFixture : ui_test::UiFixture {
    engine::ScrollContainer* scroll = place<engine::ScrollContainer>("SC", Rect2{0, 0, 400, 300});
    engine::VBoxContainer* list = place<engine::VBoxContainer>(scroll, "List", Rect2{});
    std::vector<engine::Button*> buttons;

    ScrollFixture() {
        for (int i = 0; i < 10; ++i) {
            std::string name = "B";
            // One character is enough for the digit because i stays below 10.
            name += static_cast<char>('0' + i);
            // All are placed at y = 0; the box spaces them 104 px apart, so button i starts at y =
            // 104 * i.
            auto* b = place<engine::Button>(list, name, Rect2{0, 0, 400, 100});
            watch(b);
            buttons.push_back(b);
        }
    }
};

TEST(UiInput, ScrollDragMovesTheContentAndDoesNotPressTheButton) {
    ScrollFixture f;
    // The drag starts on B2, which covers y 208..308, and moves up by 100 px, so the content
    // scrolls by the same 100.
    f.input.drag({200, 250}, {200, 150});
    EXPECT_FLOAT_EQ(f.scroll->scroll().y, 100);
    // The button under the finger was held, then let go without acting.
    EXPECT_EQ(f.take_log(), (Log{"B2:down", "B2:up"}));

    // The content moved: B1 (y 104..204) is now at 4..104 in the view.
    f.input.tap({200, 50});
    EXPECT_EQ(f.take_log(), (Log{"B1:down", "B1:up", "B1:pressed"}));
    // Content outside the view is clipped: B4 would be at 316..416.
    f.input.tap({200, 350});
    EXPECT_TRUE(f.take_log().empty());
}

TEST(UiInput, ScrollMovementWithinTheThresholdStillPresses) {
    ScrollFixture f;
    const float t = f.scroll->drag_threshold();
    // Moves one pixel less than the threshold, so the gesture remains a click and the content
    // stays still.
    f.input.drag({200, 50}, {200, 50 - t + 1});
    EXPECT_FLOAT_EQ(f.scroll->scroll().y, 0);
    EXPECT_EQ(f.take_log(), (Log{"B0:down", "B0:up", "B0:pressed"}));
}

TEST(UiInput, ScrollClampsToTheContentAndTakesTheWheel) {
    ScrollFixture f;
    // Content height less view height: 1000 + 36 - 300 = 736. Drags, the wheel and the setter all
    // stop within 0 and this value.
    const float max = 10 * 100 + 9 * 4 - 300;
    f.input.drag({200, 250}, {200, -5000});
    EXPECT_FLOAT_EQ(f.scroll->scroll().y, max);
    f.input.drag({200, 50}, {200, 5000});
    EXPECT_FLOAT_EQ(f.scroll->scroll().y, 0);

    f.input.dispatch(PointerEvent::scroll({200, 150}, {0, 2}));
    EXPECT_FLOAT_EQ(f.scroll->scroll().y, 2 * f.scroll->wheel_step());
    f.scroll->set_scroll_vertical(1e6f);
    EXPECT_FLOAT_EQ(f.scroll->scroll().y, max);
    f.take_log();

    // Removing content shrinks the range on the next layout.
    for (int i = 3; i < 10; ++i) f.buttons[static_cast<std::size_t>(i)]->set_visible(false);
    // Touches no control; it is there to bring about a layout pass, which the test does not call
    // itself. The old offset of 736 then drops to the new limit, 308 - 300 = 8.
    f.input.dispatch(PointerEvent::motion({1000, 1000}));
    EXPECT_FLOAT_EQ(f.scroll->scroll().y, 3 * 100 + 2 * 4 - 300);
}

// A slider keeps its sideways drag in a list that scrolls only vertically,
// and any drag in a list whose content fits the view.
TEST(UiInput, ScrollTakesOverOnlyAlongAnAxisItCanScroll) {
    struct Case {
        const char* what;
        int rows;        // 100 px each under the slider, in a 300 px view
        Vec2 to;         // the drag's end, from the slider's middle (200, 50)
        double value;    // the slider's value afterwards (0..100 as the knob's
                         // centre goes from 28 to 372 px)
        float scrolled;  // the list's vertical offset afterwards
    };
    // A value follows from x alone: (300 - 28) / 344 is about 0.79 and (100 - 28) / 344 about
    // 0.21. In the last case the list claims the drag, so the slider stays at 50 and the offset
    // becomes the 100 px moved.
    const Case cases[] = {
        {"sideways in a scrolling list", 10, {300, 50}, 79, 0},
        {"sideways in a list that fits", 0, {300, 60}, 79, 0},
        {"down and across in a list that fits", 0, {100, 250}, 21, 0},
        {"upwards in a scrolling list", 10, {200, -50}, 50, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ui_test::UiFixture f;
        auto* scroll = f.place<engine::ScrollContainer>("SC", Rect2{0, 0, 400, 300});
        // Horizontal off, vertical on.
        scroll->set_scroll_enabled(false, true);
        auto* list = f.place<engine::VBoxContainer>(scroll, "List", Rect2{});
        auto* slider = f.place<engine::Slider>(list, "HS", Rect2{0, 0, 400, 100});
        // The range goes first, because setting a value clamps it to the current range.
        slider->set_max_value(100);
        slider->set_value(50);
        for (int i = 0; i < c.rows; ++i) f.place<engine::Button>(list, "B", Rect2{0, 0, 400, 100});
        f.input.drag({200, 50}, c.to);
        EXPECT_NEAR(slider->value(), c.value, 1.0);
        EXPECT_FLOAT_EQ(scroll->scroll().y, c.scrolled);
    }
}

TEST(UiInput, UntakenDragsGoToTheWorldHandler) {
    ui_test::UiFixture f;
    auto* b = f.place<engine::Button>("B", Rect2{0, 0, 200, 200});
    f.watch(b);
    Log world;
    f.input.set_world_handler([&](const PointerEvent& ev) {
        world.push_back(ev.type == PointerEvent::Type::Down     ? "down"
                        : ev.type == PointerEvent::Type::Motion ? "motion"
                        : ev.type == PointerEvent::Type::Up     ? "up"
                                                                : "wheel");
    });

    // The last argument is the number of motion events between the down and the up. The button at
    // the end gets nothing because the down did not land on it.
    EXPECT_FALSE(f.input.drag({1000, 500}, {100, 100}, 2));  // ends over the button
    EXPECT_EQ(world, (Log{"down", "motion", "motion", "up"}));
    EXPECT_TRUE(f.take_log().empty());

    world.clear();
    // The reverse case: the button took the down, so the world sees nothing even after the pointer
    // has left the button.
    EXPECT_TRUE(f.input.drag({100, 100}, {1000, 500}, 2));  // taken by the button
    EXPECT_TRUE(world.empty());
}

// The pressed state lasts as long as the hold, while the two just_ states last until the next
// begin_frame(). The secondary button's down and up in between must not touch either.
TEST(UiInput, ClickActionStateFollowsThePrimaryPointer) {
    ui_test::UiFixture f;
    f.input.dispatch(PointerEvent::down({10, 10}));
    EXPECT_TRUE(f.input.is_action_pressed("ui_click"));
    EXPECT_TRUE(f.input.is_action_just_pressed("ui_click"));
    f.input.begin_frame();
    EXPECT_FALSE(f.input.is_action_just_pressed("ui_click"));
    f.input.dispatch(PointerEvent::down({10, 10}, PointerEvent::kSecondary));
    f.input.dispatch(PointerEvent::up({10, 10}, PointerEvent::kSecondary));
    EXPECT_TRUE(f.input.is_action_pressed("ui_click"));
    f.input.dispatch(PointerEvent::up({10, 10}));
    EXPECT_FALSE(f.input.is_action_pressed("ui_click"));
    EXPECT_TRUE(f.input.is_action_just_released("ui_click"));
    f.input.begin_frame();
    EXPECT_FALSE(f.input.is_action_just_released("ui_click"));
}

TEST(UiInput, AHeldPressEndsCleanlyWhenItsButtonGoesAway) {
    ui_test::UiFixture f;
    auto* b = f.place<engine::Button>("B", Rect2{0, 0, 200, 200});
    auto* c = f.place<engine::Button>("C", Rect2{300, 0, 200, 200});
    f.watch(b);
    f.watch(c);

    f.input.dispatch(PointerEvent::down({100, 100}));
    // Hiding ends the hold with a button_up but no pressed, and the real up that follows adds
    // nothing.
    b->set_visible(false);
    f.input.dispatch(PointerEvent::up({100, 100}));
    EXPECT_EQ(f.take_log(), (Log{"B:down", "B:up"}));

    // Removed (and destroyed) while held: later events are dropped safely.
    f.input.dispatch(PointerEvent::down({400, 100}));
    // Destroys the button, so c must not be used after this. The log shows no C:up, unlike the
    // hidden button above.
    f.root->remove_child(c);
    f.input.dispatch(PointerEvent::motion({410, 100}));
    f.input.dispatch(PointerEvent::up({410, 100}));
    EXPECT_EQ(f.take_log(), (Log{"C:down"}));
    // The click state follows the pointer and not the control, so it ends with the up even though
    // the control is gone.
    EXPECT_FALSE(f.input.is_action_pressed("ui_click"));
}

// The last argument is the pointer's id. While pointer 1 holds A, the down of pointer 2 on B emits
// nothing, and its up does not end the hold on A.
TEST(UiInput, ASecondFingerIsIgnoredWhileOneHolds) {
    ui_test::UiFixture f;
    auto* a = f.place<engine::Button>("A", Rect2{0, 0, 200, 200});
    auto* b = f.place<engine::Button>("B", Rect2{300, 0, 200, 200});
    f.watch(a);
    f.watch(b);
    f.input.dispatch(PointerEvent::down({100, 100}, PointerEvent::kPrimary, 1));
    f.input.dispatch(PointerEvent::down({400, 100}, PointerEvent::kPrimary, 2));
    f.input.dispatch(PointerEvent::up({400, 100}, PointerEvent::kPrimary, 2));
    f.input.dispatch(PointerEvent::up({100, 100}, PointerEvent::kPrimary, 1));
    EXPECT_EQ(f.take_log(), (Log{"A:down", "A:up", "A:pressed"}));
}

// The node's offset adds to the control's own position: 100 - 2160 = -2060. The tap at y = -2010
// falls within -2060..-1960, so hits are tested against global rectangles, negative ones included.
TEST(UiInput, ControlsUnderANode2DAreHitInItsSpace) {
    ui_test::UiFixture f;
    auto* map = f.root->add(std::make_unique<engine::Node2D>("Map"));
    map->set_position({0, -2160});
    auto* b = f.place<engine::Button>(map, "B", Rect2{100, 100, 200, 100});
    f.watch(b);
    EXPECT_EQ(b->global_rect(), (Rect2{100, -2060, 200, 100}));
    f.input.tap({150, -2010});
    EXPECT_EQ(f.take_log(), (Log{"B:down", "B:up", "B:pressed"}));
}

TEST(UiInput, BackRequestReachesTheGame) {
    ui_test::UiFixture f;
    int backs = 0;
    f.input.back_requested.connect([&] { ++backs; });
    f.input.request_back();
    // Checked right after the request with no frame in between, so the signal is emitted within
    // the call, and once.
    EXPECT_EQ(backs, 1);
}

}  // namespace
