#pragma once

#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/ui/Control.h"

namespace engine {

// A vertical list of items, each a text with an attached value (metadata).
// A release on the enabled item the press started on selects it and emits
// item_selected(index); select() from code emits nothing. Its minimum height
// is the height of all its items, so inside a ScrollContainer it scrolls.
class ItemList : public Control {
public:
    // One entry: shown text, attached value, whether the pointer may pick it.
    struct Item {
        std::string text;
        std::string metadata;
        bool disabled = false;
    };

    using Control::Control;
    std::string_view type_name() const override { return "ItemList"; }
    Look look() const override { return Look::ItemList; }

    Signal<int> item_selected;

    // Appends an item and returns its index.
    int add_item(std::string text, std::string metadata = {});
    void clear();
    int item_count() const { return static_cast<int>(items_.size()); }
    const Item& item(int index) const { return items_.at(static_cast<std::size_t>(index)); }
    const std::string& item_text(int index) const { return item(index).text; }
    const std::string& item_metadata(int index) const { return item(index).metadata; }
    void set_item_text(int index, std::string text);
    void set_item_metadata(int index, std::string metadata);
    void set_item_disabled(int index, bool disabled);

    // Selects one item (-1: none). No signal.
    void select(int index);
    void unselect_all() { selected_ = -1; }
    int selected() const { return selected_; }
    bool is_selected(int index) const { return index >= 0 && index == selected_; }

    // Height of one item, px.
    float item_height() const { return item_height_; }
    void set_item_height(float h) { item_height_ = h; }
    // Font size, px.
    int font_size() const { return font_size_; }
    void set_font_size(int px) { font_size_ = px; }
    // Item under a point (global coordinates), or -1.
    int item_at(Vec2 p) const;
    Rect2 item_rect(int index) const;

    Vec2 minimum_size() const override;
    bool gui_input(const PointerEvent& ev) override;
    void pointer_cancelled() override { held_item_ = -1; }
    void apply_properties(const nlohmann::json& props) override;

private:
    std::vector<Item> items_;
    int selected_ = -1;
    int held_item_ = -1;
    float item_height_ = 64;
    int font_size_ = 32;
};

}  // namespace engine
