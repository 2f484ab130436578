/*
 * A button that shows the chosen entry of a popup list. The popup owns the items, and this class
 * keeps only the selected index and copies the chosen text into its caption. Activation opens the
 * popup under the button; its index_chosen signal then updates the selection and is passed on as
 * item_selected. Selecting from code takes the same path without the signal.
 */
#include "engine/ui/OptionButton.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace engine {
namespace {
// item_text returns a reference, so the invalid case needs a string that outlives the call.
const std::string kEmpty;
}

OptionButton::OptionButton(std::string name) : Button(std::move(name)) {
    set_align(HAlign::Left);
    popup_ = add(std::make_unique<PopupList>());
    popup_->index_chosen.connect([this](int i) {
        // Selects first, so item_selected handlers already see the new selection and caption.
        select(i);
        item_selected.emit(i);
    });
}

Rect2 OptionButton::arrow_rect() const {
    constexpr float kPadding = 16;  // px, as the button's
    const Rect2 g = global_rect();
    const float face = face_height();
    // Scales with the face up to 28 px: a face of 60 gives 24, one of 70 or more gives 28.
    const float side = std::min(28.0f, face * 0.4f);
    // A right-aligned text (a right-to-left language) has the arrow at its left.
    const float x =
        align() == HAlign::Right ? g.position.x + kPadding : g.end().x - kPadding - side;
    return {{x, g.position.y + (face - side) * 0.5f}, {side, side}};
}

Rect2 OptionButton::text_rect() const {
    constexpr float kGap = 8;  // px between the text and the arrow
    Rect2 r = Button::text_rect();
    const Rect2 arrow = arrow_rect();
    if (align() == HAlign::Right) {
        const float left = std::max(r.position.x, arrow.end().x + kGap);
        // The width must be computed before the left edge moves, because end() depends on the
        // position. The clamp to 0 covers a button too narrow for text and arrow.
        r.size.x = std::max(0.0f, r.end().x - left);
        r.position.x = left;
    } else {
        r.size.x = std::max(0.0f, arrow.position.x - kGap - r.position.x);
    }
    return r;
}

void OptionButton::add_item(std::string text, int id) {
    auto& items = popup_->items();
    const int index = static_cast<int>(items.size());
    // A negative id is replaced by the item's index, so the third item added without an id gets 2.
    // Uniqueness isn't checked, and index_of_id returns the first match.
    items.push_back({std::move(text), id < 0 ? index : id, false});
}

void OptionButton::clear() {
    popup_->items().clear();
    // The caption keeps its last text; select() with an invalid index does the same.
    selected_ = -1;
}

const std::string& OptionButton::item_text(int index) const {
    return valid(index) ? popup_->items()[static_cast<std::size_t>(index)].text : kEmpty;
}

void OptionButton::set_item_text(int index, std::string text) {
    if (!valid(index)) return;
    popup_->items()[static_cast<std::size_t>(index)].text = std::move(text);
    // The caption is a copy, so it has to follow when the selected item is renamed.
    if (index == selected_) set_text(item_text(index));
}

int OptionButton::item_id(int index) const {
    return valid(index) ? popup_->items()[static_cast<std::size_t>(index)].id : -1;
}

bool OptionButton::is_item_disabled(int index) const {
    return valid(index) && popup_->items()[static_cast<std::size_t>(index)].disabled;
}

void OptionButton::set_item_disabled(int index, bool disabled) {
    if (valid(index)) popup_->items()[static_cast<std::size_t>(index)].disabled = disabled;
}

int OptionButton::index_of_id(int id) const {
    for (int i = 0; i < item_count(); ++i)
        if (item_id(i) == id) return i;
    return -1;
}

void OptionButton::select(int index) {
    if (!valid(index)) {
        selected_ = -1;
        return;
    }
    selected_ = index;
    set_text(item_text(index));
}

int OptionButton::selected_id() const {
    // With nothing selected the index is -1, which item_id answers with -1.
    return item_id(selected_);
}

void OptionButton::on_activated() {
    const Rect2 r = global_rect();
    // Rows match the button's height, or 64 px while it has none yet.
    popup_->set_item_height(r.size.y > 0 ? r.size.y : 64);
    popup_->set_align(align() == HAlign::Right ? HAlign::Right : HAlign::Left);
    popup_->open({r.position.x, r.end().y}, r.size.x);
}

// Chooses an item by sending the popup a press and release at the item's center, opening it first
// if needed. The result is true only if item_selected reported this very index during the click.
bool OptionButton::pick(int index) {
    if (!valid(index)) return false;
    if (!popup_->is_open() && !press()) return false;
    if (!popup_->is_open()) return false;
    const Vec2 c = popup_->item_rect(index).center();
    bool chosen = false;
    const auto id = item_selected.connect([&](int i) { chosen = i == index; });
    popup_->handle_input(PointerEvent::down(c));
    popup_->handle_input(PointerEvent::up(c));
    // The handler refers to local variables, so it must be gone before the function returns.
    item_selected.disconnect(id);
    return chosen;
}

void OptionButton::apply_properties(const nlohmann::json& props) {
    Button::apply_properties(props);
    if (auto it = props.find("items"); it != props.end() && it->is_array()) {
        clear();
        for (const auto& item : *it) {
            if (item.is_string()) {
                add_item(item.get<std::string>());
            } else if (item.is_object()) {
                add_item(item.value("text", std::string{}), item.value("id", -1));
                // add_item returns nothing, so the new item is addressed as the last one.
                set_item_disabled(item_count() - 1, item.value("disabled", false));
            }
        }
    }
    // Applied after the items, since filling them resets the selection; it emits no signal.
    if (auto it = props.find("selected"); it != props.end()) select(it->get<int>());
}

}  // namespace engine
