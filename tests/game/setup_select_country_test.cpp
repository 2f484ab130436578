// The marble selection screen in the real game scene, driven through its own
// buttons, choosers and flags: presets, participants, check-all, the touch
// limit, the continue button's threshold, the followed marble, leaving for
// the track selection, the subdivision grid and a change of language.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/settings/ConfigFile.h"
#include "engine/ui/BaseButton.h"
#include "engine/ui/GridContainer.h"
#include "engine/ui/ItemList.h"
#include "engine/ui/Label.h"
#include "engine/ui/OptionButton.h"
#include "engine/ui/ScrollContainer.h"
#include "engine/ui/TextureRect.h"
#include "engine/ui/UiInput.h"
#include "game/App.h"
#include "game/Leaderboard.h"
#include "game/Mixer.h"
#include "game/ParticipantPresets.h"
#include "game/presets_fixture.h"
#include "game/ui/GridMarbleButton.h"
#include "game/ui/SelectCountry.h"
#include "game/ui/Shop.h"
#include "game/ui/Texts.h"
#include "game/ui/UiLayer.h"
#include "race_fixture.h"

namespace {

using game::GridMarbleButton;
using game::ParticipantPresets;
using Settings = std::vector<std::pair<std::string, engine::Variant>>;
using Codes = std::vector<std::string>;

// kAdded marks a participant and kSelected the marble being followed. The tests read them
// separately because a flag can carry both in turn: the first is edited in phase 1, the second in
// phase 2.
constexpr const char* kAdded = GridMarbleButton::added_marker;
constexpr const char* kSelected = GridMarbleButton::selected_marker;
// Both grid paths are relative to the selection screen, because node() puts "UI/SelectCountry/" in
// front of them.
constexpr const char* kCountries = "SC_Countries/GC_Countries";
constexpr const char* kStates = "SC_States/GC_States";

// The codes come out in the order of all_isos(). Tests compare this list element by element with
// selected_isos after check-all, and cut prefixes from it to get a given number of participants,
// so the order must not change.
Codes all_countries() {
    Codes out;
    for (const auto& code : testing_support::packaged_presets().all_isos()) out.push_back(code);
    return out;
}

// Takes its list by value, so the caller's copy stays whole, and removes every occurrence of the
// code. A code that is not in the list changes nothing.
Codes without(Codes codes, const std::string& code) {
    std::erase(codes, code);
    return codes;
}

// Appends at the end and does not look for duplicates. The place matters: a touched flag joins
// selected_isos at the back, so with(preset, {"FRA"}) is exactly the list expected after touching
// France.
Codes with(Codes codes, const Codes& more) {
    codes.insert(codes.end(), more.begin(), more.end());
    return codes;
}

// The game scene started on a settings file written beforehand, with the
// marble selection open in phase 1 (as the mode settings leave it).
struct Screen : race_test::Content {
    // The tree is built from the services of the base class, which exist by then because bases are
    // constructed before members. app and sc are plain pointers into the current scene and are
    // looked up again by each start().
    engine::SceneTree tree{services};
    game::App* app = nullptr;
    game::SelectCountry* sc = nullptr;

    // The ASSERT lines leave start() alone, not the test that called it. Calling it a second time
    // on the same Screen loads a new scene, and app and sc then point into that one.
    void start(const Settings& settings = {}) {
        // Without settings nothing is written, so a file left by an earlier run of the same Screen
        // is read as it stands. The test of saving depends on this for its second start.
        if (!settings.empty())
            engine::ConfigFile::write_keys(game::App::settings_path(resources()), settings);
        // The seed is fixed before the scene is instantiated, so that random draws made during
        // start-up are repeatable too.
        services.set_fixed_seed(7);
        tree.set_current_scene(game::App::instantiate_scene(resources()));
        app = dynamic_cast<game::App*>(tree.current_scene());
        ASSERT_NE(app, nullptr);
        sc = app->find_as<game::SelectCountry>("UI/SelectCountry");
        ASSERT_NE(sc, nullptr);
        // Opened through the UI layer, which is also how the shop is closed further down, rather
        // than by setting the node visible.
        dynamic_cast<game::UiLayer*>(app->ui())->open(*sc);
    }

