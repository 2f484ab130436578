// The on-screen back rule over every screen of the setup chain and the race,
// with the screens the game does not build yet stood in by plain controls.

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/settings/ConfigFile.h"
#include "engine/ui/BaseButton.h"
#include "game/ui/ParticipantSelection.h"
#include "game/ui/UnlockDialogState.h"
#include "race_fixture.h"

namespace {

// Stand-ins that carry the state the back rule reads.
struct FakeSelectCountry : engine::Control, game::ParticipantSelection {
    std::string category = "countries";
    int restored = 0;
    FakeSelectCountry() : engine::Control("SelectCountry") {}
    std::string current_category() const override { return category; }
    void show_added_countries(bool show) override { restored += show ? 1 : 0; }
    void check_min_countries() override {}
    void update_option_button_texts() override {}
};
struct FakeLockedTrackInfo : engine::Control, game::UnlockDialogState {
    FakeLockedTrackInfo() : engine::Control("LockedTrackInfo") {}
};

// The game's own screens are used where the layer has them.
struct Layer : race_test::GameScene {
    FakeSelectCountry* select_country = nullptr;
    game::UnlockDialogState* locked = nullptr;

    Layer() {
        // The stand-ins replace the packaged screens of the same names.
        for (const char* name : {"PlayOptions", "ModeSettings", "Shop", "SelectTrack",
                                 "SelectCountry", "LockedTrackInfo"})
            if (engine::Node* screen = app->ui()->find(name)) app->ui()->remove_child(screen);
        for (const char* name : {"PlayOptions", "ModeSettings", "Shop", "SelectTrack"}) add(name);
        for (const char* name : {"Categories", "StatesCountries", "States"}) add(name, "Shop");
        add("B_StartRace", "SelectTrack");
        if (engine::Node* real = node("SelectCountry")) app->ui()->remove_child(real);
        select_country = app->ui()->add(std::make_unique<FakeSelectCountry>());
        for (const char* name : {"B_Continue", "B_Continue2", "TB_CheckAll", "OB_Presets"})
            add(name, "SelectCountry");
        locked = dynamic_cast<game::UnlockDialogState*>(node("LockedTrackInfo"));
        if (!locked) locked = app->ui()->add(std::make_unique<FakeLockedTrackInfo>());
        for (const char* name : {"SelectCountry", "LockedTrackInfo"})
            node(name)->set_visible(false);
        // The floating buttons stay drawn on top.
        for (const char* name : {"B_Back", "B_Pause", "TB_Chest"})
            app->ui()->move_child(node(name), app->ui()->child_count() - 1);
    }
    void add(const char* name, const char* under = nullptr) {
        if (node(under ? std::string(under) + "/" + name : std::string(name))) return;
        engine::Node* parent = under ? node(under) : app->ui();
        if (parent->find(name)) return;  // the packaged screen stands in itself
        auto c = std::make_unique<engine::Control>(name);
        c->set_visible(under != nullptr);  // screens start hidden, their parts shown
        parent->add_child(std::move(c));
    }
    // A screen, or a part of one ("Screen/Part", which a real screen may
    // hold deeper down).
    engine::Node* node(const std::string& path) const {
        if (engine::Node* n = app->find("UI/" + path)) return n;
        const auto slash = path.find('/');
        if (slash == std::string::npos) return nullptr;
        engine::Node* screen = app->find("UI/" + path.substr(0, slash));
        return screen ? screen->find_descendant<engine::Node>(path.substr(slash + 1)) : nullptr;
    }
    bool back() const { return app->find_as<engine::BaseButton>("UI/B_Back")->press(); }
    // Shows exactly the listed nodes among `paths`.
    void set_shown(const std::vector<std::string>& paths, const std::set<std::string>& on) {
        for (const auto& p : paths) node(p)->set_visible(on.contains(p));
    }
};

const std::vector<std::string> kWatched = {"MainMenu",
                                           "PlayOptions",
                                           "ModeSettings",
                                           "Shop",
                                           "Shop/Categories",
                                           "Shop/StatesCountries",
                                           "Shop/States",
                                           "SelectCountry",
                                           "SelectCountry/B_Continue",
                                           "SelectCountry/B_Continue2",
                                           "SelectCountry/TB_CheckAll",
                                           "SelectCountry/OB_Presets",
                                           "SelectTrack",
                                           "SelectTrack/B_StartRace",
                                           "LockedTrackInfo",
                                           "LapEnded",
                                           "B_Back"};

TEST(ShellBackRule, EachScreenStepsBackOnce) {
    struct Case {
        const char* name;
        std::set<std::string> before;  // shown among kWatched (the rest hidden)
        bool race_started = false;
        bool show_shop = false;
        const char* category = "countries";
        std::set<std::string> after;
    };
    const std::set<std::string> phase1_parts = {
        "SelectCountry/B_Continue", "SelectCountry/TB_CheckAll", "SelectCountry/OB_Presets"};
    auto with = [](std::set<std::string> a, const std::set<std::string>& b) {
        a.insert(b.begin(), b.end());
        return a;
    };
    const Case cases[] = {
        {"play options to the main menu",
         {"PlayOptions", "B_Back"},
         false,
         false,
         "countries",
         {"MainMenu"}},
        {"mode settings to the main menu, not to play options",
         {"ModeSettings", "B_Back"},
         false,
         false,
         "countries",
         {"MainMenu"}},
        {"marble selection phase 1 to mode settings",
         with({"SelectCountry", "B_Back"}, phase1_parts), false, false, "countries",
         with({"ModeSettings", "B_Back"}, phase1_parts)},
        {"phase 2 to phase 1 (countries show the presets)",
         {"SelectCountry", "SelectCountry/B_Continue2", "B_Back"},
         false,
         false,
         "countries",
         with({"SelectCountry", "B_Back"}, phase1_parts)},
        {"phase 2 to phase 1 (states leave the presets hidden)",
         {"SelectCountry", "SelectCountry/B_Continue2", "B_Back"},
         false,
         false,
         "states",
         {"SelectCountry", "SelectCountry/B_Continue", "SelectCountry/TB_CheckAll", "B_Back"}},
        {"track selection to the marble selection in its phase",
         {"SelectTrack", "SelectTrack/B_StartRace", "SelectCountry/B_Continue2", "B_Back"},
         false,
         false,
         "countries",
         {"SelectCountry", "SelectCountry/B_Continue2", "SelectTrack/B_StartRace", "B_Back"}},
        {"unlock dialog closes, the start button comes back",
         {"SelectTrack", "LockedTrackInfo", "B_Back"},
         false,
         false,
         "countries",
         {"SelectTrack", "SelectTrack/B_StartRace", "B_Back"}},
        {"shop counter-only view shows its categories",
         {"Shop", "B_Back"},
         false,
         false,
         "countries",
         {"Shop", "Shop/Categories", "B_Back"}},
        {"shop subdivision page to the country chooser",
         {"Shop", "Shop/States", "B_Back"},
         false,
         false,
         "countries",
         {"Shop", "Shop/StatesCountries", "B_Back"}},
        {"shop country chooser to the categories",
         {"Shop", "Shop/StatesCountries", "B_Back"},
         false,
         false,
         "countries",
         {"Shop", "Shop/Categories", "B_Back"}},
        {"shop categories to the main menu",
         {"Shop", "Shop/Categories", "B_Back"},
         false,
         false,
         "countries",
         {"Shop/Categories", "MainMenu"}},
        {"shop opened by the unlock dialog returns to it",
         {"Shop", "Shop/Categories", "B_Back"},
         false,
         true,
         "countries",
         {"Shop/Categories", "SelectTrack", "LockedTrackInfo", "B_Back"}},
        {"shop during a race returns to the between-laps screen",
         {"Shop", "Shop/Categories", "B_Back"},
         true,
         false,
         "countries",
         {"Shop/Categories", "LapEnded"}},
        {"nothing to step back from",
         {"MainMenu", "B_Back"},
         false,
         false,
         "countries",
         {"MainMenu", "B_Back"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Layer g;
        g.set_shown(kWatched, c.before);
        g.app->race().race_started = c.race_started;
        g.locked->show_shop = c.show_shop;
        g.select_country->category = c.category;
        g.node("B_Back")->set_visible(true);  // so that it can be pressed
        ASSERT_TRUE(g.back());
        std::set<std::string> after;
        for (const auto& p : kWatched)
            if (g.node(p)->visible()) after.insert(p);
        EXPECT_EQ(after, c.after);
        EXPECT_FALSE(g.locked->show_shop);
        const bool phase2_left =
            c.before.contains("SelectCountry") && c.before.contains("SelectCountry/B_Continue2");
        EXPECT_EQ(g.select_country->restored, phase2_left ? 1 : 0);
    }
}

TEST(ShellBackRule, WalksTheShopFromTheMainMenuAndBack) {
    Layer g;
    g.node("Shop/Categories")->set_visible(true);
    g.node("Shop/StatesCountries")->set_visible(false);
    g.node("Shop/States")->set_visible(false);
    ASSERT_TRUE(g.app->find_as<engine::BaseButton>("UI/MainMenu/P_Buttons/B_Shop")->press());
    ASSERT_TRUE(g.node("Shop")->visible());
    g.node("Shop/States")->set_visible(true);  // the player opens a subdivision page
    g.node("Shop/Categories")->set_visible(false);
    const std::vector<std::string> steps = {"Shop/StatesCountries", "Shop/Categories", "MainMenu"};
    for (const auto& expected : steps) {
        SCOPED_TRACE(expected);
        ASSERT_TRUE(g.back());
        EXPECT_TRUE(g.node(expected)->visible());
    }
    EXPECT_FALSE(g.node("Shop")->visible());
    EXPECT_FALSE(g.node("B_Back")->visible());
}

}  // namespace
