// The shop in the real game scene: its views and the back steps through
// them, the subdivision grid and its selection, unlocking for a heart with
// the settings and achievements it writes, and the heart counter.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/resources/PackedScene.h"
#include "engine/settings/ConfigFile.h"
#include "engine/ui/BaseButton.h"
#include "engine/ui/GridContainer.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureButton.h"
#include "engine/ui/TextureRect.h"
#include "game/Advertising.h"
#include "game/ui/Shop.h"
#include "race_fixture.h"
#include "services_fixture.h"

namespace {

using engine::ConfigFile;
using engine::Variant;

// Helpers look their nodes up through app on each call, so they show the scene as it is at that
// moment. They dereference what they find without a check and expect the shop to be in the scene.
struct ShopScene : race_test::GameScene {
    game::Shop* shop() const { return app->find_as<game::Shop>("UI/Shop"); }
    std::string amount() const {
        return app->find_as<engine::Label>("UI/Shop/Top/Hearts/L_Amount")->text();
    }
    std::string unlock_name() const {
        return app->find_as<engine::Label>("UI/Shop/States/B_Unlock/Labels/L_CountryNameISO")
            ->text();
    }
    engine::GridContainer* grid() const {
        return app->find_as<engine::GridContainer>("UI/Shop/States/SC_States/GC_States");
    }
    // Names of the grid's buttons, and of those carrying the selection mark.
    std::vector<std::string> buttons() const { return names(false); }
    std::vector<std::string> selected() const { return names(true); }
    // Goes through the grid's children in order, so the tests can compare the result as an ordered
    // list. A button counts as marked when it has a live child named TR_Selected.
    std::vector<std::string> names(bool marked_only) const {
        std::vector<std::string> out;
        for (const auto& c : grid()->children()) {
            // A removed node stays among the children until its queued deletion is carried out.
            // Without this check, buttons that are already gone would still be listed right after
            // an unlock or a change of country.
            if (c->is_queued_for_deletion()) continue;
            const bool marked = std::any_of(
                c->children().begin(), c->children().end(),
                [](auto& m) { return m->name() == "TR_Selected" && !m->is_queued_for_deletion(); });
            if (!marked_only || marked) out.push_back(c->name());
        }
        return out;
    }
    // False when the grid has no button of that name, or when the press itself reports false.
    bool press_grid(const std::string& name) const {
        auto* b = grid()->find_as<engine::BaseButton>(name);
        return b && b->press();
    }
    // The catalogue files of a subdivision folder.
    const std::vector<std::string>& files(const std::string& folder) const {
        for (const auto& [f, list] : app->catalogue().state_scene_files())
            if (f == folder) return list;
        // Static, because a reference to it is returned and has to outlive the call. An unknown
        // folder thus gives an empty list.
        static const std::vector<std::string> none;
        return none;
    }
    // Cuts the six characters of ".scene" from the file name: "ab.scene" has 8 characters, so the
    // first 2 are kept and "ab" is left. An index past the list throws from at().
    std::string code(const std::string& folder, std::size_t j) const {
        const std::string& f = files(folder).at(j);
        return f.substr(0, f.size() - 6);
    }
    // Takes the expected name from the root node of the scene file itself, not from the shop's
    // lists, so that the two can be checked against each other.
    std::string display_name(const std::string& folder, std::size_t j) const {
        return resources()
            .load_scene("scenes/states/" + folder + "/" + files(folder).at(j))
            ->root_name();
    }
    // From the main menu to a country's page, one frame later.
    void open_page(const char* country_button) {
        // A failed ASSERT here returns from this helper only; the calling test goes on with its
        // next line.
        ASSERT_TRUE(press("MainMenu/P_Buttons/B_Shop"));
        ASSERT_TRUE(press("Shop/Categories/B_States"));
        ASSERT_TRUE(press(std::string("Shop/StatesCountries/") + country_button));
        // The grid is filled during the press, but its first button gets selected a frame later.
        // Without the step, selected() would still be empty.
        tree.step();
    }
    // Reads the settings file anew, so it checks what was written to disk and not the values in
    // memory. The result is empty when the file can't be loaded.
    std::optional<Variant> saved(const char* key) const {
        ConfigFile file;
        if (!file.load(game::App::settings_path(resources()))) return std::nullopt;
        return file.get_value(ConfigFile::kSettingsSection, key);
    }
};

TEST(SetupShop, StartUpMakesTheSubdivisionListsOfEveryFolder) {
    ShopScene g;
    const auto& isos = g.shop()->state_isos();
    const auto& names = g.shop()->state_names();
    // The sizes are asserted, not just expected, because the loop uses one index for both lists.
    ASSERT_EQ(isos.size(), g.app->catalogue().state_scene_files().size());
    ASSERT_EQ(names.size(), isos.size());
    for (std::size_t i = 0; i < isos.size(); ++i) {
        const std::string& folder = isos[i].first;
        SCOPED_TRACE(folder);
        EXPECT_EQ(names[i].first, folder);
        ASSERT_EQ(isos[i].second.size(), g.files(folder).size());
        // Of each folder, the last code and the first name are compared with the files. back(),
        // front() and the index size() - 1 rely on a folder holding at least one file.
        EXPECT_EQ(isos[i].second.back(), g.code(folder, g.files(folder).size() - 1));
        EXPECT_EQ(names[i].second.front(), g.display_name(folder, 0));
    }
}

// Each case leaves a few marbles locked, buys one and checks where the selection goes. With 2, 5
// and 9 locked, buying 5 moves it to 9; buying 9, which has no next button, moves it back to 5.
TEST(SetupShop, UnlockSelectsTheNextButtonOrThePreviousOne) {
    struct Case {
        const char* name;
        std::vector<std::size_t> locked;  // indices in "can" still locked
        const char* pressed;              // "" keeps the automatic selection
        std::vector<std::string> left;
        const char* then_selected;  // "" for none, B_Unlock hidden
    };
    // The button names are indices in the catalogue folder, not positions in the grid. They
    // therefore keep their gaps when other marbles are unlocked, and can be turned back into an
    // index for code() and display_name().
    const Case cases[] = {
        {"first of three", {2, 5, 9}, "", {"5", "9"}, "5"},
        {"middle of three", {2, 5, 9}, "5", {"2", "9"}, "9"},
        {"last of three", {2, 5, 9}, "9", {"2", "5"}, "5"},
        {"the only one", {5}, "", {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ShopScene g;
        g.app->settings().hearts = 3;
        // Unlocks everything in the folder except the case's indices. This has to happen before
        // the page is opened, as the grid offers what is locked at that time. Index 9 needs a
        // folder of at least ten files.
        for (std::size_t j = 0; j < g.files("can").size(); ++j)
            if (std::find(c.locked.begin(), c.locked.end(), j) == c.locked.end())
                g.app->settings().unlocked_states_isos.push_back(g.code("can", j));
        g.open_page("TB_CAN");
        ASSERT_EQ(g.selected(), std::vector<std::string>{std::to_string(c.locked.front())});
        // Tests the first character, so an empty string skips the press and the button selected on
        // opening is the one bought.
        if (*c.pressed) {
            ASSERT_TRUE(g.press_grid(c.pressed));
        }
        // Read before the purchase, which removes this button and moves the mark to another one.
        const std::size_t unlocked = std::stoul(g.selected().at(0));

        ASSERT_TRUE(g.press("Shop/States/B_Unlock"));
        EXPECT_EQ(g.app->settings().hearts, 2);
        // The new code is appended behind those filled in above, so it is the last one.
        EXPECT_EQ(g.app->settings().unlocked_states_isos.back(), g.code("can", unlocked));
        // No frame is stepped after the press: unlike on a change of country, the button has to go
        // and the new selection has to be made at once.
        EXPECT_EQ(g.buttons(), c.left);
        if (*c.then_selected) {
            EXPECT_EQ(g.selected(), std::vector<std::string>{c.then_selected});
            const std::size_t j = std::stoul(c.then_selected);
            EXPECT_EQ(g.shop()->sel_state_iso, g.code("can", j));
            EXPECT_EQ(g.unlock_name(), g.display_name("can", j));
            EXPECT_TRUE(g.shown("Shop/States/B_Unlock"));
        } else {
            EXPECT_TRUE(g.selected().empty());
            EXPECT_FALSE(g.shown("Shop/States/B_Unlock"));
        }
    }
}

TEST(SetupShop, OneHeartBuysOneMarbleThenThePageCloses) {
    ShopScene g;
    services_test::RecordingGames games;
    // Attached before anything is bought, so that the calls made by the purchase are recorded.
    games.attach(*g.app->game_services());
    // The whole test rests on a fresh game starting with exactly one heart: enough for the first
    // purchase and too few for the second.
    ASSERT_EQ(g.app->settings().hearts, 1);
    g.open_page("TB_USA");
    EXPECT_EQ(g.amount(), "1");
    EXPECT_EQ(g.selected(), std::vector<std::string>{"0"});
    EXPECT_EQ(g.unlock_name(), g.display_name("usa", 0));

    ASSERT_TRUE(g.press("Shop/States/B_Unlock"));
    const std::string bought = g.code("usa", 0);
    EXPECT_EQ(g.app->settings().hearts, 0);
    EXPECT_EQ(g.amount(), "0");
    EXPECT_EQ(g.saved("hearts"), Variant(0));
    EXPECT_EQ(g.saved("unlocked_states_isos"), Variant::array({bought}));
    EXPECT_EQ(games.unlocked_names(), std::vector<std::string>{"a_shopping"});
    ASSERT_EQ(games.incremented.size(), 1u);
    EXPECT_EQ(g.app->game_services()->constant_name(games.incremented[0].first), "a_collector");
    EXPECT_EQ(games.incremented[0].second, 1);
    // Only the last two calls are compared, so earlier ones in the log don't matter. The size
    // check keeps end() - 2 within the log.
    ASSERT_GE(games.calls.size(), 2u);  // in this order
    EXPECT_EQ(std::vector<std::string>(games.calls.end() - 2, games.calls.end()),
              (std::vector<std::string>{"unlock a_shopping", "increment a_collector 1"}));
    EXPECT_EQ(g.selected(), std::vector<std::string>{"1"});

    // No heart left: the page closes on the counter, nothing else changes.
    ASSERT_TRUE(g.press("Shop/States/B_Unlock"));
    EXPECT_FALSE(g.shown("Shop/States"));
    EXPECT_FALSE(g.shown("Shop/StatesCountries"));
    EXPECT_FALSE(g.shown("Shop/Categories"));
    EXPECT_EQ(g.amount(), "0");
    EXPECT_EQ(g.app->settings().unlocked_states_isos, std::vector<std::string>{bought});
    EXPECT_EQ(g.saved("unlocked_states_isos"), Variant::array({bought}));
    EXPECT_EQ(games.unlocked.size(), 1u);
    // The hint follows the view a frame later, both when it appears here and when it goes away
    // after the back step below.
    g.tree.step();
    EXPECT_TRUE(g.shown("Shop/Top/L_MoreHearts"));

    ASSERT_TRUE(g.press("B_Back"));
    EXPECT_TRUE(g.shown("Shop/Categories"));
    EXPECT_FALSE(g.shown("MainMenu"));
    g.tree.step();
    EXPECT_FALSE(g.shown("Shop/Top/L_MoreHearts"));

    // The bought marble is no longer offered.
    ASSERT_TRUE(g.press("Shop/Categories/B_States"));
    ASSERT_TRUE(g.press("Shop/StatesCountries/TB_USA"));
    g.tree.step();
    // Index 0 was bought, and the remaining buttons keep their catalogue indices, so the first one
    // is now "1".
    EXPECT_EQ(g.buttons().front(), "1");
}

TEST(SetupShop, BackStepsOutOfTheShopOpenedFromTheMainMenu) {
    ShopScene g;
    g.open_page("TB_USA");
    // Nothing is unlocked in a fresh game, so every file of the folder has its button.
    EXPECT_EQ(g.buttons().size(), g.files("usa").size());

    // Another country replaces the grid; its first button is selected a frame later.
    ASSERT_TRUE(g.press("B_Back"));
    EXPECT_TRUE(g.shown("Shop/StatesCountries"));
    EXPECT_FALSE(g.shown("Shop/States"));
    ASSERT_TRUE(g.press("Shop/StatesCountries/TB_ENG"));
    EXPECT_EQ(g.shop()->sel_states_country, "eng");
    // Checked before a frame is stepped: buttons of the previous country that still wait for
    // deletion are left out by names().
    EXPECT_EQ(g.buttons().size(), g.files("eng").size());
    EXPECT_TRUE(g.selected().empty());
    g.tree.step();
    EXPECT_EQ(g.selected(), std::vector<std::string>{"0"});
    EXPECT_EQ(g.shop()->sel_state_iso, g.code("eng", 0));
    EXPECT_EQ(g.unlock_name(), g.display_name("eng", 0));
    ASSERT_TRUE(g.press_grid("3"));
    EXPECT_EQ(g.selected(), std::vector<std::string>{"3"});
    EXPECT_EQ(g.unlock_name(), g.display_name("eng", 3));

    // Each back step leaves one view: from the grid to the countries, to the categories and then
    // out to the main menu, where the back button hides as well.
    const std::vector<std::string> steps = {"Shop/StatesCountries", "Shop/Categories", "MainMenu"};
    for (const auto& expected : steps) {
        SCOPED_TRACE(expected);
        ASSERT_TRUE(g.press("B_Back"));
        EXPECT_TRUE(g.shown(expected));
    }
    EXPECT_FALSE(g.shown("Shop"));
    EXPECT_FALSE(g.shown("B_Back"));
}

TEST(SetupShop, CounterFollowsTheHeartsEarnedElsewhere) {
    ShopScene g;
    // Written straight into the settings, so nothing tells the label; opening the shop has to
    // refresh it.
    g.app->settings().hearts = 3;  // a replay or a race's end changed them meanwhile
    ASSERT_TRUE(g.press("MainMenu/P_Buttons/B_Shop"));
    EXPECT_EQ(g.amount(), "3");
    ASSERT_NE(g.app->advertising(), nullptr);
    // With the shop open, the reward has to reach both the settings and the label within this
    // call, as no frame follows.
    g.app->advertising()->user_earned_reward("coins", 1);
    EXPECT_EQ(g.app->settings().hearts, 4);
    EXPECT_EQ(g.amount(), "4");
}

}  // namespace

namespace {

// Gives the text whether or not the label is visible, so visibility is checked separately.
std::string hint(const ShopScene& g) {
    return g.app->find_as<engine::Label>("UI/Shop/Top/L_MoreHearts")->text();
}

}  // namespace

// The counter alone says how hearts are earned: the chest only while one is
// offered (before a race, with an advertisement loaded), the long races
// otherwise, also when a replay inside a race finds too few hearts.
TEST(SetupShop, TooFewHeartsSaysHowHeartsAreEarned) {
    ShopScene g;
    // Set before the page opens, so that the very first unlock is refused and leaves the counter
    // alone.
    g.app->settings().hearts = 0;
    g.open_page("TB_USA");
    ASSERT_TRUE(g.press("Shop/States/B_Unlock"));  // refused: the counter alone
    g.tree.step();
    ASSERT_TRUE(g.shown("Shop/Top/L_MoreHearts"));
    EXPECT_EQ(hint(g), "Not enough hearts. Finish a race of ten laps or more to earn one!");

    // The chest's visibility is set by hand in place of a loaded advertisement. The hint picks the
    // change up on the next frame.
    g.ui("TB_Chest")->set_visible(true);  // an advertisement is ready
    g.tree.step();
    EXPECT_EQ(hint(g), g.app->localisation().translate("SHOP_MORE_HEARTS"));

    // In a race there is no chest; the counter-only view still explains.
    g.ui("TB_Chest")->set_visible(false);
    // Only the flag is set; no race is run. The test steps no frame after hiding the chest, so the
    // text has to change back within the calls below.
    g.app->race().race_started = true;
    ASSERT_TRUE(g.press("B_Back"));
    g.shop()->show_counter_only();
    EXPECT_TRUE(g.shown("Shop/Top/L_MoreHearts"));
    EXPECT_EQ(hint(g), "Not enough hearts. Finish a race of ten laps or more to earn one!");
}