    template <class T = engine::Node>
    T* node(const std::string& path) const {
        return app->find_as<T>("UI/SelectCountry/" + path);
    }
    // A node that does not exist counts as not shown, the same as a hidden one.
    bool shown(const std::string& path) const {
        const engine::Node* n = node(path);
        return n && n->visible();
    }
    // The result says that the button exists and took the press. What the press did to the screen
    // has to be checked separately.
    bool press(const std::string& path) const {
        auto* b = node<engine::BaseButton>(path);
        return b && b->press();
    }
    // Buttons are named after their code, so the code itself is the last step of the path.
    GridMarbleButton* flag(const std::string& code) const {
        return node<GridMarbleButton>(std::string(kCountries) + "/" + code);
    }
    // Null for a locked subdivision as well as for an unknown one, since locked ones get no
    // button. The folder on show decides too, because the grid holds one folder at a time.
    GridMarbleButton* state(const std::string& code) const {
        return node<GridMarbleButton>(std::string(kStates) + "/" + code);
    }
    // Taps a flag.
    bool touch(const std::string& code) const {
        // Countries are looked up first, then subdivisions. True means the button took the tap,
        // not that the selection changed: with 256 participants a tap on an unmarked flag returns
        // true and adds nobody.
        GridMarbleButton* b = flag(code);
        if (!b) b = state(code);
        return b && b->press();
    }
    engine::OptionButton* chooser(const std::string& name) const {
        return node<engine::OptionButton>("OptionButtons/" + name);
    }
    // Picks by position in the list, not by text. A position past the end gives false: OB_Presets
    // has items 0 to 7, so pick("OB_Presets", 8) fails.
    bool pick(const std::string& name, int item) const {
        auto* ob = chooser(name);
        return ob && ob->pick(item);
    }
    std::string text(const std::string& path) const {
        auto* l = node<engine::Label>(path);
        return l ? l->text() : "<none>";
    }
    // Codes of the live buttons of a grid that are shown (and carry `marker`).
    Codes codes(const char* grid, const char* marker = nullptr) const {
        Codes out;
        for (const auto& c : node(grid)->children()) {
            auto* b = dynamic_cast<GridMarbleButton*>(c.get());
            // After a rebuild the old buttons stay among the children until the tree deletes them.
            // Without the queued check a code could be listed twice when a test reads the grid
            // right after a pick. Hidden buttons are left out, which is how phase 2 comes to count
            // participants alone.
            if (!b || b->is_queued_for_deletion() || !b->visible()) continue;
            if (marker && !b->has_marker(marker)) continue;
            // The codes follow the order of the children, so comparing the result with a literal
            // list also checks the order of the grid.
            out.push_back(b->name());
        }
        return out;
    }
    int count(const char* grid, const char* marker = nullptr) const {
        return static_cast<int>(codes(grid, marker).size());
    }
    // The back button belongs to the UI as a whole and not to this screen, hence the lookup from
    // app. It is made visible first, so the press does not hang on whether it was showing.
    void back() const {
        auto* b = app->find_as<engine::BaseButton>("UI/B_Back");
        b->set_visible(true);
        b->press();
    }
};

TEST(SelectCountryStartUp, BuildsTheChoosersAndOneFlagPerCountry) {
    Screen g;
    g.start();
    auto* presets = g.chooser("OB_Presets");
    // The preset lists only: a hand-made selection has no (empty) row, and
    // the texts carry no padding of their own, so the caption keeps its
    // place whichever it shows.
    ASSERT_EQ(presets->item_count(), 8);
    // Items 0 to 7 are the presets in the order of their indices, so an item's position is also
    // the value kept in ob_presets_idx. Index 8 stands for the custom selection and has no item.
    EXPECT_EQ(presets->item_text(0), "Standard");
    EXPECT_EQ(presets->item_text(7), "Oceania");
    EXPECT_FALSE(g.pick("OB_Presets", 8)) << "custom cannot be chosen from the list";
    EXPECT_EQ(g.chooser("OB_Type")->item_text(0), "Countries");
    EXPECT_EQ(g.chooser("OB_Type")->item_text(1), "Regions");
    auto* folders = g.chooser("OB_StatesCountries");
    ASSERT_EQ(folders->item_count(), 3);
    EXPECT_EQ(folders->item_text(1), "ENG");

    ASSERT_EQ(g.count(kCountries), 256);
    ASSERT_EQ(g.sc->country_isos.size(), 256u);
    const GridMarbleButton* fra = g.flag("FRA");
    ASSERT_NE(fra, nullptr);
    // A flag's id is its position in country_isos, so code and id can each be found from the
    // other.
    EXPECT_EQ(g.sc->country_isos[static_cast<std::size_t>(fra->id)], "FRA");
    EXPECT_EQ(fra->full_name, "France");
    EXPECT_EQ(fra->texture_normal, "textures/flags/round/FRA.png");
    EXPECT_EQ(fra->action_mode(), engine::ActionMode::Release);  // on a tap
    // Catalogue order: the ids count up through the grid.
    const auto& kids = g.node(kCountries)->children();
    // Children and ids must run in step, starting from 0. The cast result is used directly, so the
    // grid may hold nothing but marble buttons.
    for (std::size_t i = 0; i < kids.size(); ++i)
        EXPECT_EQ(dynamic_cast<GridMarbleButton*>(kids[i].get())->id, static_cast<int>(i));
}

TEST(SelectCountryStartUp, SavedPresetReplacesTheSavedListUnlessCustom) {
    const Codes saved = {"FRA", "DEU", "GB-BDS"};
    // Runs one past the last preset on purpose: 0 to 7 are presets and 8 is custom. In the first
    // eight rounds the saved list must be ignored, in the last it must be taken as it is.
    for (int idx = 0; idx <= 8; ++idx) {
        SCOPED_TRACE(idx);
        Screen g;
        g.start({{"ob_presets_idx", idx}, {"selected_isos", saved}});
        const Codes expected =
            idx < 8 ? testing_support::packaged_presets().preset_codes(idx) : saved;
        EXPECT_EQ(g.sc->selected_isos, expected);
        EXPECT_EQ(g.sc->ob_presets_idx, idx);
        // A hand-made selection is no item of the list.
        EXPECT_EQ(g.chooser("OB_Presets")->selected(), idx < 8 ? idx : -1);
        EXPECT_EQ(g.chooser("OB_Presets")->text(),
                  idx < 8 ? g.chooser("OB_Presets")->item_text(idx) : "Custom");
        // Country codes have three letters and subdivision codes such as GB-BDS are longer, so
        // length tells them apart. In the custom round two flags carry the marker while the label
        // counts all three participants.
        const int countries = static_cast<int>(std::count_if(
            expected.begin(), expected.end(), [](const auto& c) { return c.size() == 3; }));
        EXPECT_EQ(g.count(kCountries, kAdded), countries);
        EXPECT_EQ(g.text("L_Countries"), "Marbles: " + std::to_string(expected.size()));
    }
}

TEST(SelectCountryStartUp, NoSettingsStartsOnTheStandardPreset) {
    Screen g;
    g.start();
    EXPECT_EQ(g.sc->ob_presets_idx, 0);
    // The standard preset has 197 marbles, well above the 20 that are needed when no elimination
    // count is stored, so the continue button shows at once.
    EXPECT_EQ(g.sc->selected_isos.size(), 197u);
    EXPECT_EQ(g.count(kCountries, kAdded), 197);
    EXPECT_TRUE(g.shown("Buttons/B_Continue"));
    EXPECT_FALSE(g.shown("Buttons/B_Continue2"));
}

TEST(SelectCountryParticipants, ChoosingAPresetReplacesTheSelection) {
    Screen g;
    // Begins with a subdivision and a hand-made list, so the sizes below prove that a preset
    // replaces what was there and does not add to it: 217 and not 219 or 218.
    g.start({{"ob_presets_idx", 8}, {"selected_isos", Codes{"GB-BDS", "ESH"}}});
    ASSERT_TRUE(g.pick("OB_Presets", 1));
    EXPECT_EQ(g.sc->selected_isos.size(), 217u);
    EXPECT_EQ(g.count(kCountries, kAdded), 217);
    EXPECT_EQ(g.sc->ob_presets_idx, 1);

    // A continent drops everyone else, subdivisions included; Oceania's 14
    // are too few for 20 eliminations per lap.
    ASSERT_TRUE(g.pick("OB_Presets", 7));
    EXPECT_EQ(g.sc->selected_isos, testing_support::packaged_presets().preset_codes(7));
    EXPECT_EQ(g.count(kCountries, kAdded), 14);
    EXPECT_EQ(g.text("L_Countries"), "Marbles: 14");
    EXPECT_FALSE(g.shown("Buttons/B_Continue"));
}

TEST(SelectCountryParticipants, TouchingFlagsMakesACustomSelection) {
    Screen g;
    g.start();
    // One touch is enough to turn a preset into a custom selection: 197 less France is 196, and
    // the stored index goes from 0 to 8.
    ASSERT_TRUE(g.touch("FRA"));  // in the standard preset: taken out
    EXPECT_FALSE(g.flag("FRA")->has_marker(kAdded));
    EXPECT_EQ(std::count(g.sc->selected_isos.begin(), g.sc->selected_isos.end(), "FRA"), 0);
    EXPECT_EQ(g.sc->ob_presets_idx, 8);
    EXPECT_EQ(g.chooser("OB_Presets")->selected(), -1);  // no item: the caption says it
    EXPECT_EQ(g.chooser("OB_Presets")->text(), "Custom");
    EXPECT_EQ(g.text("L_Countries"), "Marbles: 196");
    EXPECT_EQ(g.text("L_CountryNameISO"), "France (FRA)");

    ASSERT_TRUE(g.touch("ESH"));  // not in it: appended
    EXPECT_EQ(g.sc->selected_isos.back(), "ESH");
    EXPECT_TRUE(g.flag("ESH")->has_marker(kAdded));
    EXPECT_EQ(g.text("L_Countries"), "Marbles: 197");

    // France returns at the back and not at its old place, so selected_isos keeps the order in
    // which marbles joined. The grid keeps its own order regardless.
    ASSERT_TRUE(g.touch("FRA"));
    EXPECT_EQ(g.sc->selected_isos.back(), "FRA");
    EXPECT_EQ(g.text("L_CountryNameISO"), "France (FRA)");
}

TEST(SelectCountryParticipants, A256thParticipantIsTheLast) {
    Screen g;
    // 255 countries and a subdivision: France is unmarked.
    g.start({{"ob_presets_idx", 8},
             {"selected_isos", with(without(all_countries(), "FRA"), {"GB-BDS"})}});
    // 256 less France is 255, and the county makes it 256 again. The limit therefore counts
    // countries and subdivisions together, and one flag is still free to try it on.
    ASSERT_EQ(g.sc->selected_isos.size(), 256u);
    ASSERT_TRUE(g.touch("FRA"));
    EXPECT_EQ(g.sc->selected_isos.size(), 256u);
    EXPECT_FALSE(g.flag("FRA")->has_marker(kAdded));
    EXPECT_EQ(g.text("L_CountryNameISO"), "") << "an ignored touch changes no label";
    EXPECT_EQ(g.text("L_Countries"), "Marbles: 256");

    // The limit stops additions only. Taking Germany off leaves 255, which makes room for exactly
    // one more, and the same touch on France that was ignored before now works.
    ASSERT_TRUE(g.touch("DEU"));  // a marked flag still comes off
    EXPECT_EQ(g.sc->selected_isos.size(), 255u);
    ASSERT_TRUE(g.touch("FRA"));
    EXPECT_TRUE(g.flag("FRA")->has_marker(kAdded));
    EXPECT_EQ(g.sc->selected_isos.size(), 256u);
}

TEST(SelectCountryParticipants, CheckAllAmongCountries) {
    Screen g;
    g.start({{"ob_presets_idx", 2},  // Africa
             {"unlocked_states_isos", Codes{"GB-BDS"}}});
    // Put straight into the list, past the button, so the screen is not told. Check-all then has a
    // subdivision to drop.
    g.sc->selected_isos.push_back("GB-BDS");
    // Kept for comparison, because check-all differs from touching a flag: a touch clears the
    // chooser's item to -1, while check-all changes the caption to Custom and leaves the item.
    const int africa_item = g.chooser("OB_Presets")->selected();

    ASSERT_TRUE(g.press("OptionButtons/TB_CheckAll"));
    EXPECT_EQ(g.sc->selected_isos, all_countries()) << "subdivisions are dropped";
    EXPECT_EQ(g.count(kCountries, kAdded), 256);
    EXPECT_EQ(g.text("L_Countries"), "Marbles: 256");
    EXPECT_EQ(g.sc->ob_presets_idx, 8);
    EXPECT_EQ(g.chooser("OB_Presets")->text(), "Custom");
    EXPECT_EQ(g.chooser("OB_Presets")->selected(), africa_item) << "the item stays";

    // A subdivision joins once more, making 257, to show that switching off empties the whole list
    // and not just the countries.
    g.sc->selected_isos.push_back("GB-BDS");
    ASSERT_TRUE(g.press("OptionButtons/TB_CheckAll"));
    EXPECT_TRUE(g.sc->selected_isos.empty());
    EXPECT_EQ(g.count(kCountries, kAdded), 0);
    EXPECT_FALSE(g.shown("Buttons/B_Continue"));
}

TEST(SelectCountryParticipants, CheckAllAmongSubdivisions) {
    Screen g;
    // Starts above the limit for touches: 256 countries and one county make 257. US-CA is unlocked
    // too, but lies in another folder, so it must neither appear in the grid nor join.
    g.start({{"ob_presets_idx", 8},
             {"selected_isos", with(all_countries(), {"GB-BKM"})},
             {"unlocked_states_isos", Codes{"GB-BDS", "GB-BKM", "GB-BRK", "US-CA"}}});
    ASSERT_TRUE(g.pick("OB_Type", 1));
    ASSERT_TRUE(g.pick("OB_StatesCountries", 1));
    // Catalogue order: Bedfordshire, Berkshire, Buckinghamshire.
    ASSERT_EQ(g.codes(kStates), (Codes{"GB-BDS", "GB-BRK", "GB-BKM"}));
    EXPECT_EQ(g.codes(kStates, kAdded), Codes{"GB-BKM"});

    // On: the folder's unlocked ones join, past 256.
    ASSERT_TRUE(g.press("OptionButtons/TB_CheckAll"));
    // 257 plus the two counties not yet taking part gives 259. GB-BKM was in already and must not
    // be entered twice, which the next check counts.
    EXPECT_EQ(g.sc->selected_isos.size(), 259u);
    EXPECT_EQ(std::count(g.sc->selected_isos.begin(), g.sc->selected_isos.end(), "GB-BKM"), 1);
    EXPECT_EQ(g.count(kStates, kAdded), 3);
    EXPECT_EQ(g.text("L_Countries"), "Marbles: 259");
    EXPECT_EQ(g.chooser("OB_Presets")->text(), "Custom");

    // Off: nobody is left, countries included.
    ASSERT_TRUE(g.press("OptionButtons/TB_CheckAll"));
    EXPECT_TRUE(g.sc->selected_isos.empty());
    EXPECT_EQ(g.count(kStates, kAdded), 0);
    EXPECT_EQ(g.count(kCountries, kAdded), 0);
}

TEST(SelectCountryParticipants, ContinueNeedsEnoughMarblesForTheEliminations) {
    struct Case {
        int elim;
        std::size_t participants;
        bool shown;
    };
    // The number needed is the eliminations per lap, but never below 2: 20 per lap needs 20
    // marbles, 5 per lap needs 5, and 1 per lap still needs 2, so a single marble is refused.
    const Case cases[] = {{20, 19, false}, {20, 20, true}, {1, 2, true},  {1, 1, false},
                          {1, 0, false},   {5, 4, false},  {5, 256, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.elim) + " per lap, " + std::to_string(c.participants));
        Screen g;
        const Codes all = all_countries();
        // The custom index is needed for the list to be used at all. With a preset index the saved
        // codes would be replaced and the case would run with the wrong number.
        g.start({{"elim_per_lap", c.elim},
                 {"ob_presets_idx", 8},
                 {"selected_isos", Codes(all.begin(), all.begin() + c.participants)}});
        // Checked after start-up and again after an explicit call, since both ways must give the
        // same answer and a repeated call must not flip the button.
        EXPECT_EQ(g.shown("Buttons/B_Continue"), c.shown);
        g.sc->check_min_countries();  // as the mode settings call it
        EXPECT_EQ(g.shown("Buttons/B_Continue"), c.shown);
    }
}

