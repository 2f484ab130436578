// Fitting the view into windows of any shape, and turning SDL events into
// pointer events in view coordinates.
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/sdl/InputMapper.h"
#include "platform/sdl/Letterbox.h"

using engine::PointerEvent;
using engine::Vec2;
using platform::InputMapper;
using platform::Letterbox;

namespace {

// Both axes are checked with non-fatal expectations, so a wrong point reports x and y together;
// the tolerance of 0.001 absorbs float rounding in the scaling.
void expect_near(Vec2 a, Vec2 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
}

}  // namespace

// The expected scale is the smaller of width/1920 and height/1080, and the leftover space is split
// evenly. The portrait phone: min(1080/1920, 1920/1080) = 0.5625, so the view is 1080 x 607.5 and
// starts at (1920 - 607.5) / 2 = 656.25. An empty window would give scale 0 by that rule, so it is
// expected to fall back to 1 with the full-size view.
TEST(Letterbox, FitsTheViewAndCentresIt) {
    struct Case {
        const char* what;
        Vec2 window;
        float scale;
        engine::Rect2 viewport;
    } cases[] = {
        {"same size", {1920, 1080}, 1, {{0, 0}, {1920, 1080}}},
        {"half size", {960, 540}, 0.5f, {{0, 0}, {960, 540}}},
        {"wider: bars left and right", {2560, 1080}, 1, {{320, 0}, {1920, 1080}}},
        {"taller: bars above and below", {1920, 1440}, 1, {{0, 180}, {1920, 1080}}},
        {"portrait phone", {1080, 1920}, 0.5625f, {{0, 656.25f}, {1080, 607.5f}}},
        {"4K", {3840, 2160}, 2, {{0, 0}, {3840, 2160}}},
        {"empty window keeps scale 1", {0, 0}, 1, {{0, 0}, {1920, 1080}}},
    };
    for (const auto& c : cases) {
        const Letterbox box(c.window);
        EXPECT_FLOAT_EQ(box.scale(), c.scale) << c.what;
        expect_near(box.viewport().position, c.viewport.position, c.what);
        expect_near(box.viewport().size, c.viewport.size, c.what);
    }
}

TEST(Letterbox, MapsWindowPointsToViewPointsAndBack) {
    const Letterbox box({2560, 1440 + 200});  // scale 4/3, bars of 100 px above and below
    // Fatal, because every point below is worked out from this scale.
    ASSERT_FLOAT_EQ(box.scale(), 2560.0f / 1920.0f);
    expect_near(box.window_to_view({0, 100}), {0, 0}, "top-left of the view");
    expect_near(box.window_to_view({2560, 1540}), {1920, 1080}, "bottom-right of the view");
    // Mapping removes the bar first, then the scale: x = 1280 / (4/3) = 960 and y = (820 - 100) /
    // (4/3) = 540.
    expect_near(box.window_to_view({1280, 820}), {960, 540}, "centre");
    // Points on the bars are not clamped to the view: y = (50 - 100) / (4/3) = -37.5, so a caller
    // can tell that the pointer is outside.
    EXPECT_LT(box.window_to_view({10, 50}).y, 0) << "a point on the top bar is outside the view";
    const Vec2 p{333, 777};
    expect_near(box.window_to_view(box.view_to_window(p)), p, "round trip");
}

