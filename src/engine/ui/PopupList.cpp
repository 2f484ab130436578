/*
 * Positions and hit-tests a drop-down list that stays hidden until open(), and runs its pointer
 * handling. A press inside records the item under it, motion updates the highlighted item, and a
 * release chooses only when it lands on the same, enabled item. The list is then hidden and closed
 * is emitted before index_chosen.
 */
#include "engine/ui/PopupList.h"

#include <algorithm>

namespace engine {

PopupList::PopupList(std::string name) : Control(std::move(name)) {
    set_top_level(true);
    set_modal(true);
    set_visible(false);
}

void PopupList::open(Vec2 origin, float width) {
    // Ten 64 px items opened at y 600 would end at 1240; in a view 1080 high the list moves up to
    // 440.
    const float h = item_height_ * static_cast<float>(items_.size());
    // Open upwards when the list would leave the bottom of the view.
    if (origin.y + h > kViewSize.y) origin.y = std::max(0.0f, kViewSize.y - h);
    // The inner max keeps the upper bound from dropping below 0, which std::clamp requires, when
    // the list is wider than the view.
    origin.x = std::clamp(origin.x, 0.0f, std::max(0.0f, kViewSize.x - width));
    set_rect({origin, {width, h}});
    held_item_ = -1;
    holding_ = false;
    set_visible(true);
}

void PopupList::close() {
    if (!visible()) return;
    set_visible(false);
    held_item_ = -1;
    holding_ = false;
    closed.emit();
}

int PopupList::item_at(Vec2 p) const {
    const Rect2 r = global_rect();
    if (!r.contains(p) || item_height_ <= 0) return -1;
    const int i = static_cast<int>((p.y - r.position.y) / item_height_);
    return i >= 0 && i < static_cast<int>(items_.size()) ? i : -1;
}

Rect2 PopupList::item_rect(int index) const {
    const Rect2 r = global_rect();
    return {{r.position.x, r.position.y + item_height_ * static_cast<float>(index)},
            {r.size.x, item_height_}};
}

bool PopupList::gui_input(const PointerEvent& ev) {
    switch (ev.type) {
        case PointerEvent::Type::Down:
            if (!ev.is_click()) return true;
            if (!global_rect().contains(ev.position)) {
                close();
                return true;
            }
            holding_ = true;
            held_item_ = down_item_ = item_at(ev.position);
            return true;
        case PointerEvent::Type::Motion:
            if (holding_) held_item_ = item_at(ev.position);
            return true;
        case PointerEvent::Type::Up: {
            if (!ev.is_click() || !holding_) return true;
            holding_ = false;
            const int i = item_at(ev.position);
            // Copied first, because the next line resets down_item_ before the comparison.
            const int pressed_on = down_item_;
            held_item_ = down_item_ = -1;
            if (i < 0 || i != pressed_on || items_[static_cast<std::size_t>(i)].disabled) return true;
            close();
            index_chosen.emit(i);
            return true;
        }
        case PointerEvent::Type::Wheel:
            return true;
    }
    return true;
}

}  // namespace engine