TEST(SelectCountryFollowed, ContinueShowsOnlyTheParticipants) {
    Screen g;
    g.start({{"ob_presets_idx", 5}});  // North America, 23
    ASSERT_TRUE(g.press("Buttons/B_Continue"));
    EXPECT_FALSE(g.shown("Buttons/B_Continue"));
    EXPECT_TRUE(g.shown("Buttons/B_Continue2"));
    EXPECT_FALSE(g.shown("OptionButtons/OB_Presets"));
    EXPECT_FALSE(g.shown("OptionButtons/TB_CheckAll"));
    EXPECT_EQ(g.text("L_Countries"), "Pick your marble");
    // The other flags are hidden and not removed, so this count falls from 256 to 23 although the
    // grid keeps its children.
    EXPECT_EQ(g.count(kCountries), 23);
    // The participant marker still exists on each of these flags, and is merely hidden: here
    // everyone on show takes part, so it would say nothing.
    for (const auto& code : g.codes(kCountries))
        EXPECT_FALSE(g.flag(code)->marker(kAdded)->visible()) << code;
}

TEST(SelectCountryFollowed, TheFollowedMarbleOnRecordIsRestored) {
    struct Case {
        const char* name;
        Codes participants;
        const char* followed;  // "" for none on record
        const char* chosen;    // "" for nothing chosen
        bool states_shown;
    };
    // The selection order differs from the catalogue order on purpose. When the choice falls back
    // to the first participant it must be ENG, the first in the grid, and not GBR, the first in
    // the list.
    const Codes uk = {"GBR", "FRA", "ENG"};  // catalogue order: England, France, United Kingdom
    // Two things are decided separately. The grid on show follows the kind of code on record: a
    // county opens the subdivisions even if it takes no part. The marble follows the record only
    // if it has a button and takes part, otherwise the first participating country is chosen, or
    // failing that the first county with a button. So GB-BRK on record shows the subdivisions, yet
    // ENG is followed.
    const Case cases[] = {
        {"none on record: the first participant", uk, "", "ENG", false},
        {"a participating country", uk, "FRA", "FRA", false},
        {"a country that is no participant", uk, "DEU", "ENG", false},
        {"a participating county", with(uk, {"GB-BKM"}), "GB-BKM", "GB-BKM", true},
        {"a county that is no participant", uk, "GB-BKM", "ENG", true},
        {"a county without a button (locked)", with(uk, {"GB-BRK"}), "GB-BRK", "ENG", true},
        {"only counties, a locked one on record", {"GB-BDS", "GB-BKM"}, "GB-BRK", "GB-BDS", true},
        {"no country takes part, none on record", {"GB-BDS", "GB-BKM"}, "", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Screen g;
        Settings settings = {{"ob_presets_idx", 8},
                             {"selected_isos", c.participants},
                             {"unlocked_states_isos", Codes{"GB-BDS", "GB-BKM", "US-CA"}},
                             {"elim_per_lap", 1}};
        // The key is left out when nothing is on record, so the game meets a missing setting and
        // not an empty one.
        if (*c.followed) settings.emplace_back("sel_country_iso", c.followed);
        g.start(settings);
        ASSERT_TRUE(g.press("Buttons/B_Continue"));
        EXPECT_EQ(g.shown("SC_States"), c.states_shown);
        EXPECT_EQ(g.shown("SC_Countries"), !c.states_shown);
        if (!*c.chosen) {
            EXPECT_FALSE(g.app->settings().sel_country_iso.has_value());
            EXPECT_EQ(g.count(kCountries, kSelected) + g.count(kStates, kSelected), 0);
            continue;
        }
        EXPECT_EQ(g.app->settings().sel_country_iso.value_or("<none>"), c.chosen);
        // Markers from both grids are joined, so the comparison also proves that no second flag,
        // in the hidden grid, is marked as followed.
        const Codes marked = with(g.codes(kCountries, kSelected), g.codes(kStates, kSelected));
        EXPECT_EQ(marked, Codes{c.chosen});
        if (c.states_shown) {
            EXPECT_EQ(g.sc->current_category(), "states");
            EXPECT_EQ(g.chooser("OB_Type")->selected(), 1);
            // The folder chooser has to move as well: it goes to the folder of the code on record,
            // without a pick from the test.
            EXPECT_EQ(g.chooser("OB_StatesCountries")->text(), "ENG");
        }
    }
}

TEST(SelectCountryFollowed, TouchingAParticipantFollowsIt) {
    Screen g;
    g.start({{"ob_presets_idx", 8},
             {"selected_isos", Codes{"FRA", "DEU", "GB-BDS"}},
             {"unlocked_states_isos", Codes{"GB-BDS", "GB-BKM"}},
             {"sel_country_iso", "FRA"},
             {"elim_per_lap", 2}});
    ASSERT_TRUE(g.press("Buttons/B_Continue"));
    ASSERT_EQ(g.app->settings().sel_country_iso.value_or(""), "FRA");
    EXPECT_EQ(g.text("L_CountryNameISO"), "France (FRA)");

    ASSERT_TRUE(g.touch("DEU"));
    EXPECT_EQ(g.app->settings().sel_country_iso.value_or(""), "DEU");
    // The id is kept beside the code and is the flag's position in its own grid.
    EXPECT_EQ(g.app->settings().sel_country_id, g.flag("DEU")->id);
    EXPECT_EQ(g.codes(kCountries, kSelected), Codes{"DEU"});
    EXPECT_EQ(g.text("L_CountryNameISO"), "Germany (DEU)");
    EXPECT_EQ(g.sc->selected_isos.size(), 3u) << "phase 2 adds and removes nobody";

    // A county: the country loses its marker.
    ASSERT_TRUE(g.pick("OB_Type", 1));
    ASSERT_TRUE(g.pick("OB_StatesCountries", 1));
    // GB-BKM is unlocked but takes no part, so in phase 2 it is left out even though it has a
    // button in phase 1.
    EXPECT_EQ(g.codes(kStates), Codes{"GB-BDS"}) << "participants only";
    ASSERT_TRUE(g.touch("GB-BDS"));
    EXPECT_EQ(g.app->settings().sel_country_iso.value_or(""), "GB-BDS");
    // Ids of subdivisions count within their folder, and Bedfordshire comes first there. The same
    // 0 also belongs to a country, so the id means something only together with the code.
    EXPECT_EQ(g.app->settings().sel_country_id, 0);
    EXPECT_EQ(g.text("L_CountryNameISO"), "Bedfordshire (GB-BDS)");
    EXPECT_TRUE(g.codes(kCountries, kSelected).empty());

    // Touching it again changes nothing; after a rebuild it is marked again.
    ASSERT_TRUE(g.touch("GB-BDS"));
    EXPECT_EQ(g.codes(kStates, kSelected), Codes{"GB-BDS"});
    // Picking the folder already on show builds its buttons anew. The step lets the old ones be
    // deleted, and the new ones start without the marker until the county is touched.
    ASSERT_TRUE(g.pick("OB_StatesCountries", 1));
    g.tree.step();
    EXPECT_TRUE(g.codes(kStates, kSelected).empty());
    ASSERT_TRUE(g.touch("GB-BDS"));
    EXPECT_EQ(g.codes(kStates, kSelected), Codes{"GB-BDS"});
    EXPECT_EQ(g.app->settings().sel_country_iso.value_or(""), "GB-BDS");
}

TEST(SelectCountryFollowed, BackReturnsToTheParticipants) {
    Screen g;
    g.start({{"ob_presets_idx", 5}, {"sel_country_iso", "MEX"}});
    ASSERT_TRUE(g.press("Buttons/B_Continue"));
    ASSERT_EQ(g.codes(kCountries, kSelected), Codes{"MEX"});
    // From phase 2 the back button returns to phase 1 and leaves the screen open. Only a further
    // press in phase 1 closes it.
    g.back();
    EXPECT_TRUE(g.shown("Buttons/B_Continue"));
    EXPECT_FALSE(g.shown("Buttons/B_Continue2"));
    EXPECT_TRUE(g.shown("OptionButtons/OB_Presets"));
    EXPECT_TRUE(g.shown("OptionButtons/TB_CheckAll"));
    // The whole grid is on show again, with the 23 participants marked in it, so hiding flags in
    // phase 2 must not have changed the selection.
    EXPECT_EQ(g.count(kCountries), 256);
    EXPECT_EQ(g.count(kCountries, kAdded), 23);
    EXPECT_EQ(g.text("L_Countries"), "Marbles: 23");
    EXPECT_EQ(g.text("L_CountryNameISO"), "");
    // This pointer is used again after the next press of continue. The marker has to be hidden and
    // shown as one and the same node; were it deleted and made anew, the pointer would dangle.
    auto* mex = g.flag("MEX")->marker(kSelected);
    ASSERT_NE(mex, nullptr) << "kept";
    EXPECT_FALSE(mex->visible());

    // Touching flags edits participants again; forward again shows the marker.
    ASSERT_TRUE(g.touch("FRA"));
    // The same flag that would be followed in phase 2 joins the participants here: 23 and France
    // make 24, and the followed marble stays MEX.
    EXPECT_EQ(g.count(kCountries, kAdded), 24);
    ASSERT_TRUE(g.press("Buttons/B_Continue"));
    EXPECT_EQ(g.codes(kCountries, kSelected), Codes{"MEX"});
    EXPECT_TRUE(mex->visible());
    g.back();
    g.back();
    EXPECT_FALSE(g.sc->visible()) << "phase 1 goes back to the mode settings";
}

TEST(SelectCountryLeave, FixesTheMarblesAndTheFirstLapsSpots) {
    struct Case {
        std::size_t participants;
        int elim;
        int spots;
    };
    // The spots are the largest multiple of the eliminations per lap that is still below the
    // number of marbles, (n - 1) / elim * elim in whole numbers. 197 and 200 marbles at 20 both
    // give 180, because 200 itself would eliminate nobody. 20 marbles at 20 give 0, and 3 at 2
    // give 2.
    const Case cases[] = {{197, 20, 180}, {200, 20, 180}, {23, 20, 20}, {20, 20, 0}, {3, 2, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.participants) + " / " + std::to_string(c.elim));
        Screen g;
        const Codes all = all_countries();
        g.start({{"elim_per_lap", c.elim},
                 {"ob_presets_idx", 8},
                 {"selected_isos", Codes(all.begin(), all.begin() + c.participants)}});
        ASSERT_TRUE(g.press("Buttons/B_Continue"));
        // No flag is touched in phase 2, so the marble chosen on entering it has to be enough to
        // go on.
        ASSERT_TRUE(g.press("Buttons/B_Continue2"));
        const int n = static_cast<int>(c.participants);
        // The race, the mixer and the leaderboard hold the count separately, and must agree on it
        // before the track is chosen.
        EXPECT_EQ(g.app->race().num_countries, n);
        EXPECT_EQ(g.app->race().countries_left, n);
        EXPECT_EQ(g.app->race().spots_left, c.spots);
        ASSERT_NE(g.app->mixer(), nullptr);
        EXPECT_EQ(g.app->mixer()->marbles_left, n);
        ASSERT_NE(g.app->leaderboard(), nullptr);
        EXPECT_EQ(g.app->leaderboard()->l_countries()->text(), "Marbles: " + std::to_string(n));
        EXPECT_EQ(g.app->leaderboard()->l_spots_left()->text(),
                  "Spots left: " + std::to_string(c.spots));
        EXPECT_FALSE(g.sc->visible());
    }
}

