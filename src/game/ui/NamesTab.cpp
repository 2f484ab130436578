/*
 * Gathers names from typing, the clipboard, a file or a saved list into one field, and shows that
 * field. Typed, pasted and imported text all pass through add_names, which checks it against the
 * names already held, while load_list takes over a whole stored field. Each change ends in
 * show_names, which redraws the list and emits changed for listeners. The saved-list chooser
 * depends on saved_lists_ having the same order as its items, so fill_lists rebuilds both
 * together.
 */
#include "game/ui/NamesTab.h"

#include <algorithm>

#include "engine/core/SceneTree.h"
#include "engine/resources/Resources.h"
#include "engine/services/Services.h"
#include "game/GameContext.h"
#include "game/names/NameList.h"
#include "game/names/NamedLists.h"

namespace game {
namespace {

// The search goes on after the inserted text, so a replacement that itself contains `what` is not
// replaced again. `what` must not be empty, or the loop would never end.
void replace_all(std::string& text, std::string_view what, const std::string& with) {
    for (std::size_t at = text.find(what); at != std::string::npos;
         at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

}  // namespace

NamesTab::NamesTab(std::string name) : engine::Control(std::move(name)) {}

void NamesTab::ready() {
    if (le_name_) {
        le_name_->text_submitted.connect([this](const std::string& text) {
            add_names(text);
            le_name_->set_text("");
        });
    }
    if (b_add_)
        b_add_->pressed.connect([this] {
            if (!le_name_) return;
            add_names(le_name_->text());
            le_name_->set_text("");
        });
    if (b_paste_) b_paste_->pressed.connect([this] { paste(); });
    if (b_load_) b_load_->pressed.connect([this] { load_file(); });
    if (b_clear_) b_clear_->pressed.connect([this] { clear(); });
    if (b_save_) b_save_->pressed.connect([this] { save_list(); });
    if (tb_with_flags_) tb_with_flags_->toggled.connect([this](bool) { changed.emit(); });
    if (ob_lists_)
        ob_lists_->item_selected.connect([this](int index) {
            // Item 0 is the chooser's title.
            if (index >= 1 && index <= static_cast<int>(saved_lists_.size()))
                load_list(saved_lists_[static_cast<std::size_t>(index - 1)]);
        });
    retext();
    show_names();
}

std::optional<DrawRule> NamesTab::draw() const {
    // Item 0 is no draw, and a missing chooser or a negative index counts as the same. Item 3
    // gives place 2, and the last one, item 11, gives place 10.
    const int i = ob_draw_ ? ob_draw_->selected() : 0;
    if (i <= 0) return std::nullopt;
    if (i == 1) return DrawRule::first();
    if (i == 2) return DrawRule::last();
    return DrawRule::place(i - 1);  // items 3.. are places 2..
}

bool NamesTab::with_flags() const {
    return tb_with_flags_ && tb_with_flags_->is_pressed();
}

void NamesTab::add_names(std::string_view text) {
    // Checked with the names already held, so that a name typed twice is
    // noted as a duplicate of the list's.
    std::string all;
    for (const auto& e : field_.entries()) all += e.name + "\n";
    const std::size_t held = field_.size();
    all.append(text);
    const NameList list = NameList::parse(all);
    // Only names past the held ones are appended, so entries already in the field keep their other
    // members. With 3 held and 2 accepted, indices 3 and 4 are added.
    for (std::size_t i = held; i < list.names().size(); ++i)
        field_.entries().push_back({list.names()[i], {}, {}});
    std::size_t left_out = 0;
    std::string first;
    for (const auto& n : list.notes()) {
        // Notes on the held names' own lines are not about the new text.
        if (static_cast<std::size_t>(n.line) <= held) continue;
        // A trailing empty line of a paste is no mistake of the player's.
        if (n.refusal == NameList::Refusal::Empty) continue;
        // Every refused line is counted, but only the first one's name is kept for the note.
        if (left_out++ == 0) first = n.name;
    }
    if (left_out == 0) {
        note({});
    } else {
        std::string text_note = tr("NAMES_LEFT_OUT");
        // The count goes in before the name, so a name that happens to contain "{count}" is shown
        // as typed.
        replace_all(text_note, "{count}", std::to_string(left_out));
        replace_all(text_note, "{name}", first);
        note(text_note);
    }
    show_names();
}

void NamesTab::paste() {
    if (!tree()) return;
    add_names(tree()->services().device().clipboard_text());
}

void NamesTab::load_file() {
    if (!tree()) return;
    const std::string path = tree()->resources().user_path(kNamesFile);
    // With no user path the result has no field, which leads to the same note as a failed import,
    // naming just the file.
    const auto loaded = path.empty() ? NamedLists::Loaded{} : NamedLists::import_from(path);
    if (!loaded.field) {
        std::string text = tr("NAMES_NO_FILE");
        replace_all(text, "{file}", path.empty() ? std::string(kNamesFile) : path);
        note(text);
        if (!loaded.problem.empty()) tree()->services().print("names: " + loaded.problem);
        return;
    }
    // The held names are dropped only once the import has succeeded, so a failure leaves the tab
    // as it was. The new names belong to no saved list, so its name goes too.
    field_ = {};
    list_name_.clear();
    std::string names;
    for (const auto& e : loaded.field->entries()) names += e.name + "\n";
    add_names(names);
}

void NamesTab::load_list(const std::string& list_name) {
    if (!tree()) return;
    const auto loaded = NamedLists::load(tree()->resources(), list_name);
    if (!loaded.field) {
        note(tr("NAMES_LIST_DAMAGED"));
        tree()->services().print("names: " + loaded.problem);
        return;
    }
    // The field is copied whole, without going through add_names, so whatever the entries hold
    // besides their names is kept.
    field_ = *loaded.field;
    list_name_ = list_name;
    if (le_list_name_) le_list_name_->set_text(list_name);
    note({});
    show_names();
}

void NamesTab::save_list() {
    if (!tree() || !le_list_name_) return;
    const std::string name = le_list_name_->text();
    // A bad list name and an empty field share one note, and nothing is written for either.
    if (!NamedLists::valid_list_name(name) || field_.empty()) {
        note(tr("NAMES_SAVE_NAME"));
        return;
    }
    const engine::WriteResult written = NamedLists::save(tree()->resources(), name, field_);
    if (!written) {
        tree()->services().print("names: the list cannot be saved: " + written.reason());
        note(tr("NAMES_NOT_SAVED"));
        return;
    }
    // The list takes this name only after the write succeeded. Filling the chooser again makes a
    // new list appear there and puts the choice back on the title.
    list_name_ = name;
    note(tr("NAMES_SAVED"));
    fill_lists();
}

void NamesTab::clear() {
    field_ = {};
    list_name_.clear();
    if (le_list_name_) le_list_name_->set_text("");
    note({});
    show_names();
}

// Both choosers are emptied and filled again, as their items are translated text. The closing
// show_names also emits changed, so listeners hear of a language change too.
void NamesTab::retext() {
    if (le_name_) le_name_->set_placeholder(tr("NAMES_HINT"));
    if (le_list_name_) le_list_name_->set_placeholder(tr("NAMES_LIST_NAME"));
    fill_draw_rules();
    fill_lists();
    show_names();
}

void NamesTab::fill_draw_rules() {
    if (!ob_draw_) return;
    // The index outlives the rebuild, so the player's rule stays chosen in the new language. A
    // negative index becomes 0, no draw.
    const int selected = std::max(0, ob_draw_->selected());
    ob_draw_->clear();
    ob_draw_->add_item(tr("DRAW_OFF"));
    ob_draw_->add_item(tr("DRAW_FIRST"));
    ob_draw_->add_item(tr("DRAW_LAST"));
    for (int place = 2; place <= kMaxDrawPlace; ++place) {
        std::string text = tr("DRAW_PLACE");
        replace_all(text, "{place}", std::to_string(place));
        ob_draw_->add_item(text);
    }
    ob_draw_->select(selected < ob_draw_->item_count() ? selected : 0);
}

void NamesTab::fill_lists() {
    if (!ob_lists_) return;
    // Without a tree there is nowhere to read from, so the chooser holds only its title.
    saved_lists_ = tree() ? NamedLists::saved(tree()->resources()) : std::vector<std::string>{};
    ob_lists_->clear();
    ob_lists_->add_item(tr("NAMES_SAVED_LISTS"));
    for (const auto& name : saved_lists_) ob_lists_->add_item(name);
    ob_lists_->select(0);
}

void NamesTab::show_names() {
    // Emitted before the label is checked, so listeners are told even when the layout has no
    // L_Names.
    changed.emit();
    if (!l_names_) return;
    if (field_.empty()) {
        l_names_->set_text(tr("NAMES_EMPTY"));
        return;
    }
    std::string text = tr("NAMES_COUNT");
    replace_all(text, "{count}", std::to_string(field_.size()));
    text += "\n";
    for (std::size_t i = 0; i < field_.size(); ++i) {
        if (i) text += "  \u00b7  ";
        text += field_.entries()[i].name;
    }
    l_names_->set_text(text);
}

void NamesTab::note(std::string text) {
    if (l_note_) l_note_->set_text(std::move(text));
}

}  // namespace game
