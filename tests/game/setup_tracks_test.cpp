// The track selection screen and its unlock dialog in the real game scene:
// the grid built after start-up, the saved selection, a locked track's
// dialog, the five-heart unlock with its padlock animation, the way to the
// shop when hearts are too few, and the start button.

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/settings/ConfigFile.h"
#include "engine/ui/BaseButton.h"
#include "engine/ui/GridContainer.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureButton.h"
#include "engine/ui/TextureRect.h"
#include "game/RaceFlow.h"
#include "game/ui/LockedTrackInfo.h"
#include "game/ui/ParticipantSelection.h"
#include "game/ui/SelectTrack.h"
#include "game/ui/UiLayer.h"
#include "race_fixture.h"

namespace {

using engine::ConfigFile;
using engine::Variant;
namespace fs = std::filesystem;

// Stands in for the marble selection screen where the layer has none.
struct StandInSelectCountry : engine::Control, game::ParticipantSelection {
    // The node carries the name under which the start button test looks for the real screen.
    StandInSelectCountry() : engine::Control("SelectCountry") {}
    // Both overrides do nothing, because the test fills in the chosen marbles and their number
    // itself.
    void check_min_countries() override {}
    void update_option_button_texts() override {}
};

// The game scene with exactly `tracks` packaged tracks (track 1 and copies of
// it as 2, 3, ...: the tracks the game ships are hidden, so that the grid does
// not depend on how many there are) and a settings file holding `settings`,
// shown at the track selection as the marble selection leaves it.
struct TrackScreen : race_test::GameScene {
    // The base is built unstarted, because the folders, the roots and the settings file must all
    // be in place before start-up reads them.
    explicit TrackScreen(int tracks = 3,
                         const std::vector<std::pair<std::string, Variant>>& settings = {})
        : GameScene(Unstarted{}) {
        const fs::path assets(QUANDREL_ASSETS_DIR);
        const fs::path content = extra.path() / "content";
        // The tracks folder is a real directory and not a link, so that numbered entries can be
        // put into it without touching the assets.
        fs::create_directories(content / "scenes/tracks");
        // Links everything at the top level except "scenes", which the next loop enters one level
        // deeper to leave out "tracks" alone.
        for (const auto& e : fs::directory_iterator(assets))
            if (e.path().filename() != "scenes")
                fs::create_symlink(e.path(), content / e.path().filename());
        for (const auto& e : fs::directory_iterator(assets / "scenes"))
            if (e.path().filename() != "tracks")
                fs::create_symlink(e.path(), content / "scenes" / e.path().filename());
        // With tracks = 3 this makes 1, 2 and 3, all pointing at the folder of track 1. The tracks
        // differ only in their id and path, so the tests tell them apart by these and not by
        // content.
        for (int id = 1; id <= tracks; ++id)
            fs::create_directory_symlink(assets / "scenes/tracks/1",
                                         content / "scenes/tracks" / std::to_string(id));
        // Must come before the settings file is written, as its path is worked out from these
        // resources.
        resources().set_roots({content, QUANDREL_STAGED_ASSETS_DIR, extra.path() / "own"});
        // Without settings no file is written, which gives the state of a first start.
        if (!settings.empty())
            ConfigFile::write_keys(game::App::settings_path(resources()), settings);
        // Comes last: the grid, the locks and the saved selection are made from what was laid out
        // above.
        start(7);
    }

