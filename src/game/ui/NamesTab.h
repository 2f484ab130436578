#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Child.h"
#include "engine/core/Signal.h"
#include "engine/ui/BaseButton.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "engine/ui/LineEdit.h"
#include "engine/ui/OptionButton.h"
#include "game/TakesGameContext.h"
#include "game/names/DrawRule.h"
#include "game/names/NamedField.h"

namespace game {

// The marble selection's "Your marbles" tab: a list of names typed (Enter
// or B_Add takes the line), pasted (B_Paste takes the clipboard, one name a
// line) or loaded (B_Load reads names.txt in the data folder; OB_Lists a
// list saved before), saved under a name (LE_ListName, B_Save), the draw's
// rule (OB_Draw) and whether the flags chosen race beside the names
// (TB_WithFlags). Lines left out are noted in L_Note. What it holds is what
// the selection races when the tab is shown.
class NamesTab : public engine::Control, public TakesGameContext {
public:
    // The file B_Load reads from the data folder.
    static constexpr char kNamesFile[] = "names.txt";
    // OB_Draw's items after "No draw", "First home" and "Last home": places 2 to this.
    static constexpr int kMaxDrawPlace = 10;

    explicit NamesTab(std::string name = "P_Names");
    std::string_view type_name() const override { return "Control"; }

    const NamedField& field() const { return field_; }
    const std::string& list_name() const { return list_name_; }
    std::optional<DrawRule> draw() const;
    bool with_flags() const;
    // The names or the flags' toggle changed.
    engine::Signal<> changed;

    // Adds the names of `text` (one a line) after those held; the lines left
    // out (empty, twice, too long, past the field) are noted.
    void add_names(std::string_view text);
    void paste();
    void load_file();
    void load_list(const std::string& list_name);
    void save_list();
    void clear();

    // Texts in the current language again.
    void retext();
    void ready() override;

private:
    void show_names();
    void note(std::string text);
    void fill_lists();
    void fill_draw_rules();

    NamedField field_;
    std::string list_name_;
    std::vector<std::string> saved_lists_;

    engine::Child<engine::LineEdit> le_name_{this, "LE_Name"};
    engine::Child<engine::BaseButton> b_add_{this, "B_Add"};
    engine::Child<engine::BaseButton> b_paste_{this, "B_Paste"};
    engine::Child<engine::BaseButton> b_load_{this, "B_Load"};
    engine::Child<engine::BaseButton> b_clear_{this, "B_Clear"};
    engine::Child<engine::Label> l_names_{this, "L_Names"};
    engine::Child<engine::Label> l_note_{this, "L_Note"};
    engine::Child<engine::OptionButton> ob_draw_{this, "OB_Draw"};
    engine::Child<engine::BaseButton> tb_with_flags_{this, "TB_WithFlags"};
    engine::Child<engine::LineEdit> le_list_name_{this, "LE_ListName"};
    engine::Child<engine::BaseButton> b_save_{this, "B_Save"};
    engine::Child<engine::OptionButton> ob_lists_{this, "OB_Lists"};
};

}  // namespace game
