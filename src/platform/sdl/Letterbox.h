#pragma once

#include "engine/math/Rect2.h"
#include "engine/math/Vec2.h"

namespace platform {

// Fits the 1920 x 1080 view into a window of any size, keeping its aspect:
// the view is scaled uniformly and centred, with bars on the two sides that
// are left over. Also maps points between window and view coordinates.
class Letterbox {
public:
    static constexpr engine::Vec2 kViewSize{1920, 1080};

    Letterbox() = default;
    // `window` is the drawable size in pixels (or the window size in the
    // units its events use).
    explicit Letterbox(engine::Vec2 window, engine::Vec2 view = kViewSize);

    // Window pixels per view pixel.
    float scale() const { return scale_; }
    // Where the view lands in the window, px.
    engine::Rect2 viewport() const { return viewport_; }
    engine::Vec2 window_size() const { return window_; }

    // Window point to view point; points on the bars map outside 0..1920.
    engine::Vec2 window_to_view(engine::Vec2 p) const;
    engine::Vec2 view_to_window(engine::Vec2 p) const;

private:
    engine::Vec2 window_{kViewSize};
    engine::Vec2 view_{kViewSize};
    float scale_ = 1;
    engine::Rect2 viewport_{{0, 0}, kViewSize};
};

}  // namespace platform