    // Opens the screen directly on the UI layer, without going through the marble selection.
    void open_screen() const { layer()->open(*screen()); }
    game::UiLayer* layer() const { return dynamic_cast<game::UiLayer*>(app->ui()); }
    game::SelectTrack* screen() const { return app->find_as<game::SelectTrack>("UI/SelectTrack"); }
    game::LockedTrackInfo* dialog() const {
        return app->find_as<game::LockedTrackInfo>("UI/LockedTrackInfo");
    }
    engine::TextureButton* track(const std::string& id) const { return screen()->track_button(id); }
    bool press_track(const std::string& id) const { return track(id)->press(); }
    // nullptr when the button has no padlock, which is how the tests see that a track is open.
    // Fetch it again after stepping frames, since the node is removed when the animation ends.
    engine::TextureRect* padlock(const std::string& id) const {
        return dynamic_cast<engine::TextureRect*>(
            game::SelectTrack::marker(track(id), "TR_Padlock"));
    }
    // Ids of the tracks showing the outline, and of those showing a padlock.
    std::vector<std::string> outlined() const { return with_marker("TR_Selected"); }
    std::vector<std::string> locked() const { return with_marker("TR_Padlock"); }
    // Collects the ids in grid order and leaves out buttons that wait for deletion.
    std::vector<std::string> with_marker(const char* name) const {
        std::vector<std::string> out;
        for (const auto& c : screen()->gc_tracks->children())
            if (!c->is_queued_for_deletion() && game::SelectTrack::marker(c.get(), name))
                out.push_back(c->name());
        return out;
    }
    // Reads the file from disk on each call. The result is empty when the file can't be loaded and
    // also when the key was not written, which the test with too few hearts relies on.
    std::optional<Variant> saved(const char* key) const {
        ConfigFile file;
        if (!file.load(game::App::settings_path(resources()))) return std::nullopt;
        return file.get_value(ConfigFile::kSettingsSection, key);
    }
    // Counts a frame as a sixtieth of a second: 0.45 s gives 27 steps. Rounding keeps a product
    // that falls just below a whole number from losing a frame.
    void seconds(double s) {
        for (int i = 0, n = static_cast<int>(std::lround(s * 60)); i < n; ++i) tree.step();
    }
};

TEST(SetupTracks, StartUpBuildsTheGridAndSelectsTheSavedTrack) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, Variant>> settings;
        std::vector<std::string> locked;
        std::string selected;
    };
    // Track 1 is open even without a saved list. In the last case track 2 is saved as the
    // selection but not among the unlocked ones, so 1 is selected instead.
    const Case cases[] = {
        {"first start", {}, {"2", "3"}, "1"},
        {"saved selection and unlocks",
         {{"unlocked_tracks", Variant::array({"1", "3"})}, {"sel_track_id", "3"}},
         {"2"},
         "3"},
        {"a saved track that is locked falls back to an unlocked one",
         {{"unlocked_tracks", Variant::array({"1", "3"})}, {"sel_track_id", "2"}},
         {"2"},
         "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts its own game, because the settings file is read at start-up.
        TrackScreen g(3, c.settings);
        std::vector<std::string> ids;
        for (const auto& child : g.screen()->gc_tracks->children()) ids.push_back(child->name());
        EXPECT_EQ(ids, (std::vector<std::string>{"1", "2", "3"}));
        // The icon comes from the folder of the track's own id, even though all of them link to
        // the same track.
        EXPECT_EQ(g.track("2")->texture_normal, "scenes/tracks/2/icon.png");
        EXPECT_EQ(g.locked(), c.locked);
        EXPECT_EQ(g.outlined(), std::vector<std::string>{c.selected});
        EXPECT_EQ(g.app->settings().sel_track_id, c.selected);
        // Written at every start, changed or not.
        EXPECT_EQ(g.saved("sel_track_id"), Variant(c.selected));
        EXPECT_FALSE(g.shown("LockedTrackInfo"));
    }
}

TEST(SetupTracks, PadlockAndOutlineSitOnTheButton) {
    // Two tracks are enough to have both markers: track 1 is selected and shows the outline, track
    // 2 is locked and shows the padlock.
    TrackScreen g(2);
    const auto* lock = g.padlock("2");
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(lock->texture, "textures/locked.png");
    // Centred on the image: (300 - 150) / 2 = 75 on both axes.
    EXPECT_EQ(lock->rect(), (engine::Rect2{{75, 75}, {150, 150}}));
    // The image at the top, the name under it inside the button.
    EXPECT_EQ(g.track("2")->size(), (engine::Vec2{300, 364}));
    EXPECT_EQ(g.track("2")->image_size, (engine::Vec2{300, 300}));
    const auto* outline =
        dynamic_cast<engine::TextureRect*>(game::SelectTrack::marker(g.track("1"), "TR_Selected"));
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(outline->texture, "textures/track_outline.png");
    // The outline covers the image only, not the strip with the name below it.
    EXPECT_EQ(outline->rect(), (engine::Rect2{{0, 0}, {300, 300}}));
}

