/*
 * Keeps a list of text rows and turns pointer presses into a selection. Rows share one height, so
 * hit testing is a division and a row's rect a multiplication. A press stores the row under it,
 * and the release selects only if it lands on that same row. Indices are positions in the item
 * vector, with -1 for none.
 */
#include "engine/ui/ItemList.h"

#include <nlohmann/json.hpp>

namespace engine {

int ItemList::add_item(std::string text, std::string metadata) {
    items_.push_back({std::move(text), std::move(metadata), false});
    return item_count() - 1;
}

void ItemList::clear() {
    items_.clear();
    selected_ = -1;
    // A press still in progress must not match a new item that takes the same index.
    held_item_ = -1;
}

void ItemList::set_item_text(int index, std::string text) {
    if (index >= 0 && index < item_count()) items_[static_cast<std::size_t>(index)].text = std::move(text);
}

void ItemList::set_item_metadata(int index, std::string metadata) {
    if (index >= 0 && index < item_count())
        items_[static_cast<std::size_t>(index)].metadata = std::move(metadata);
}

void ItemList::set_item_disabled(int index, bool disabled) {
    if (index >= 0 && index < item_count()) items_[static_cast<std::size_t>(index)].disabled = disabled;
}

void ItemList::select(int index) { selected_ = index >= 0 && index < item_count() ? index : -1; }

int ItemList::item_at(Vec2 p) const {
    const Rect2 r = global_rect();
    if (!r.contains(p) || item_height_ <= 0) return -1;
    // With a height of 64, a point 130 px below the top gives 130 / 64 = 2, the third row. The
    // height check above keeps this from dividing by zero, and the range check below rejects space
    // past the last row.
    const int i = static_cast<int>((p.y - r.position.y) / item_height_);
    return i >= 0 && i < item_count() ? i : -1;
}

// The index is not checked; one past the end gives the rect just below the last row.
Rect2 ItemList::item_rect(int index) const {
    const Rect2 r = global_rect();
    return {{r.position.x, r.position.y + item_height_ * static_cast<float>(index)},
            {r.size.x, item_height_}};
}

Vec2 ItemList::minimum_size() const { return {0, item_height_ * static_cast<float>(item_count())}; }

bool ItemList::gui_input(const PointerEvent& ev) {
    switch (ev.type) {
        case PointerEvent::Type::Down:
            if (ev.is_click()) held_item_ = item_at(ev.position);
            return true;
        case PointerEvent::Type::Motion:
            // Motion is consumed only while a press holds an item.
            return held_item_ >= 0;
        case PointerEvent::Type::Up: {
            if (!ev.is_click()) return true;
            const int i = item_at(ev.position);
            const bool same = i >= 0 && i == held_item_;
            // Cleared before the signal goes out, so a handler finds no press pending. The
            // comparison above needs the old value.
            held_item_ = -1;
            if (same && !items_[static_cast<std::size_t>(i)].disabled) {
                // Stored before emitting, so handlers reading selected() see the new index.
                // Releasing on the already selected item emits again.
                selected_ = i;
                item_selected.emit(i);
            }
            return true;
        }
        case PointerEvent::Type::Wheel:
            return false;
    }
    return false;
}

void ItemList::apply_properties(const nlohmann::json& props) {
    Control::apply_properties(props);
    if (auto it = props.find("item_height"); it != props.end()) item_height_ = it->get<float>();
    if (auto it = props.find("font_size"); it != props.end()) font_size_ = it->get<int>();
    // A given array replaces the old items. Entries that are neither string nor object are skipped
    // and take no index.
    if (auto it = props.find("items"); it != props.end() && it->is_array()) {
        clear();
        for (const auto& item : *it) {
            if (item.is_string()) {
                add_item(item.get<std::string>());
            } else if (item.is_object()) {
                const int i = add_item(item.value("text", std::string{}),
                                       item.value("metadata", std::string{}));
                set_item_disabled(i, item.value("disabled", false));
            }
        }
    }
    // Read after the items, because clear() drops the selection and select() checks the index
    // against the current count.
    if (auto it = props.find("selected"); it != props.end()) select(it->get<int>());
}

}  // namespace engine