TEST(SelectCountryLeave, SavesTheSelectionAndKeepsOtherKeys) {
    Screen g;
    // Hearts and the track have nothing to do with this screen. They are here to be found
    // unchanged after the save.
    g.start({{"hearts", 4},
             {"sel_track_id", "3"},
             {"unlocked_tracks", engine::Variant::array({"1", "3"})},
             {"ob_presets_idx", 6},
             {"elim_per_lap", 2}});
    engine::Node* select_track = g.app->ui()->find("SelectTrack");
    ASSERT_NE(select_track, nullptr);
    ASSERT_FALSE(select_track->visible());
    ASSERT_TRUE(g.touch("FRA"));  // South America and France
    ASSERT_TRUE(g.press("Buttons/B_Continue"));
    // The same touch as two lines above now has another meaning: in phase 1 it added France to the
    // participants, in phase 2 it makes France the followed marble.
    ASSERT_TRUE(g.touch("FRA"));
    ASSERT_TRUE(g.press("Buttons/B_Continue2"));
    EXPECT_TRUE(select_track->visible());

    // Read from disk by a ConfigFile of its own, so the checks see what was written and not what
    // the running game holds in memory.
    engine::ConfigFile file;
    ASSERT_TRUE(file.load(game::App::settings_path(g.resources())));
    // A missing key gives a null value in place of an error, so the comparison below it fails on
    // its own line.
    auto get = [&](const char* key) {
        return file.get_value(engine::ConfigFile::kSettingsSection, key).value_or(nullptr);
    };
    // It started as 6, and touching France made it 8. The index must be saved with the list, or
    // the next start would put the preset back and lose France.
    EXPECT_EQ(engine::as_int(get("ob_presets_idx")), 8);
    EXPECT_EQ(engine::as_string_list(get("selected_isos")),
              with(testing_support::packaged_presets().preset_codes(6), {"FRA"}));
    EXPECT_EQ(engine::as_string(get("sel_country_iso")), "FRA");
    EXPECT_EQ(engine::as_int(get("hearts")), 4);
    EXPECT_EQ(engine::as_string(get("sel_track_id")), "3");
    // Not among the settings given at the start, so the value in the file was written by the game.
    EXPECT_EQ(engine::as_int(get("version")), game::App::current_version);

    // The next start takes the selection back.
    g.start();
    EXPECT_EQ(g.sc->selected_isos,
              with(testing_support::packaged_presets().preset_codes(6), {"FRA"}));
    EXPECT_EQ(g.app->settings().sel_country_iso.value_or(""), "FRA");
    EXPECT_EQ(g.chooser("OB_Presets")->text(), "Custom");
}