// A tile names its track; a locked one shows its price in hearts until the
// padlock opens, and the dialog counts the player's hearts as they change.
TEST(SetupTracks, LockedTilesShowTheirPriceAndTheDialogTheHearts) {
    TrackScreen g(3, {{"hearts", 5}});
    g.open_screen();
    // Gives an empty string when there is no price label, and also when its panel is already
    // queued for deletion. The parent is asked because the panel is what gets removed, with the
    // label inside it.
    const auto price = [&](const std::string& id) -> std::string {
        auto* l = g.app->find_as<engine::Label>("UI/SelectTrack/ScrollContainer/GC_Tracks/" + id +
                                                "/P_Price/L_Price");
        return l && !l->parent()->is_queued_for_deletion() ? l->text() : "";
    };
    for (const char* id : {"1", "2", "3"}) {
        auto* name = g.app->find_as<engine::Label>(
            std::string("UI/SelectTrack/ScrollContainer/GC_Tracks/") + id + "/L_Name");
        ASSERT_NE(name, nullptr) << id;
        EXPECT_EQ(name->text(), g.app->localisation().translate("TRACK_NAME_" + std::string(id)));
        // Guards the comparison above, which would also pass if a missing entry came back as its
        // own key.
        EXPECT_NE(name->text(), "TRACK_NAME_" + std::string(id)) << "a name in the table";
    }
    EXPECT_EQ(price("1"), "");  // unlocked from the start
    EXPECT_EQ(price("2"), std::to_string(game::LockedTrackInfo::kCost));
    EXPECT_EQ(price("3"), std::to_string(game::LockedTrackInfo::kCost));

    ASSERT_TRUE(g.press_track("2"));
    auto* hearts = g.app->find_as<engine::Label>("UI/LockedTrackInfo/L_Hearts");
    ASSERT_NE(hearts, nullptr);
    EXPECT_EQ(hearts->text(), "Your hearts: 5");
    // Changed directly in the settings while the dialog is open; the dialog has to notice it on
    // the next frame.
    g.app->settings().hearts = 6;  // earned meanwhile (the shop's chest)
    g.tree.step();
    EXPECT_EQ(hearts->text(), "Your hearts: 6");
    ASSERT_TRUE(g.press("LockedTrackInfo/B_Unlock"));
    // The price goes as soon as the padlock opens, long before the animation is over. Track 3
    // keeps its price.
    g.seconds(0.6);  // the padlock opens: the price goes
    EXPECT_EQ(price("2"), "");
    EXPECT_EQ(price("3"), std::to_string(game::LockedTrackInfo::kCost));
}

TEST(SetupTracks, LockedTrackOpensTheDialogAndBackClosesIt) {
    TrackScreen g(3);
    g.open_screen();
    ASSERT_TRUE(g.press_track("3"));
    EXPECT_TRUE(g.shown("LockedTrackInfo"));
    // The start button is hidden while the dialog is open and comes back when it closes.
    EXPECT_FALSE(g.shown("SelectTrack/Buttons/B_StartRace"));
    EXPECT_EQ(g.dialog()->track_to_unlock, "3");
    EXPECT_EQ(g.app->find_as<engine::TextureRect>("UI/LockedTrackInfo/TR_Track")->texture,
              "scenes/tracks/3/icon.png");
    // Pressing a locked track opens the dialog but leaves the current selection alone, both on the
    // screen and in the settings.
    EXPECT_EQ(g.outlined(), std::vector<std::string>{"1"});
    EXPECT_EQ(g.app->settings().sel_track_id, "1");

    ASSERT_TRUE(g.press("B_Back"));
    EXPECT_FALSE(g.shown("LockedTrackInfo"));
    EXPECT_TRUE(g.shown("SelectTrack"));
    EXPECT_TRUE(g.shown("SelectTrack/Buttons/B_StartRace"));
    EXPECT_EQ(g.outlined(), std::vector<std::string>{"1"});
    EXPECT_EQ(g.saved("sel_track_id"), Variant("1"));

    // The selected track again changes nothing.
    ASSERT_TRUE(g.press_track("1"));
    // The step lets a change that waits for the next frame show up as well.
    g.tree.step();
    EXPECT_EQ(g.outlined(), std::vector<std::string>{"1"});
    EXPECT_FALSE(g.shown("LockedTrackInfo"));
}

