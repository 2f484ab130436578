#pragma once

#include <string>

#include "engine/core/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/PopupList.h"

namespace engine {

// A button that shows the selected item's text and, when pressed (released),
// opens a PopupList of its items. Choosing an item in the list selects it and
// emits item_selected(index); select() from code emits nothing. Disabled
// items can be selected by code but not by the pointer.
class OptionButton : public Button {
public:
    explicit OptionButton(std::string name = {});
    std::string_view type_name() const override { return "OptionButton"; }
    Look look() const override { return Look::OptionButton; }

    Signal<int> item_selected;

    // Appends an item; id -1 means the item's index.
    void add_item(std::string text, int id = -1);
    void clear();
    int item_count() const { return static_cast<int>(popup_->items().size()); }
    const std::string& item_text(int index) const;
    void set_item_text(int index, std::string text);
    int item_id(int index) const;
    bool is_item_disabled(int index) const;
    void set_item_disabled(int index, bool disabled);
    // The index of the item with an id, or -1.
    int index_of_id(int id) const;

    // Selects an item and shows its text; -1 selects nothing. No signal.
    void select(int index);
    int selected() const { return selected_; }
    // Id of the selected item, or -1.
    int selected_id() const;

    PopupList* popup() const { return popup_; }
    bool is_popup_open() const { return popup_->is_open(); }

    // The player's way of choosing: a click on the button, then a click on
    // the item in the opened list, through the pointer handling. Returns
    // whether the item became selected (false for a disabled item, which
    // leaves the list open).
    bool pick(int index);

    // The arrow that says the button opens a list, in global coordinates:
    // at the right, or at the left when the text is aligned right (a
    // right-to-left language).
    Rect2 arrow_rect() const;
    // The face beside the arrow.
    Rect2 text_rect() const override;

    void apply_properties(const nlohmann::json& props) override;

protected:
    void on_activated() override;

private:
    bool valid(int index) const { return index >= 0 && index < item_count(); }

    PopupList* popup_ = nullptr;
    int selected_ = -1;
};

}  // namespace engine