TEST(SelectCountrySubdivisions, OnlyUnlockedOnesHaveAButton) {
    Screen g;
    // The unlocking order is not the catalogue order: GB-BKM comes first here, but the grid below
    // must show GB-BST before it.
    g.start({{"unlocked_states_isos", Codes{"GB-BKM", "GB-BST", "US-CA"}}});
    ASSERT_TRUE(g.pick("OB_Type", 1));
    EXPECT_EQ(g.sc->current_category(), "states");
    EXPECT_TRUE(g.shown("SC_States"));
    EXPECT_FALSE(g.shown("SC_Countries"));
    EXPECT_TRUE(g.shown("OptionButtons/OB_StatesCountries"));
    EXPECT_FALSE(g.shown("OptionButtons/OB_Presets"));
    // The chooser stands on its first folder until another is picked. US-CA is unlocked, but
    // belongs to a different folder and must not turn up here.
    EXPECT_TRUE(g.codes(kStates).empty()) << "nothing unlocked in Canada";

    ASSERT_TRUE(g.pick("OB_StatesCountries", 1));
    // The folder's key is in small letters, unlike the ENG shown in the chooser. Lookups such as
    // folder_list take this form.
    EXPECT_EQ(g.sc->states_country, "eng");
    ASSERT_EQ(g.codes(kStates), (Codes{"GB-BST", "GB-BKM"}));  // Bristol, Buckinghamshire
    // Ids count the locked ones before them in the folder.
    const auto* eng = game::ParticipantSelection::folder_list(g.sc->state_isos, "eng");
    ASSERT_NE(eng, nullptr);
    // Gives the place in the full folder list, locked ones included. A code that is missing would
    // give the length of the list, which is no valid id, so the comparison would fail.
    const auto at = [&](const std::string& code) {
        return static_cast<int>(std::find(eng->begin(), eng->end(), code) - eng->begin());
    };
    EXPECT_EQ(g.state("GB-BKM")->id, at("GB-BKM"));
    EXPECT_EQ(g.state("GB-BST")->id, at("GB-BST"));
    EXPECT_EQ(g.state("GB-BKM")->full_name, "Buckinghamshire");
    EXPECT_EQ(g.state("GB-BKM")->texture_normal, "textures/flags/round/GB-BKM.png");

    // A county touched in phase 1 joins under its own name.
    ASSERT_TRUE(g.touch("GB-BKM"));
    EXPECT_EQ(g.sc->selected_isos.back(), "GB-BKM");
    EXPECT_EQ(g.text("L_CountryNameISO"), "Buckinghamshire (GB-BKM)");
    EXPECT_EQ(g.codes(kStates, kAdded), Codes{"GB-BKM"});

    // Unlocked in the shop while the screen was away: shown on coming back.
    g.sc->set_visible(false);
    g.app->settings().unlocked_states_isos.push_back("GB-BDS");
    g.sc->set_visible(true);
    g.tree.step();
    EXPECT_EQ(g.codes(kStates), (Codes{"GB-BDS", "GB-BST", "GB-BKM"}));
    // The county added before is still marked after the update, because the markers are set from
    // the selection again.
    EXPECT_EQ(g.codes(kStates, kAdded), Codes{"GB-BKM"});

    // Back to the countries.
    ASSERT_TRUE(g.pick("OB_Type", 0));
    EXPECT_TRUE(g.shown("SC_Countries"));
    EXPECT_FALSE(g.shown("SC_States"));
    EXPECT_TRUE(g.shown("OptionButtons/OB_Presets"));
    EXPECT_FALSE(g.shown("OptionButtons/OB_StatesCountries"));
}

