#pragma once

#include "engine/math/Vec2.h"

namespace engine {

// One pointer event in view coordinates (1920 x 1080, y down). A pointer is
// the mouse or one finger; touch arrives as the primary button.
struct PointerEvent {
    enum class Type { Down, Up, Motion, Wheel };
    // Mouse buttons; a touch is kPrimary.
    static constexpr int kPrimary = 1;
    static constexpr int kSecondary = 2;
    static constexpr int kMiddle = 3;

    Type type = Type::Motion;
    Vec2 position;
    int button = kPrimary;  // Down/Up: the button that changed; Motion/Wheel: unused
    int pointer = 0;        // 0 the mouse, otherwise a touch finger id
    Vec2 wheel;             // Wheel: notches, +y scrolls the content down (towards its end)

    // Whether this is the "ui_click" action: the primary button or a touch.
    bool is_click() const { return button == kPrimary && (type == Type::Down || type == Type::Up); }

    static PointerEvent down(Vec2 p, int button = kPrimary, int pointer = 0) {
        return {Type::Down, p, button, pointer, {}};
    }
    static PointerEvent up(Vec2 p, int button = kPrimary, int pointer = 0) {
        return {Type::Up, p, button, pointer, {}};
    }
    static PointerEvent motion(Vec2 p, int pointer = 0) {
        return {Type::Motion, p, kPrimary, pointer, {}};
    }
    static PointerEvent scroll(Vec2 p, Vec2 notches) {
        return {Type::Wheel, p, kPrimary, 0, notches};
    }
};

}  // namespace engine
