/*
 * Derives one uniform scale and a centred viewport at construction; the two point mappings,
 * inverses of each other, use nothing else.
 */
#include "platform/sdl/Letterbox.h"

#include <algorithm>

namespace platform {

using engine::Vec2;

Letterbox::Letterbox(Vec2 window, Vec2 view) : window_(window), view_(view) {
    if (window.x <= 0 || window.y <= 0 || view.x <= 0 || view.y <= 0) {
        scale_ = 1;
        viewport_ = {{0, 0}, view};
        return;
    }
    // The tighter axis decides: a 1280 x 1024 window gives min(0.667, 0.948), so 152 px stay free
    // above and below.
    scale_ = std::min(window.x / view.x, window.y / view.y);
    const Vec2 size = view * scale_;
    viewport_ = {(window - size) * 0.5f, size};
}

Vec2 Letterbox::window_to_view(Vec2 p) const {
    return (p - viewport_.position) / scale_;
}

Vec2 Letterbox::view_to_window(Vec2 p) const {
    return p * scale_ + viewport_.position;
}

}  // namespace platform