TEST(SelectCountryLanguage, ChangeRetextsTheChoosersAndNames) {
    Screen g;
    g.start();
    ASSERT_TRUE(g.touch("DEU"));  // custom now
    // The locale comes first, since both calls after it read their texts in the current language.
    // Country names are translated separately from the chooser texts.
    g.app->localisation().set_locale("fr");
    g.app->translate_country_names();
    g.sc->update_option_button_texts();
    EXPECT_EQ(g.chooser("OB_Type")->item_text(0), "Pays");
    EXPECT_EQ(g.chooser("OB_Presets")->item_text(2), "Afrique");
    // The custom caption is no list item, so it needs a new text of its own. Germany was touched
    // beforehand to bring it up.
    EXPECT_EQ(g.chooser("OB_Presets")->text(), "Personnalisé");
    EXPECT_EQ(g.chooser("OB_StatesCountries")->item_text(0), "CAN");
    EXPECT_EQ(g.chooser("OB_Presets")->align(), engine::HAlign::Left);
    // Arabic reads the choosers from the right: text there, arrow at the left.
    g.app->localisation().set_locale("ar");
    g.sc->update_option_button_texts();
    for (const char* name : {"OB_Type", "OB_Presets", "OB_StatesCountries"}) {
        const engine::OptionButton* b = g.chooser(name);
        EXPECT_EQ(b->align(), engine::HAlign::Right) << name;
        // The arrow has to end before the text begins, so the two swap sides without overlapping.
        EXPECT_LT(b->arrow_rect().end().x, b->text_rect().position.x) << name;
    }
    g.app->localisation().set_locale("fr");
    g.sc->update_option_button_texts();
    // Germany joins again, so the count goes from 196 back to 197. The name is still French,
    // because the switch to Arabic and back did not translate the country names again.
    ASSERT_TRUE(g.touch("DEU"));
    EXPECT_EQ(g.text("L_CountryNameISO"), "Allemagne (DEU)");
    EXPECT_EQ(g.text("L_Countries"), "Billes: 197");
    // The captions of plain buttons come from the layout texts, which update_option_button_texts
    // is not asked for here, so they are applied by a call of their own.
    game::Texts::apply_layout_texts(*g.app->ui(), g.app->localisation());
    EXPECT_EQ(g.node<engine::Button>("Buttons/B_Continue")->text(), "Suivant");
}

