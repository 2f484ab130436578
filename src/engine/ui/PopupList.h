#pragma once

#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"

namespace engine {

// The drop-down list an OptionButton opens: a top-level, modal column of
// items. Releasing the pointer on the enabled item it was pressed on chooses
// it (index_chosen) and closes the list; a press outside the list closes it
// and is swallowed; disabled items cannot be chosen.
class PopupList : public Control {
public:
    // One entry of the list; id defaults to the index.
    struct Item {
        std::string text;
        int id = 0;
        bool disabled = false;
    };

    explicit PopupList(std::string name = "PopupList");
    std::string_view type_name() const override { return "PopupList"; }
    Look look() const override { return Look::PopupList; }

    Signal<int> index_chosen;
    Signal<> closed;

    std::vector<Item>& items() { return items_; }
    const std::vector<Item>& items() const { return items_; }
    // Height of one item, px.
    float item_height() const { return item_height_; }
    void set_item_height(float h) { item_height_ = h; }
    // Where the items' texts stand in their rows: Left, or Right for a
    // right-to-left language.
    HAlign align() const { return align_; }
    void set_align(HAlign a) { align_ = a; }

    // Shows the list with its top-left at `origin` (view px) and `width`
    // wide, kept inside the view.
    void open(Vec2 origin, float width);
    void close();
    bool is_open() const { return visible(); }
    // Item under a view point, or -1.
    int item_at(Vec2 p) const;
    // An item's rect in view coordinates (valid while open).
    Rect2 item_rect(int index) const;
    // The item under the held pointer, -1 when none.
    int highlighted() const { return held_item_; }

    bool gui_input(const PointerEvent& ev) override;
    void pointer_cancelled() override { held_item_ = down_item_ = -1; }

private:
    std::vector<Item> items_;
    float item_height_ = 64;
    HAlign align_ = HAlign::Left;
    int held_item_ = -1;
    int down_item_ = -1;
    bool holding_ = false;
};

}  // namespace engine