TEST(SetupTracks, FiveHeartsUnlockTheTrackWithThePadlockAnimation) {
    // Exactly the price, so the purchase leaves zero. The music volume is there to show that
    // saving doesn't drop keys it has nothing to do with.
    TrackScreen g(3, {{"hearts", 5}, {"music_volume", 20.0}});
    g.open_screen();
    ASSERT_TRUE(g.press_track("2"));
    ASSERT_TRUE(g.press("LockedTrackInfo/B_Unlock"));

    // Spent and saved at the press, before the animation.
    EXPECT_EQ(g.app->settings().hearts, 0);
    EXPECT_EQ(g.saved("hearts"), Variant(0));
    EXPECT_EQ(g.saved("unlocked_tracks"), Variant::array({"1", "2"}));
    EXPECT_EQ(g.saved("music_volume"), Variant(20.0));  // other keys stay
    EXPECT_FALSE(g.shown("LockedTrackInfo"));
    EXPECT_FALSE(g.shown("SelectTrack/Buttons/B_StartRace"));
    // The old outline is checked one frame after the press. From here to the end of the animation
    // no track is outlined.
    g.tree.step();
    EXPECT_TRUE(g.outlined().empty());
    EXPECT_TRUE(g.dialog()->unlocking);

    // With the step above this makes 1 + 27 = 28 frames, about 0.47 s: just before the padlock
    // opens. The 9 frames after it reach 37, about 0.62 s, just after.
    g.seconds(0.45);
    EXPECT_EQ(g.padlock("2")->texture, "textures/locked.png");
    g.seconds(0.15);  // 0.6 s: open, fading
    EXPECT_EQ(g.padlock("2")->texture, "textures/unlocked.png");

    // Track presses wait for the animation: neither a selection nor a dialog.
    ASSERT_TRUE(g.press_track("1"));
    ASSERT_TRUE(g.press_track("3"));
    g.tree.step();
    EXPECT_TRUE(g.outlined().empty());
    EXPECT_FALSE(g.shown("LockedTrackInfo"));

    // 37 frames, the step above and 84 more make 122, about 2.03 s. The tolerance leaves room for
    // being slightly past the middle.
    g.seconds(1.4);  // 2.0 s: half way through the fade
    EXPECT_NEAR(g.padlock("2")->modulate().a, 0.5, 0.05);
    g.seconds(1.4);  // 3.4 s
    ASSERT_NE(g.padlock("2"), nullptr);
    EXPECT_TRUE(g.dialog()->unlocking);
    // The new selection is saved only when the animation ends, unlike the hearts and the unlocked
    // track, which were saved at the press.
    EXPECT_EQ(g.saved("sel_track_id"), Variant("1"));

    // From 206 frames, about 3.43 s, to 218, about 3.63 s: the end of the animation has to fall
    // between the two.
    g.seconds(0.2);  // 3.6 s: done
    EXPECT_FALSE(g.dialog()->unlocking);
    EXPECT_EQ(g.padlock("2"), nullptr);
    EXPECT_EQ(g.locked(), std::vector<std::string>{"3"});
    EXPECT_EQ(g.outlined(), std::vector<std::string>{"2"});
    EXPECT_EQ(g.app->settings().sel_track_id, "2");
    EXPECT_EQ(g.saved("sel_track_id"), Variant("2"));
    EXPECT_TRUE(g.shown("SelectTrack/Buttons/B_StartRace"));

    // The next start shows the track unlocked and selected.
    g.tree.reload_current_scene();
    g.tree.step();
    // The reload replaced the scene, so app must be set to the new one before any helper is used
    // again, as they all go through it.
    g.app = dynamic_cast<game::App*>(g.tree.current_scene());
    ASSERT_NE(g.app, nullptr);
    EXPECT_EQ(g.locked(), std::vector<std::string>{"3"});
    EXPECT_EQ(g.outlined(), std::vector<std::string>{"2"});
}

TEST(SetupTracks, LeavingDuringTheAnimationStillCompletesIt) {
    TrackScreen g(2, {{"hearts", 6}});
    g.open_screen();
    ASSERT_TRUE(g.press_track("2"));
    ASSERT_TRUE(g.press("LockedTrackInfo/B_Unlock"));
    // One second is after the padlock has opened and well before the end, so the screen is left in
    // the middle of the fade.
    g.seconds(1);
    ASSERT_TRUE(g.press("B_Back"));
    EXPECT_FALSE(g.shown("SelectTrack"));
    // Four seconds in all, past the end of the animation. It has to run on with the screen hidden
    // and still make and save the selection.
    g.seconds(3);
    EXPECT_TRUE(g.locked().empty());
    EXPECT_EQ(g.outlined(), std::vector<std::string>{"2"});
    EXPECT_EQ(g.saved("sel_track_id"), Variant("2"));
    // Six hearts less the price of five: the cost is taken once, and leaving neither repeats nor
    // returns it.
    EXPECT_EQ(g.app->settings().hearts, 1);
}