TEST(SelectCountryLanguage, AStoredLanguageTextsTheChoosersFromTheStart) {
    Screen g;
    // Here the language is in the settings file, and the test makes no call to retext anything:
    // start-up has to do it.
    g.start({{"language", "fr"}, {"ob_presets_idx", 8}, {"selected_isos", Codes{"FRA", "DEU"}}});
    EXPECT_EQ(g.chooser("OB_Type")->item_text(0), "Pays");
    EXPECT_EQ(g.chooser("OB_Presets")->item_text(2), "Afrique");
    EXPECT_EQ(g.chooser("OB_Presets")->text(), "Personnalisé");
    EXPECT_EQ(g.text("L_Countries"), "Billes: 2");
    // The text is read whether or not the button is on show. Two participants are too few for the
    // 20 needed by default, so it is hidden here.
    EXPECT_EQ(g.node<engine::Button>("Buttons/B_Continue")->text(), "Suivant");
}

}  // namespace

namespace {

// The player's change of language: the options screen's list, one click on
// the language's name.
void choose_language(Screen& g, const std::string& name) {
    g.app->find("UI/Options")->set_visible(true);
    // The list is opened by its button first. As in start(), a failed ASSERT ends this helper and
    // not the calling test.
    ASSERT_TRUE(g.app->find_as<engine::BaseButton>("UI/Options/OB_Language")->press());
    auto* list = g.app->find_as<engine::ItemList>("UI/Options/IL_Language");
    ASSERT_NE(list, nullptr);
    // The list has just been shown, and the rows have no usable rectangles until the layout is
    // worked out. The click position below is taken from them.
    engine::Control::update_layout_tree(*g.app->ui());
    for (int i = 0; i < list->item_count(); ++i)
        if (list->item_text(i) == name) {
            // Goes through real pointer input from the UI root, not through a direct pick. Down
            // and up at the same point make a tap on the row.
            engine::UiInput input(g.app->ui());
            const engine::Vec2 at = list->item_rect(i).center();
            input.dispatch(engine::PointerEvent::down(at));
            input.dispatch(engine::PointerEvent::up(at));
            g.app->find("UI/Options")->set_visible(false);
            return;
        }
    // Reached when no row bears the name, as the loop returns on the first match.
    FAIL() << "no language " << name;
}

}  // namespace

// The count and the touched marble's name follow a change of language at
// once, in both phases.
TEST(SelectCountryLanguage, ALanguageChangeReTextsTheCountAndTheTouchedMarble) {
    Screen g;
    g.start();
    ASSERT_TRUE(g.touch("DEU"));
    ASSERT_EQ(g.text("L_CountryNameISO"), "Germany (DEU)");
    // Languages are listed under their own names, so the row reads the same whichever language is
    // set. The second change picks "Deutsch" from a French screen.
    choose_language(g, "Français");
    EXPECT_EQ(g.text("L_Countries"), "Billes: " + std::to_string(g.sc->selected_isos.size()));
    EXPECT_EQ(g.text("L_CountryNameISO"), "Allemagne (DEU)");

    ASSERT_TRUE(g.press("Buttons/B_Continue"));
    ASSERT_TRUE(g.touch("FRA"));  // followed
    ASSERT_EQ(g.text("L_CountryNameISO"), "France (FRA)");
    choose_language(g, "Deutsch");
    // In phase 2 this label holds the prompt and not the count, so the change of language has to
    // know the phase to choose the right text.
    EXPECT_EQ(g.text("L_Countries"), "Wähle deine Murmel");
    EXPECT_EQ(g.text("L_CountryNameISO"), "Frankreich (FRA)");
}