namespace {

// The position is in window pixels. The mouse id in which separates a real mouse (0 here) from
// SDL_TOUCH_MOUSEID, the id SDL gives to mouse events it makes from touches.
SDL_Event mouse_button(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
}

SDL_Event key(SDL_Keycode sym, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

// SDL reports finger positions as fractions of the window from 0 to 1, not as pixels, so the
// mapper needs the window size to place them.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

}  // namespace

TEST(InputMapper, PointerEventsArriveInViewCoordinates) {
    InputMapper m;
    m.set_letterbox(Letterbox({960, 640}));  // scale 0.5, bars of 50 px above and below
    struct Case {
        const char* what;
        SDL_Event ev;
        PointerEvent::Type type;
        int button;
        // 0 is the mouse and a finger is its SDL id plus one (0 becomes 1, 3 becomes 4), so the
        // first finger never shares a number with the mouse.
        int pointer;
        // The moving finger at (0.25, 50/640) is pixel (240, 50); less the 50 px bar and divided
        // by 0.5, that is (480, 0).
        Vec2 at;
    } cases[] = {
        {"left button down",
         mouse_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 480, 320),
         PointerEvent::Type::Down,
         PointerEvent::kPrimary,
         0,
         {960, 540}},
        {"left button up",
         mouse_button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 0, 50),
         PointerEvent::Type::Up,
         PointerEvent::kPrimary,
         0,
         {0, 0}},
        {"right button",
         mouse_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 960, 590),
         PointerEvent::Type::Down,
         PointerEvent::kSecondary,
         0,
         {1920, 1080}},
        {"finger down (normalised to the window)",
         finger(SDL_FINGERDOWN, 0, 0.5f, 0.5f),
         PointerEvent::Type::Down,
         PointerEvent::kPrimary,
         1,
         {960, 540}},
        {"second finger moving",
         finger(SDL_FINGERMOTION, 3, 0.25f, 50.0f / 640.0f),
         PointerEvent::Type::Motion,
         PointerEvent::kPrimary,
         4,
         {480, 0}},
        {"finger up",
         finger(SDL_FINGERUP, 0, 1, 590.0f / 640.0f),
         PointerEvent::Type::Up,
         PointerEvent::kPrimary,
         1,
         {1920, 1080}},
    };
    // One mapper takes all the cases in turn, and finger 3 moves without having gone down first:
    // each event must map without depending on an earlier press.
    for (auto& c : cases) {
        const auto r = m.map(c.ev);
        ASSERT_EQ(r.command, InputMapper::Command::Pointer) << c.what;
        EXPECT_EQ(r.pointer.type, c.type) << c.what;
        EXPECT_EQ(r.pointer.button, c.button) << c.what;
        EXPECT_EQ(r.pointer.pointer, c.pointer) << c.what;
        expect_near(r.pointer.position, c.at, c.what);
    }
    // A touch is the "ui_click" action.
    EXPECT_TRUE(m.map(finger(SDL_FINGERDOWN, 0, 0.1f, 0.5f)).pointer.is_click());
}

// Only the command is compared, so no letterbox is set. The touch-made mouse event must give None
// because the same touch also arrives as a finger event; passing both on would press twice.
TEST(InputMapper, KeysQuitAndMouseMadeFromTouches) {
    InputMapper m;
    struct Case {
        const char* what;
        SDL_Event ev;
        InputMapper::Command command;
    } cases[] = {
        {"Escape, the on-screen back's shortcut", key(SDLK_ESCAPE), InputMapper::Command::Escape},
        {"Android back key", key(SDLK_AC_BACK), InputMapper::Command::Back},
        {"a held key's repeats are not more presses", key(SDLK_ESCAPE, true),
         InputMapper::Command::None},
        {"F11", key(SDLK_F11), InputMapper::Command::ToggleFullscreen},
        {"other keys", key(SDLK_a), InputMapper::Command::None},
        {"F, the race view's camera key", key(SDLK_f), InputMapper::Command::Key},
        {"mouse made from a touch is dropped",
         mouse_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10, SDL_TOUCH_MOUSEID),
         InputMapper::Command::None},
        {"the system's quit request",
         [] {
             // SDL_QUIT needs nothing but its type, so the event is built in place.
             SDL_Event e{};
             e.type = SDL_QUIT;
             return e;
         }(),
         InputMapper::Command::Quit},
    };
    for (auto& c : cases) EXPECT_EQ(m.map(c.ev).command, c.command) << c.what;
}

TEST(InputMapper, WheelTurnedAwayScrollsTowardsTheStart) {
    // Without set_letterbox the mapper is expected to work at 1:1, so mouse (100, 200) stays (100,
    // 200) in the view.
    InputMapper m;
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.preciseY = 1;  // turned away from the player
    e.wheel.mouseX = 100;
    e.wheel.mouseY = 200;
    auto r = m.map(e);
    ASSERT_EQ(r.command, InputMapper::Command::Pointer);
    EXPECT_EQ(r.pointer.type, PointerEvent::Type::Wheel);
    // The sign is turned round: SDL counts a turn away from the user as positive, while a negative
    // wheel.y here means towards the start.
    EXPECT_FLOAT_EQ(r.pointer.wheel.y, -1);
    expect_near(r.pointer.position, {100, 200}, "at the mouse");
    // The same event with only the direction changed must give the opposite sign: the flip cancels
    // the mapper's own negation, so 1 stays 1.
    e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;  // "natural" scrolling reports the other sign
    EXPECT_FLOAT_EQ(m.map(e).pointer.wheel.y, 1);
}