TEST(SetupTracks, TooFewHeartsOpenTheShopCounterAndBackReturnsToTheDialog) {
    // One heart below the price, so the unlock is refused and nothing may be spent or saved.
    TrackScreen g(2, {{"hearts", 4}});
    g.open_screen();
    ASSERT_TRUE(g.press_track("2"));
    ASSERT_TRUE(g.press("LockedTrackInfo/B_Unlock"));

    EXPECT_EQ(g.app->settings().hearts, 4);
    EXPECT_EQ(g.app->settings().unlocked_tracks, std::vector<std::string>{"1"});
    EXPECT_EQ(g.saved("hearts"), Variant(4));
    // The key is missing from the file altogether: the refused unlock must not even write the list
    // that is in memory.
    EXPECT_FALSE(g.saved("unlocked_tracks"));
    // Open and shown are different things: the dialog keeps its place in the layer while the shop
    // covers it, and that is how the back step finds it again.
    EXPECT_TRUE(g.layer()->is_open(*g.dialog()));  // waiting under the shop
    EXPECT_FALSE(g.shown("SelectTrack"));
    EXPECT_FALSE(g.shown("LockedTrackInfo"));
    EXPECT_TRUE(g.shown("Shop"));
    for (const char* view : {"Shop/Categories", "Shop/StatesCountries", "Shop/States"})
        EXPECT_FALSE(g.shown(view)) << view;
    EXPECT_EQ(g.app->find_as<engine::Label>("UI/Shop/Top/Hearts/L_Amount")->text(), "4");
    g.tree.step();
    EXPECT_TRUE(g.shown("Shop/Top/L_MoreHearts"));
    EXPECT_TRUE(g.shown("B_Back"));

    ASSERT_TRUE(g.press("B_Back"));  // the counter opens the category list
    EXPECT_TRUE(g.shown("Shop"));
    EXPECT_TRUE(g.shown("Shop/Categories"));
    ASSERT_TRUE(g.press("B_Back"));  // and the dialog comes back
    EXPECT_FALSE(g.shown("Shop"));
    EXPECT_TRUE(g.shown("SelectTrack"));
    EXPECT_TRUE(g.shown("LockedTrackInfo"));
    EXPECT_FALSE(g.shown("SelectTrack/Buttons/B_StartRace"));
    // Both the track screen and the dialog are shown again, so the order matters: the dialog has
    // to be on top for the next back step to close it.
    EXPECT_EQ(g.layer()->top(), g.dialog());
    EXPECT_EQ(g.outlined(), std::vector<std::string>{"1"});
    EXPECT_EQ(g.locked(), std::vector<std::string>{"2"});
}

TEST(SetupTracks, StartButtonRacesTheChosenMarblesOnTheSelectedTrack) {
    TrackScreen g(2, {{"unlocked_tracks", Variant::array({"1", "2"})}, {"sel_track_id", "2"}});
    auto* participants = dynamic_cast<game::ParticipantSelection*>(g.ui("SelectCountry"));
    if (!participants) {
        auto stand_in = std::make_unique<StandInSelectCountry>();
        stand_in->set_visible(false);
        // The layer takes over ownership; the pointer it returns is what the test goes on using,
        // as stand_in is empty after the move.
        participants = g.app->ui()->add(std::move(stand_in));
    }
    const auto chosen = race_test::first_codes(*g.app, 5);
    participants->selected_isos = chosen;
    // The number of participants is kept apart from the list of codes and has to match its length.
    g.app->race_flow().set_participants(static_cast<int>(chosen.size()));
    g.open_screen();

    ASSERT_TRUE(g.press("SelectTrack/Buttons/B_StartRace"));
    g.tree.step();
    EXPECT_TRUE(g.app->race().race_started);
    EXPECT_FALSE(g.shown("SelectTrack"));
    EXPECT_FALSE(g.shown("B_Back"));
    EXPECT_TRUE(g.shown("B_Pause"));
    const engine::Node* track = g.app->find("MapTemplate/Track");
    ASSERT_NE(track, nullptr);
    // The path shows which track was loaded: it keeps the id 2 although that folder is a link to
    // track 1.
    EXPECT_EQ(track->scene_path(), "scenes/tracks/2/track.scene");
    std::vector<std::string> racing;
    for (const auto& m : g.app->marbles()->children()) {
        const std::string& p = m->scene_path();
        // Takes the part between the last slash and ".scene"; the 7 is the slash and those six
        // characters. For "a/bc.scene" the slash is at 1, so 10 - 1 - 7 = 2 characters from
        // position 2 give "bc".
        racing.push_back(p.substr(p.rfind('/') + 1, p.size() - p.rfind('/') - 7));
    }
    // Compares the order too: the marbles must stand in the scene in the order in which they were
    // chosen.
    EXPECT_EQ(racing, chosen);
}

}  // namespace