// Where the screen cannot go on, or shows nothing, a line says why: too few
// participants for the continue button (with the number needed), and an
// empty subdivision grid (nothing unlocked in the shop yet).
TEST(SelectCountryHints, DeadEndsSayWhy) {
    Screen g;
    g.start();
    EXPECT_FALSE(g.shown("Buttons/L_MinHint"));
    EXPECT_FALSE(g.shown("L_StatesHint"));

    ASSERT_TRUE(g.press("OptionButtons/TB_CheckAll"));  // all
    ASSERT_TRUE(g.press("OptionButtons/TB_CheckAll"));  // none
    EXPECT_FALSE(g.shown("Buttons/B_Continue"));
    EXPECT_TRUE(g.shown("Buttons/L_MinHint"));
    EXPECT_EQ(g.text("Buttons/L_MinHint"), "Too few marbles to go on. Needed: 20");
    // Changed directly in the settings, which the screen does not notice by itself, hence the
    // explicit check. One elimination per lap gives 2 as the number needed, not 1.
    g.app->settings().elim_per_lap = 1;
    g.sc->check_min_countries();
    EXPECT_EQ(g.text("Buttons/L_MinHint"), "Too few marbles to go on. Needed: 2");
    // Two touches bring the selection from none to exactly the 2 needed. The button and the hint
    // change places without another call to check_min_countries.
    for (const char* code : {"FRA", "DEU"}) ASSERT_TRUE(g.touch(code));
    EXPECT_TRUE(g.shown("Buttons/B_Continue"));
    EXPECT_FALSE(g.shown("Buttons/L_MinHint"));

    ASSERT_TRUE(g.pick("OB_Type", 1));  // the subdivisions: none unlocked
    EXPECT_EQ(g.count(kStates), 0);
    EXPECT_TRUE(g.shown("L_StatesHint"));
    EXPECT_EQ(g.text("L_StatesHint"),
              "None unlocked yet: unlock states, provinces and counties in the shop.");
    // Picking the folder again makes the screen read the changed unlock list. Item 0 is Canada,
    // where CA-QC belongs, so the hint goes away there and returns for England.
    g.app->settings().unlocked_states_isos = {"CA-QC"};
    ASSERT_TRUE(g.pick("OB_StatesCountries", 0));
    EXPECT_EQ(g.count(kStates), 1);
    EXPECT_FALSE(g.shown("L_StatesHint"));
    EXPECT_FALSE(g.shown("B_Shop"));
    ASSERT_TRUE(g.pick("OB_StatesCountries", 1));  // England: none unlocked
    EXPECT_TRUE(g.shown("L_StatesHint"));
    // The message offers the way out: the shop, at that folder's list.
    EXPECT_TRUE(g.shown("B_Shop"));
    ASSERT_TRUE(g.press("B_Shop"));
    auto* shop = g.app->find_as<engine::Control>("UI/Shop");
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->visible());
    EXPECT_TRUE(g.app->find("UI/Shop/States")->visible());
    // The shop takes over the folder that was on show here, so the player lands on the list that
    // was empty.
    EXPECT_EQ(g.app->find_as<game::Shop>("UI/Shop")->sel_states_country, "eng");
    // Closing the shop has to lead back to this screen, since it was opened from here.
    dynamic_cast<game::UiLayer*>(g.app->ui())->close(*shop);
    EXPECT_TRUE(g.sc->visible());

    // Phase 2 shows the participants only: no hint there.
    ASSERT_TRUE(g.press("Buttons/B_Continue"));
    EXPECT_FALSE(g.shown("L_StatesHint"));
    EXPECT_FALSE(g.shown("Buttons/L_MinHint"));
    EXPECT_FALSE(g.shown("B_Shop"));
}

// Choosing the followed marble, and coming back to that choice, the grid
// scrolls to the followed flag and names it.
TEST(SelectCountryGrid, TheFollowedMarbleIsScrolledToAndNamed) {
    Screen g;
    g.start({{"sel_country_iso", "ZWE"}});  // the last flag of the standard preset
    ASSERT_TRUE(g.press("Buttons/B_Continue"));
    engine::Control::update_layout_tree(*g.app->ui());
    auto* sc = g.node<engine::ScrollContainer>("SC_Countries");
    GridMarbleButton* zwe = g.flag("ZWE");
    ASSERT_TRUE(sc && zwe);
    // Works out the layout on every call, because scrolling moves the flags and the rectangles
    // would otherwise be those from before. Compares top and bottom edges: the flag has to lie
    // wholly within the view.
    const auto in_view = [&] {
        engine::Control::update_layout_tree(*g.app->ui());
        const engine::Rect2 v = sc->global_rect(), b = zwe->global_rect();
        return b.position.y >= v.position.y && b.end().y <= v.end().y;
    };
    // The view has really moved, so the flag is not in sight merely because the grid is short.
    EXPECT_GT(sc->scroll_vertical(), 0);
    EXPECT_TRUE(in_view());
    EXPECT_EQ(g.text("L_CountryNameISO"), "Zimbabwe (ZWE)");
    // Away to the track selection and back: still in view, still named.
    sc->set_scroll_vertical(0);
    g.sc->set_visible(false);
    g.sc->set_visible(true);
    EXPECT_TRUE(in_view());
    EXPECT_EQ(g.text("L_CountryNameISO"), "Zimbabwe (ZWE)");
}

// A flag acts on a tap; a drag that scrolls the grid touches no flag and
// leaves the preset as it was.
TEST(SelectCountryGrid, ADragScrollsTheGridAndTouchesNoFlag) {
    Screen g;
    g.start();
    engine::Control::update_layout_tree(*g.app->ui());
    auto* grid = g.node<engine::ScrollContainer>("SC_Countries");
    GridMarbleButton* flag = g.flag(g.sc->country_isos[8]);  // second row
    ASSERT_NE(flag, nullptr);
    // State before the drag is kept in copies, because the checks compare what is there afterwards
    // with it.
    const bool was_added = flag->has_marker(GridMarbleButton::added_marker);
    const auto participants = g.sc->selected_isos;
    const int preset = g.sc->ob_presets_idx;

    engine::UiInput input(g.app->ui());
    const engine::Vec2 at = flag->global_rect().center();
    input.dispatch(engine::PointerEvent::down(at));
    // Twelve moves of 10 take the finger 120 upwards. Small steps matter, as the grid has to
    // recognise the drag on the way and take the press away from the flag.
    for (int dy = 10; dy <= 120; dy += 10)
        input.dispatch(engine::PointerEvent::motion(at + engine::Vec2{0, -float(dy)}));
    input.dispatch(engine::PointerEvent::up(at + engine::Vec2{0, -120}));
    // Less than the full 120 is asked for, since some of the way passes before the movement counts
    // as a drag.
    EXPECT_GT(grid->scroll_vertical(), 90) << "the grid follows the finger";
    EXPECT_EQ(flag->has_marker(GridMarbleButton::added_marker), was_added);
    EXPECT_EQ(g.sc->selected_isos, participants);
    EXPECT_EQ(g.sc->ob_presets_idx, preset);

    // A tap with a finger that trembles less than the threshold acts.
    engine::Control::update_layout_tree(*g.app->ui());
    const engine::Vec2 tap = flag->global_rect().center();
    input.dispatch(engine::PointerEvent::down(tap));
    // The move is about 7 long, from 4 across and 6 up, and the release is at the moved point. It
    // must still count as a tap, so the marker flips and the preset becomes custom.
    input.dispatch(engine::PointerEvent::motion(tap + engine::Vec2{4, -6}));
    input.dispatch(engine::PointerEvent::up(tap + engine::Vec2{4, -6}));
    EXPECT_NE(flag->has_marker(GridMarbleButton::added_marker), was_added);
    EXPECT_EQ(g.sc->ob_presets_idx, game::ParticipantPresets::kCustom);
}
