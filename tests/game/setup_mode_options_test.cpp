// The first screens of the race setup and the options, in the real game
// scene: play options with and without a saved race, continuing and starting
// anew, the mode settings and their keys, the language choice at start and by
// the player, the volume labels, reset and save.

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "audio_fixture.h"
#include "engine/settings/ConfigFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/ItemList.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiInput.h"
#include "game/LapEnded.h"
#include "game/RaceFlow.h"
#include "game/ui/ParticipantSelection.h"
#include "race_fixture.h"

namespace {

using engine::ConfigFile;
using engine::Variant;

constexpr auto kSection = ConfigFile::kSettingsSection;
// The preview sound. pops() compares recorded streams with this path, so other sounds the game
// starts do not disturb the counts.
constexpr const char* kPop = "audio/sfx/pop.wav";

// The result of load() is not checked, so callers see a missing file and a missing key alike and
// must test the value they get back.
ConfigFile read(const std::string& path) {
    ConfigFile f;
    f.load(path);
    return f;
}

// The game scene with helpers to reach its screens. Files written before
// start() are what the scene finds at its start-up.
struct Game : race_test::Content {
    // Runs on the services of the Content base, which is built before this member and destroyed
    // after it.
    engine::SceneTree tree{services};
    // Borrowed from the tree and replaced by each start(). Node pointers taken before a second
    // start() belong to the old scene and must not be used afterwards.
    game::App* app = nullptr;

