/*
 * Drives buttons with synthetic pointer events and compares the signals they emit, in order, with
 * an expected log. A test places controls through the shared fixture, watches the buttons, then
 * dispatches down, motion and up events or calls setters before it takes the log. Taking the log
 * also empties it, so a check covers just what happened since the one before. The cases span
 * release and press modes, toggling, disabling, hiding and the texture shown for a state.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Control.h"
#include "engine/ui/TextureButton.h"
#include "ui_fixture.h"

using engine::ActionMode;
using engine::PointerEvent;
using engine::Rect2;
using engine::Vec2;
using Log = std::vector<std::string>;

namespace {

// Lies in the 200 x 80 button placed at (100, 100), which spans x 100..300 and y 100..180, and
// also in the 500 x 500 button that two tests put beneath it.
constexpr Vec2 kInside{150, 130};
constexpr Vec2 kOutside{600, 600};

struct GestureCase {
    const char* label;
    ActionMode mode;
    bool toggle;
    Vec2 release_at;
    // Compared as a whole, so an extra or misplaced signal fails a case just as a missing one
    // does.
    Log expected;
};

class ButtonGesture : public ::testing::TestWithParam<GestureCase> {};

TEST_P(ButtonGesture, EmitsInOrderAndPressMatchesARealClick) {
    const GestureCase& c = GetParam();
    ui_test::UiFixture f;
    auto* b = f.place<engine::Button>("B", Rect2{100, 100, 200, 80});
    b->set_action_mode(c.mode);
    b->set_toggle_mode(c.toggle);
    f.watch(b);

    f.input.dispatch(PointerEvent::down(kInside));
    // Carries the pointer to the release point before the up, so the outside cases leave the
    // button while it is still held.
    f.input.dispatch(PointerEvent::motion(c.release_at));
    f.input.dispatch(PointerEvent::up(c.release_at));
    EXPECT_EQ(f.take_log(), c.expected);

    // press() runs the same handling as a click released inside.
    if (c.release_at == kInside) {
        // A toggle case leaves the button on after the gesture. Without this silent reset press()
        // would turn it off and log toggled=0 where the case expects toggled=1.
        b->set_pressed_no_signal(false);
        EXPECT_TRUE(b->press());
        EXPECT_EQ(f.take_log(), c.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ui, ButtonGesture,
    ::testing::Values(
        GestureCase{"release_inside", ActionMode::Release, false, kInside,
                    {"B:down", "B:up", "B:pressed"}},
        GestureCase{"release_outside_does_not_press", ActionMode::Release, false, kOutside,
                    {"B:down", "B:up"}},
        GestureCase{"press_mode_acts_on_down", ActionMode::Press, false, kInside,
                    {"B:down", "B:pressed", "B:up"}},
        GestureCase{"press_mode_ignores_where_released", ActionMode::Press, false, kOutside,
                    {"B:down", "B:pressed", "B:up"}},
        GestureCase{"toggle_on_release", ActionMode::Release, true, kInside,
                    {"B:down", "B:up", "B:toggled=1", "B:pressed"}},
        GestureCase{"toggle_on_press", ActionMode::Press, true, kInside,
                    {"B:down", "B:toggled=1", "B:pressed", "B:up"}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(UiButton, ReleaseModeActsOnlyAfterTheUp) {
    ui_test::UiFixture f;
    auto* b = f.place<engine::Button>("B", Rect2{100, 100, 200, 80});
    f.watch(b);
    f.input.dispatch(PointerEvent::down(kInside));
    EXPECT_EQ(f.take_log(), (Log{"B:down"}));
    EXPECT_TRUE(b->is_held());
    // Leaving and coming back before the release still presses.
    f.input.dispatch(PointerEvent::motion(kOutside));
    f.input.dispatch(PointerEvent::motion(kInside));
    f.input.dispatch(PointerEvent::up(kInside));
    EXPECT_EQ(f.take_log(), (Log{"B:up", "B:pressed"}));
}

TEST(UiButton, DisabledIgnoresInputButStillCoversWhatIsBelow) {
    ui_test::UiFixture f;
    auto* below = f.place<engine::Button>("Below", Rect2{0, 0, 500, 500});
    auto* b = f.place<engine::TextureButton>("B", Rect2{100, 100, 200, 80});
    b->set_disabled(true);
    b->set_toggle_mode(true);
    f.watch(below);
    f.watch(b);

    // The tap counts as taken although neither button logs anything: the disabled button on top
    // uses it up, so Below stays silent too.
    EXPECT_TRUE(f.input.tap(kInside));
    EXPECT_FALSE(b->press());
    EXPECT_TRUE(f.take_log().empty());
    EXPECT_FALSE(b->is_pressed());

    b->set_disabled(false);
    f.input.tap(kInside);
    EXPECT_EQ(f.take_log(), (Log{"B:down", "B:up", "B:toggled=1", "B:pressed"}));
}

// Disabling drops the hold, so the later up emits neither button_up nor pressed, even though it
// lands on the button. Hiding a held button differs: that does emit button_up.
TEST(UiButton, DisabledWhileHeldDoesNotAct) {
    ui_test::UiFixture f;
    auto* b = f.place<engine::Button>("B", Rect2{100, 100, 200, 80});
    f.watch(b);
    f.input.dispatch(PointerEvent::down(kInside));
    b->set_disabled(true);
    f.input.dispatch(PointerEvent::up(kInside));
    EXPECT_EQ(f.take_log(), (Log{"B:down"}));
}

TEST(UiButton, ToggleSetterEmitsToggledOnlyOnChangeAndNeverPressed) {
    ui_test::UiFixture f;
    auto* b = f.place<engine::Button>("B", Rect2{100, 100, 200, 80});
    f.watch(b);

    b->set_pressed(true);  // not a toggle button: ignored
    EXPECT_FALSE(b->is_pressed());
    b->set_toggle_mode(true);
    b->set_pressed(true);
    // Already on, so this repeat adds no second toggled=1 to the log.
    b->set_pressed(true);
    b->set_pressed(false);
    EXPECT_EQ(f.take_log(), (Log{"B:toggled=1", "B:toggled=0"}));
    b->set_pressed_no_signal(true);
    EXPECT_TRUE(b->is_pressed());
    EXPECT_TRUE(f.take_log().empty());
    // The button was switched on silently just before, so this click turns it off and logs
    // toggled=0 ahead of pressed.
    f.input.tap(kInside);
    EXPECT_FALSE(b->is_pressed());
    EXPECT_EQ(f.take_log(), (Log{"B:down", "B:up", "B:toggled=0", "B:pressed"}));
}

TEST(UiButton, HiddenButtonsTakeNoInput) {
    ui_test::UiFixture f;
    auto* below = f.place<engine::Button>("Below", Rect2{0, 0, 500, 500});
    auto* screen = f.place<engine::Control>("Screen", Rect2{0, 0, 1920, 1080});
    // While B is hidden the screen still lies over Below, so it has to ignore the pointer for the
    // tap to get through.
    screen->set_mouse_filter(engine::MouseFilter::Ignore);
    auto* b = f.place<engine::Button>(screen, "B", Rect2{100, 100, 200, 80});
    f.watch(below);
    f.watch(b);

    // Hides the button itself first, then only its parent, which must silence the button just the
    // same. The casts give both elements one type, as the braced list needs.
    for (engine::Node* hidden : {static_cast<engine::Node*>(b), static_cast<engine::Node*>(screen)}) {
        hidden->set_visible(false);
        f.input.tap(kInside);
        EXPECT_FALSE(b->press());
        EXPECT_EQ(f.take_log(), (Log{"Below:down", "Below:up", "Below:pressed"}));
        // Shown again so that the second round tests the hidden parent alone.
        hidden->set_visible(true);
    }
}

TEST(UiButton, TextureFollowsTheState) {
    ui_test::UiFixture f;
    auto* b = f.place<engine::TextureButton>("B", Rect2{100, 100, 200, 80});
    b->texture_normal = "n.png";
    b->texture_pressed = "p.png";
    b->texture_disabled = "d.png";
    EXPECT_EQ(b->current_texture(), "n.png");
    f.input.dispatch(PointerEvent::down(kInside));
    EXPECT_EQ(b->current_texture(), "p.png");
    f.input.dispatch(PointerEvent::motion(kOutside));
    EXPECT_EQ(b->current_texture(), "n.png");  // no hover texture: falls back
    // Ends the hold first, so the last check depends on the disabled state and not on a press in
    // progress.
    f.input.dispatch(PointerEvent::up(kOutside));
    b->set_disabled(true);
    EXPECT_EQ(b->current_texture(), "d.png");
}

}  // namespace