    // May be called again on the same object: the new scene replaces the old one but finds the
    // same files, which is how the tests check what the next start reads. A failed ASSERT here
    // leaves only this function, not the calling test.
    void start(std::uint64_t seed = 11) {
        services.set_fixed_seed(seed);
        tree.set_current_scene(game::App::instantiate_scene(resources()));
        app = dynamic_cast<game::App*>(tree.current_scene());
        ASSERT_NE(app, nullptr);
    }
    engine::Node* ui(const std::string& path) const { return app->find("UI/" + path); }
    template <class T>
    T* ui_as(const std::string& path) const {
        return app->find_as<T>("UI/" + path);
    }
    // A missing node counts as hidden, so checks for false do not show that the path is right.
    bool shown(const std::string& path) const {
        const engine::Node* n = ui(path);
        return n && n->visible();
    }
    // False when the node is missing or is no button, as well as when the button refuses the
    // press. Tests therefore assert on it before they look at the effects.
    bool press(const std::string& path) const {
        auto* b = ui_as<engine::BaseButton>(path);
        return b && b->press();
    }
    // A missing label gives a text with its path, so a failed comparison names the wrong path
    // instead of crashing.
    std::string label(const std::string& path) const {
        auto* l = ui_as<engine::Label>(path);
        return l ? l->text() : "<no label " + path + ">";
    }
    engine::Slider* slider(const std::string& path) const { return ui_as<engine::Slider>(path); }
};

constexpr const char* kEliminations = "ModeSettings/ScrollContainer/Settings/Eliminations/";
constexpr const char* kRandomTracks =
    "ModeSettings/ScrollContainer/Settings/RandomTracks/TB_RandomTracks";

std::size_t pops(const audio_test::RecordingAudioBackend& audio) {
    std::size_t n = 0;
    for (const auto& s : audio.starts) n += s.stream == kPop ? 1 : 0;
    return n;
}

// ---- Play options.

TEST(SetupPlayOptions, PlayWithoutASavedRaceOpensTheModeSettingsAndBackLeadsToTheMenu) {
    Game g;
    g.start();
    ASSERT_TRUE(g.press("MainMenu/P_Buttons/B_Play"));
    EXPECT_FALSE(g.shown("PlayOptions"));
    EXPECT_TRUE(g.shown("ModeSettings"));
    EXPECT_TRUE(g.shown("B_Back"));

    // The play options were skipped on the way in, so back must skip them as well and land on the
    // menu.
    ASSERT_TRUE(g.press("B_Back"));
    EXPECT_TRUE(g.shown("MainMenu"));
    EXPECT_FALSE(g.shown("ModeSettings"));
    EXPECT_FALSE(g.shown("PlayOptions"));
    EXPECT_FALSE(g.shown("B_Back"));
}

TEST(SetupPlayOptions, ASavedRaceShowsItsLapAndMarblesLeft) {
    Game g;
    g.start();
    // Written after start-up on purpose: the game looks for the autosave when play is pressed, not
    // when the scene is built.
    race_test::write_saved_race(g.resources(), race_test::saved_race(3, 197, 140));
    ASSERT_TRUE(g.press("MainMenu/P_Buttons/B_Play"));
    EXPECT_TRUE(g.shown("PlayOptions"));
    EXPECT_FALSE(g.shown("ModeSettings"));
    // Of saved_race(3, 197, 140) the label takes the lap, 3, and the marbles left, 140. The 197
    // does not appear.
    EXPECT_EQ(g.label("PlayOptions/L_LastRaceInfo"), "Lap 3\nMarbles: 140");
}

// A damaged or inconsistent autosave is not offered: play goes on as without
// one, and the file is kept aside as autosave.cfg.bad.
TEST(SetupPlayOptions, AnAutosaveThatCannotRunIsKeptAsideAndNotOffered) {
    using Keys = std::vector<std::pair<std::string, Variant>>;
    // Takes the codes from a content object of its own, because the case table needs them before a
    // game exists. They are copies, so they outlast that object.
    const auto codes = [] {
        race_test::Content content;
        return race_test::catalogue_codes(12);
    }();
    // The table indexes up to codes[11], so fewer than twelve would read past the end.
    ASSERT_EQ(codes.size(), 12u);
    // A case uses either `text` or `over`. When `over` is empty the text is written as it stands,
    // so the "empty" case, with neither, produces a file of zero bytes.
    struct Case {
        const char* name;
        std::string text;  // the whole file, when not the race below with `over` set
        Keys over;
    };
    // The keyed cases start from lap 3 of a race of 12 with 3 left and break one key. The random
    // bytes carry an explicit length because a plain C string would end at the zero byte. In the
    // running lap case 7 + 1 + 1 = 9 eliminated and 3 left still make 12, so the totals agree and
    // only the filled list of lap 3 is wrong.
    const Case cases[] = {
        {"random bytes", std::string("\x93\x01[Se\xfftings\n\x00=\x02", 13), {}},
        {"empty", "", {}},
        {"truncated", "[Settings]\ncurrent_lap=3\ncurrent_lap_order=[\"", {}},
        {"a lap of another type", {}, {{"current_lap", "3"}}},
        {"a negative lap", {}, {{"current_lap", -5}}},
        {"negative marbles", {}, {{"countries_left", -1}}},
        {"a huge count", {}, {{"num_countries", 4294967295ull}}},
        {"more spots than marbles", {}, {{"spots_left", 40}}},
        {"an order shorter than the marbles left",
         {},
         {{"current_lap_order",
           Variant(std::vector<std::string>(codes.begin(), codes.begin() + 2))}}},
        {"one list too few in results", {}, {{"results", Variant::parse(R"([["X"],[]])")}}},
        {"unknown marble codes",
         {},
         {{"current_lap_order", Variant::array({codes[0], "ZZZ", "QQQ"})}}},
        {"a marble twice",
         {},
         {{"current_lap_order", Variant::array({codes[0], codes[0], codes[1]})}}},
        {"the running lap with eliminations",
         {},
         {{"results", Variant::array({Variant::array({codes[3], codes[4], codes[5], codes[6],
                                                      codes[7], codes[8], codes[9]}),
                                      Variant::array({codes[10]}), Variant::array({codes[11]})})}}},
        {"the bag of another type", {}, {{"track_ids", "1"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh game for each case, so that no autosave or .bad file from the previous one is
        // left to be found.
        Game g;
        g.start();
        std::string text = c.text;
        if (!c.over.empty()) {
            // Writes the race with the broken key, then reads the file back, because the exact
            // bytes are needed for the comparison with the .bad copy.
            race_test::write_saved_race(g.resources(), race_test::saved_race(3, 12, 3), c.over);
            text = race_test::Content::read_file(game::App::autosave_path(g.resources()));
        } else {
            // Binary mode and an explicit size keep line ends and zero bytes unchanged, so the
            // copy can be compared byte for byte.
            std::FILE* f = std::fopen(game::App::autosave_path(g.resources()).c_str(), "wb");
            ASSERT_NE(f, nullptr);
            std::fwrite(text.data(), 1, text.size(), f);
            std::fclose(f);
        }
        ASSERT_TRUE(g.press("MainMenu/P_Buttons/B_Play"));
        EXPECT_FALSE(g.shown("PlayOptions"));
        EXPECT_TRUE(g.shown("ModeSettings"));
        // The file has to leave its place, otherwise the next press of play would meet it again.
        // Its content must survive unchanged under the new name.
        EXPECT_FALSE(std::filesystem::exists(game::App::autosave_path(g.resources())));
        EXPECT_EQ(race_test::Content::read_file(game::App::autosave_path(g.resources()) + ".bad"),
                  text);
        // Continuing by hand finds nothing to continue either.
        EXPECT_FALSE(g.app->race_flow().continue_saved());
        EXPECT_FALSE(g.app->race().race_started);
    }
}

TEST(SetupPlayOptions, TheInfoFollowsTheLanguage) {
    Game g;
    // The language must be in the file before start(), which reads it and sets the locale that the
    // info text is built with.
    ConfigFile::write_keys(game::App::settings_path(g.resources()), {{"language", "de"}});
    race_test::write_saved_race(g.resources(), race_test::saved_race(3, 197, 140));
    g.start();
    ASSERT_TRUE(g.press("MainMenu/P_Buttons/B_Play"));
    EXPECT_EQ(g.label("PlayOptions/L_LastRaceInfo"), "Runde 3\nMurmeln: 140");
}

TEST(SetupPlayOptions, NewRaceDeletesTheSavedRaceAndOpensTheModeSettings) {
    Game g;
    g.start();
    race_test::write_saved_race(g.resources(), race_test::saved_race(3, 197, 140));
    ASSERT_TRUE(g.press("MainMenu/P_Buttons/B_Play"));
    ASSERT_TRUE(g.press("PlayOptions/B_NewRace"));
    EXPECT_FALSE(g.shown("PlayOptions"));
    EXPECT_TRUE(g.shown("ModeSettings"));
    EXPECT_TRUE(g.shown("B_Back"));
    // Choosing a new race removes the file at once, before any setting is made. The race itself
    // has not started yet.
    EXPECT_FALSE(std::filesystem::exists(game::App::autosave_path(g.resources())));
    EXPECT_FALSE(g.app->race().race_started);

    // Back and play again: nothing saved any more, so straight to the mode settings.
    ASSERT_TRUE(g.press("B_Back"));
    ASSERT_TRUE(g.press("MainMenu/P_Buttons/B_Play"));
    EXPECT_FALSE(g.shown("PlayOptions"));
    EXPECT_TRUE(g.shown("ModeSettings"));
}

// A second track for the continue tests (the game packages only track 1 here).
void write_fixture_track(const race_test::Content& content) {
    // The folder mirrors the resource path, so the track with the identifier "2" resolves to
    // scenes/tracks/2/ in the extra content.
    const auto dir = content.extra.path() / "scenes/tracks/2";
    std::filesystem::create_directories(dir);
    std::FILE* f = std::fopen((dir / "track.scene").c_str(), "wb");
    // Ends only this helper. The calling test would go on and fail later, when it looks for the
    // track.
    ASSERT_NE(f, nullptr);
    const std::string scene = R"({ "root": { "type": "Node2D", "name": "FixtureTrack" } })";
    std::fwrite(scene.data(), 1, scene.size(), f);
    std::fclose(f);
}

TEST(SetupPlayOptions, ContinueResumesTheSavedLapOnTheRightTrack) {
    // Both cases save the same race and differ only in the setting: with random tracks on, the
    // saved current track "2" is attached, otherwise the selected track "1".
    struct Case {
        bool random_tracks;
        const char* attached;  // the track folder of UI's new Track
    };
    // sel_track_id is "1", the saved current track "2".
    for (const Case& c : {Case{true, "scenes/tracks/2/"}, Case{false, "scenes/tracks/1/"}}) {
        SCOPED_TRACE(c.random_tracks ? "random tracks" : "selected track");
        Game g;
        write_fixture_track(g);
        const std::vector<std::string> order = race_test::catalogue_codes(3);
        ConfigFile::write_keys(game::App::settings_path(g.resources()),
                               {{"sel_track_id", "1"},
                                {"random_tracks", c.random_tracks ? 1 : 0},
                                {"sel_country_iso", order[1]}});
        // The overrides give the saved race a track bag and a current track that differs from the
        // selected one, so the attached folder tells which of the two was used.
        race_test::write_saved_race(
            g.resources(), race_test::saved_race(3, 12, 3),
            {{"track_ids", Variant::array({"2", "1"})}, {"current_track_id", "2"}});
        g.start();
        // Counted before continuing. More than three marbles in the mixer make the later zero
        // meaningful and show that the three qualifiers are not simply what was there already.
        const std::size_t mixer_marbles = g.app->marbles()->child_count();
        ASSERT_GT(mixer_marbles, 3u);

        ASSERT_TRUE(g.press("MainMenu/P_Buttons/B_Play"));
        ASSERT_TRUE(g.press("PlayOptions/B_ContinueRace"));
        EXPECT_TRUE(g.app->race().race_started);
        EXPECT_FALSE(g.shown("PlayOptions"));
        EXPECT_FALSE(g.shown("B_Back"));
        EXPECT_FALSE(g.shown("TB_Chest"));
        EXPECT_TRUE(g.shown("B_Pause"));
        EXPECT_EQ(g.app->race().current_lap, 3);
        EXPECT_EQ(g.app->race().countries_left, 3);

        engine::Node* track = g.app->find("MapTemplate/Track");
        ASSERT_NE(track, nullptr);
        // Compares the start of the scene path, since the folder alone identifies the track.
        EXPECT_TRUE(track->scene_path().starts_with(c.attached)) << track->scene_path();

        // The mixer empties; the saved qualifiers come back one by one.
        g.tree.run_steps(60);
        // Neither change is complete right after the press, so the scene gets 60 steps to clear
        // the mixer and bring the qualifiers back.
        EXPECT_EQ(g.app->marbles()->child_count(), 0u);
        // Must hold before the loop, which reads child(i) for each of the three. The loop also
        // requires the saved order, not just the same set of marbles.
        ASSERT_EQ(g.app->p_marbles_tp()->child_count(), 3u);
        for (std::size_t i = 0; i < order.size(); ++i)
            EXPECT_EQ(g.app->p_marbles_tp()->child(i)->scene_path(),
                      "scenes/countries/" + order[i] + ".scene");
        // The autosave stays until the next lap rewrites it.
        EXPECT_TRUE(std::filesystem::exists(game::App::autosave_path(g.resources())));
    }
}

// ---- Mode settings.

// Stands in for the marble selection screen where the layer has none.
struct CountingSelection : engine::Control, game::ParticipantSelection {
    int checks = 0;
    // Carries the name the game looks for and starts hidden, so that becoming visible can be put
    // down to the continue button.
    CountingSelection() : engine::Control("SelectCountry") { set_visible(false); }
    // Counts the calls, because the mode settings must have the selection screen check its minimum
    // exactly once on continue.
    void check_min_countries() override { ++checks; }
    void update_option_button_texts() override {}
};

TEST(SetupModeSettings, EliminationsAndRandomTracksAreStoredOnContinueAndComeBack) {
    Game g;
    // A key that the mode settings do not own. It must still be 4 after they write their own two.
    ConfigFile::write_keys(game::App::settings_path(g.resources()), {{"hearts", 4}});
    g.start();
    EXPECT_EQ(g.label(std::string(kEliminations) + "L_Eliminations"), "Eliminations per lap: 20");
    EXPECT_EQ(g.app->settings().elim_per_lap, 20);

    auto* selection = dynamic_cast<game::ParticipantSelection*>(g.ui("SelectCountry"));
    CountingSelection* counting = nullptr;
    if (!selection) selection = counting = g.app->ui()->add(std::make_unique<CountingSelection>());

    ASSERT_TRUE(g.press("MainMenu/P_Buttons/B_Play"));
    // The player taps the slider where 50 lies.
    auto* hs = g.slider(std::string(kEliminations) + "HS_Eliminations");
    ASSERT_NE(hs, nullptr);
    // The rectangle of the slider is only meaningful after a layout pass, and the tap position is
    // computed from it.
    engine::Control::update_layout_tree(*g.app->ui());
    const auto r = hs->global_rect();
    engine::UiInput input(g.app->ui());
    // The slider runs from 1 to 100, so the value 50 lies (50 - 1) / (100 - 1) = 49/99 of the way
    // along its width.
    input.tap({r.position.x + r.size.x * 49.0f / 99.0f, r.position.y + r.size.y / 2});
    EXPECT_EQ(hs->value(), 50);
    EXPECT_EQ(g.label(std::string(kEliminations) + "L_Eliminations"), "Eliminations per lap: 50");
    EXPECT_EQ(g.app->settings().elim_per_lap, 50);

    ASSERT_TRUE(g.press(kRandomTracks));
    EXPECT_TRUE(g.app->settings().random_tracks);
    // Nothing is stored before continue.
    EXPECT_FALSE(
        read(game::App::settings_path(g.resources())).has_section_key(kSection, "elim_per_lap"));

    ASSERT_TRUE(g.press("ModeSettings/B_Continue"));
    EXPECT_FALSE(g.shown("ModeSettings"));
    EXPECT_TRUE(g.shown("SelectCountry"));
    if (counting) {
        EXPECT_EQ(counting->checks, 1);
    }
    const auto file = read(game::App::settings_path(g.resources()));
    const auto elim = file.get_value(kSection, "elim_per_lap");
    const auto random = file.get_value(kSection, "random_tracks");
    ASSERT_TRUE(elim && random);
    EXPECT_TRUE(elim->is_number_integer());
    EXPECT_EQ(*elim, Variant(50));
    // The flag is kept as the integer 1 or 0, not as a boolean, so the type is checked apart from
    // the value.
    EXPECT_TRUE(random->is_number_integer()) << random->dump();
    EXPECT_EQ(*random, Variant(1));
    EXPECT_EQ(file.get_value(kSection, "hearts"), Variant(4));

    // The next start puts both back on the screen.
    g.start(12);
    // Read from the scene that the second start() built. `hs`, `input` and `selection` still refer
    // to the first one and are not touched from here on.
    EXPECT_TRUE(g.app->settings().random_tracks);
    EXPECT_EQ(g.app->settings().elim_per_lap, 50);
    EXPECT_TRUE(g.ui_as<engine::BaseButton>(kRandomTracks)->is_pressed());
    EXPECT_EQ(g.slider(std::string(kEliminations) + "HS_Eliminations")->value(), 50);
    EXPECT_EQ(g.label(std::string(kEliminations) + "L_Eliminations"), "Eliminations per lap: 50");

    // Switched off again, it is stored as 0.
    ASSERT_TRUE(g.press("MainMenu/P_Buttons/B_Play"));
    ASSERT_TRUE(g.press(kRandomTracks));
    EXPECT_FALSE(g.app->settings().random_tracks);
    ASSERT_TRUE(g.press("ModeSettings/B_Continue"));
    EXPECT_EQ(read(game::App::settings_path(g.resources())).get_value(kSection, "random_tracks"),
              Variant(0));
}

TEST(SetupModeSettings, TheSliderGivesWholeNumbersFromOne) {
    Game g;
    g.start();
    auto* hs = g.slider(std::string(kEliminations) + "HS_Eliminations");
    ASSERT_NE(hs, nullptr);
    // 0 is raised to the minimum 1, 7.4 is rounded to 7 and 250 is cut to the maximum 100. The
    // setting and the label must both show the corrected number, not the one passed in.
    for (const auto& [set, expected] :
         std::vector<std::pair<double, int>>{{0, 1}, {7.4, 7}, {250, 100}}) {
        SCOPED_TRACE(set);
        hs->set_value(set);
        EXPECT_EQ(g.app->settings().elim_per_lap, expected);
        EXPECT_EQ(g.label(std::string(kEliminations) + "L_Eliminations"),
                  "Eliminations per lap: " + std::to_string(expected));
    }
}

// ---- Language.

TEST(SetupOptionsLanguage, ChosenAtStartFromTheDeviceLocaleOrTheStoredSetting) {
    struct Case {
        const char* device;
        const char* stored;    // "" for none
        const char* locale;    // the current locale after start-up
        const char* written;   // "language" in settings.cfg afterwards ("" for none)
        const char* selected;  // locale of the selected list item
        const char* button;    // OB_Language's text
    };
    // A stored language beats the device: "de_AT" with "fr" stored gives "fr". Without one, the
    // region is dropped, so "en_GB" becomes "en" and "de_AT" becomes "de". English found this way
    // is not written to the file, other locales are. A locale that no item carries stays current,
    // but the list falls back to English.
    const Case cases[] = {
        {"en", "", "en", "", "en", "English"},
        {"en_GB", "", "en", "", "en", "English"},
        {"de_AT", "", "de", "de", "de", "Deutsch"},
        {"xx", "", "xx", "xx", "en", "English"},  // unlisted: kept and stored anyway
        {"de_AT", "fr", "fr", "fr", "fr", "Français"},
        {"de", "xx", "xx", "xx", "en", "English"},  // a stored locale no item carries
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.device) + " / " + c.stored);
        Game g;
        // Must come before start(), since the language is chosen while the scene starts.
        g.services.set_device_locale(c.device);
        if (*c.stored)
            ConfigFile::write_keys(game::App::settings_path(g.resources()),
                                   {{"language", c.stored}});
        g.start();
        EXPECT_EQ(g.app->localisation().locale(), c.locale);
        const auto language =
            read(game::App::settings_path(g.resources())).get_value(kSection, "language");
        // An empty `written` means that the key must be absent, which is not the same as a key
        // with an empty value.
        if (*c.written) {
            EXPECT_EQ(language, std::optional<Variant>(Variant(c.written)));
        } else {
            EXPECT_FALSE(language.has_value());
        }
        auto* list = g.ui_as<engine::ItemList>("Options/IL_Language");
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->item_count(), 15);
        // Fatal, because the index is passed to item_metadata() next and a negative one means that
        // nothing is selected.
        ASSERT_GE(list->selected(), 0);
        EXPECT_EQ(list->item_metadata(list->selected()), c.selected);
        EXPECT_FALSE(list->visible());
        EXPECT_EQ(g.ui_as<engine::Button>("Options/OB_Language")->text(), c.button);
        // The labels set at start-up speak the chosen language.
        EXPECT_EQ(g.label("Options/L_MusicVolume"),
                  g.app->localisation().translate("OPTIONS_MV") + ": 50%");
        EXPECT_EQ(g.label(std::string(kEliminations) + "L_Eliminations"),
                  g.app->localisation().translate("SETTINGS_EPL") + ": 20");
    }
}

TEST(SetupOptionsLanguage, PickingALanguageReTextsTheGameAndPlaysOnePreview) {
    Game g;
    // Registered before start(), so that the game plays through the recorder from its first sound
    // on.
    audio_test::RecordingAudio rec{g.services};
    g.start();
    // A copy, not a reference, because the catalogue changes its names when the language does and
    // the old ones are compared at the end.
    const std::vector<std::string> english_names = g.app->catalogue().country_names();
    ASSERT_TRUE(g.press("MainMenu/P_Buttons/B_Options"));
    ASSERT_TRUE(g.press("Options/OB_Language"));
    auto* list = g.ui_as<engine::ItemList>("Options/IL_Language");
    ASSERT_TRUE(list->visible());
    EXPECT_TRUE(g.shown("Options/P_LanguageList"));
    EXPECT_FALSE(g.shown("Options/OB_Language"));

    // Finds the item by its locale, so the test does not depend on the order of the list.
    int german = -1;
    for (int i = 0; i < list->item_count(); ++i)
        if (list->item_metadata(i) == "de") german = i;
    ASSERT_GE(german, 0);
    // Taken just before the tap, so that sounds from opening the screen and the list do not count
    // towards the one preview.
    const std::size_t pops_before = pops(*rec.audio);
    // The list has only just been opened, so its item rectangles need a layout pass before one can
    // be tapped.
    engine::Control::update_layout_tree(*g.app->ui());
    engine::UiInput input(g.app->ui());
    input.tap(list->item_rect(german).center());

    EXPECT_EQ(g.app->localisation().locale(), "de");
    EXPECT_FALSE(list->visible());
    EXPECT_FALSE(g.shown("Options/P_LanguageList"));
    EXPECT_TRUE(g.shown("Options/OB_Language"));
    EXPECT_EQ(g.ui_as<engine::Button>("Options/OB_Language")->text(), "Deutsch");
    EXPECT_EQ(pops(*rec.audio) - pops_before, 1u);
    EXPECT_EQ(g.label("Options/L_MusicVolume"), "Musiklautstärke: 50%");
    EXPECT_EQ(g.label("Options/L_SFXVolume"), "Effektlautstärke: 100%");
    EXPECT_EQ(g.label(std::string(kEliminations) + "L_Eliminations"),
              "Ausscheidungen pro Runde: 20");
    ASSERT_EQ(g.app->catalogue().country_names().size(), 256u);
    EXPECT_EQ(g.app->catalogue().country_names()[0], g.app->localisation().translate("COUNTRY_1"));
    EXPECT_NE(g.app->catalogue().country_names(), english_names);
    // Layout texts follow, the options' own and the other screens'.
    EXPECT_EQ(g.ui_as<engine::Button>("Options/B_Save")->text(), "Speichern");
    EXPECT_EQ(g.ui_as<engine::Button>("MainMenu/P_Buttons/B_Play")->text(), "Spielen");
    // Nothing is stored until save.
    EXPECT_FALSE(
        read(game::App::settings_path(g.resources())).has_section_key(kSection, "language"));
    EXPECT_TRUE(g.shown("Options"));
}

// ---- Volumes, highlight, reset and save.

TEST(SetupOptionsVolume, LabelsAndBusesFollowTheStoredVolumes) {
    struct Case {
        double stored;  // percent, in settings.cfg
        const char* number;
    };
    // Whole percentages appear without decimals and 12.5 keeps its fraction, so both forms of the
    // label are covered.
    for (const Case& c : {Case{0, "0"}, Case{50, "50"}, Case{12.5, "12.5"}, Case{100, "100"}}) {
        SCOPED_TRACE(c.stored);
        Game g;
        audio_test::RecordingAudio rec{g.services};
        ConfigFile::write_keys(game::App::settings_path(g.resources()),
                               {{"music_volume", c.stored}, {"sfx_volume", c.stored}});
        g.start();
        EXPECT_EQ(g.label("Options/L_MusicVolume"), std::string("Music volume: ") + c.number + "%");
        EXPECT_EQ(g.label("Options/L_SFXVolume"), std::string("Effects volume: ") + c.number + "%");
        EXPECT_DOUBLE_EQ(g.app->settings().music_volume, c.stored);
        // Settings hold percent, while the bus level is 20 * log10 of the fraction. A stored 50
        // gives 0.5 and about -6.02 dB, and 100 gives 0 dB.
        const double v = c.stored / 100.0;
        for (const char* bus : {"Music", "SFX"}) {
            const double db = rec.audio->bus_volume_db.at(bus);
            // Silence is minus infinity, which cannot be compared within a tolerance, so it is
            // tested by kind and sign.
            if (v == 0) {
                EXPECT_TRUE(std::isinf(db) && db < 0) << bus << " " << db;
            } else {
                EXPECT_NEAR(db, 20 * std::log10(v), 1e-9) << bus;
            }
        }
        EXPECT_EQ(pops(*rec.audio), 0u);  // the options are hidden at start-up
    }
}

TEST(SetupOptionsVolume, SlidersOnTheOpenScreenSetTheVolumesAndTheEffectsOnePreviews) {
    Game g;
    audio_test::RecordingAudio rec{g.services};
    g.start();
    ASSERT_TRUE(g.press("MainMenu/P_Buttons/B_Options"));
    // The slider works from 0 to 1 and the setting in percent. In floating point 0.29 * 100 falls
    // just short of 29, hence the tolerance below and the check that the label still says 29%.
    g.slider("Options/HS_MusicVolume")->set_value(0.29);
    EXPECT_EQ(g.label("Options/L_MusicVolume"), "Music volume: 29%");
    EXPECT_NEAR(g.app->settings().music_volume, 29, 1e-9);
    EXPECT_NEAR(rec.audio->bus_volume_db.at("Music"), 20 * std::log10(0.29), 1e-9);
    // Only the effects slider plays a preview; moving the music slider must stay silent.
    EXPECT_EQ(pops(*rec.audio), 0u);

    g.slider("Options/HS_SFXVolume")->set_value(0);
    EXPECT_EQ(g.label("Options/L_SFXVolume"), "Effects volume: 0%");
    EXPECT_TRUE(std::isinf(rec.audio->bus_volume_db.at("SFX")));
    // The preview is started even at volume 0, where the bus is silent, so it is the start that
    // counts and not what can be heard.
    EXPECT_EQ(pops(*rec.audio), 1u);
    EXPECT_EQ(rec.audio->starts.back().stream, kPop);
}

TEST(SetupOptions, ResetRunsOnlyTheHandlersOfSlidersThatMove) {
    Game g;
    audio_test::RecordingAudio rec{g.services};
    g.start();
    ASSERT_TRUE(g.press("MainMenu/P_Buttons/B_Options"));
    // At the defaults: nothing moves, nothing plays.
    ASSERT_TRUE(g.press("Options/B_Reset"));
    // The sliders already stand at their defaults, so setting them again is no change and their
    // handlers, the preview included, do not run.
    EXPECT_EQ(pops(*rec.audio), 0u);
    EXPECT_EQ(g.label("Options/L_MusicVolume"), "Music volume: 50%");

    // The highlight is on by default, so one press turns it off and gives the reset something to
    // restore.
    ASSERT_TRUE(g.press("Options/TB_Highlight"));
    EXPECT_FALSE(g.app->settings().highlight_country);
    g.slider("Options/HS_MusicVolume")->set_value(0.2);
    ASSERT_TRUE(g.press("Options/B_Reset"));
    EXPECT_TRUE(g.app->settings().highlight_country);
    EXPECT_TRUE(g.ui_as<engine::BaseButton>("Options/TB_Highlight")->is_pressed());
    EXPECT_EQ(g.label("Options/L_MusicVolume"), "Music volume: 50%");
    EXPECT_DOUBLE_EQ(g.app->settings().music_volume, 50);
    EXPECT_EQ(pops(*rec.audio), 0u);  // the effects slider did not move

    g.slider("Options/HS_SFXVolume")->set_value(0.4);
    // The move to 0.4 has played a preview of its own. Counting from here leaves just the one
    // caused by the reset moving the slider back to 1.
    const std::size_t after_drag = pops(*rec.audio);
    ASSERT_TRUE(g.press("Options/B_Reset"));
    EXPECT_EQ(pops(*rec.audio), after_drag + 1);
    EXPECT_EQ(g.label("Options/L_SFXVolume"), "Effects volume: 100%");
    // Reset changes the running settings only. The file stays as it was until the player saves,
    // and the screen stays open for that.
    EXPECT_FALSE(
        read(game::App::settings_path(g.resources())).has_section_key(kSection, "music_volume"));
    EXPECT_TRUE(g.shown("Options"));
}

TEST(SetupOptions, SaveWritesTheFourKeysKeepsTheOthersAndCloses) {
    struct Case {
        const char* name;
        bool change;  // highlight off, music at 0.3 before saving
        bool highlight;
        double music;
    };
    for (const Case& c :
         {Case{"unchanged", false, true, 50.0}, Case{"changed", true, false, 30.0}}) {
        SCOPED_TRACE(c.name);
        Game g;
        // Two keys that belong to other screens. `hearts` is read again after saving to show that
        // the options add to the file and do not replace it.
        ConfigFile::write_keys(game::App::settings_path(g.resources()),
                               {{"hearts", 4}, {"sel_track_id", "1"}});
        g.start();
        ASSERT_TRUE(g.press("MainMenu/P_Buttons/B_Options"));
        if (c.change) {
            ASSERT_TRUE(g.press("Options/TB_Highlight"));
            g.slider("Options/HS_MusicVolume")->set_value(0.3);
        }
        ASSERT_TRUE(g.press("Options/B_Save"));
        EXPECT_FALSE(g.shown("Options"));
        EXPECT_TRUE(g.shown("MainMenu"));

        const auto file = read(game::App::settings_path(g.resources()));
        // Saving writes the language even when it is the English default, which start-up alone
        // leaves out of the file.
        EXPECT_EQ(file.get_value(kSection, "language"), Variant("en"));
        EXPECT_EQ(file.get_value(kSection, "highlight_country"), Variant(c.highlight));
        const auto music = file.get_value(kSection, "music_volume");
        const auto sfx = file.get_value(kSection, "sfx_volume");
        ASSERT_TRUE(music && sfx);
        // Volumes are stored as floating-point numbers even when they are whole, so an untouched
        // 50 must not come back as an integer.
        EXPECT_TRUE(music->is_number_float() && sfx->is_number_float());
        EXPECT_NEAR(music->get<double>(), c.music, 1e-9);
        EXPECT_DOUBLE_EQ(sfx->get<double>(), 100.0);
        EXPECT_EQ(file.get_value(kSection, "hearts"), Variant(4));
        EXPECT_EQ(file.get_value(kSection, "version"), Variant(9));

        // The next start shows what was saved.
        g.start(12);
        EXPECT_EQ(g.app->settings().highlight_country, c.highlight);
        EXPECT_EQ(g.ui_as<engine::BaseButton>("Options/TB_Highlight")->is_pressed(), c.highlight);
        // The file holds percent and the slider a fraction, so a saved 30 has to put the slider at
        // 0.3.
        EXPECT_NEAR(g.slider("Options/HS_MusicVolume")->value(), c.music / 100, 1e-9);
    }
}

}  // namespace
