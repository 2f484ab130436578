// Writes of the data folder that fail, in the real game scene: each is logged
// with its reason, and the player sees a passing note once per file and
// session; a mistyped settings key is logged, keys of older versions are not;
// a race whose track cannot be built does not start.

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/settings/ConfigFile.h"
#include "engine/ui/Label.h"
#include "game/GameSettings.h"
#include "game/RaceFlow.h"
#include "game/RaceModel.h"
#include "game/RaceRunner.h"
#include "game/SaveProblems.h"
#include "game/ui/ParticipantSelection.h"
#include "game/ui/PassingNote.h"
#include "game/ui/UiLayer.h"
#include "race_fixture.h"

namespace {

namespace fs = std::filesystem;
using engine::ConfigFile;
using engine::Variant;
using File = game::SaveProblems::File;

// The console lines of a game's services, from before its start-up.
struct Console {
    std::vector<std::string> lines;
    explicit Console(engine::Services& services) {
        services.set_console_sink([this](const std::string& line) { lines.push_back(line); });
    }
    // The lines holding `part`.
    std::size_t count(const std::string& part) const {
        std::size_t n = 0;
        for (const auto& l : lines) n += l.find(part) != std::string::npos ? 1 : 0;
        return n;
    }
    std::string all() const {
        std::string out;
        for (const auto& l : lines) out += l + "\n";
        return out;
    }
};

// The game scene over a data folder that is gone once it has started, as a
// removed memory card leaves it: every write fails.
struct LostFolder : race_test::GameScene {
    Console console{services};
    std::string folder = data.path().string();

    LostFolder() : GameScene(Unstarted{}) {
        start(7);
        fs::remove_all(data.path());
    }
    game::PassingNote* note() const { return app->find_as<game::PassingNote>("UI/P_Note"); }
    // The note's text while it is shown, else "".
    std::string note_text() const {
        const auto* label = app->find_as<engine::Label>("UI/P_Note/L_Note");
        return note() && note()->visible() && label ? label->text() : "";
    }
    // Past the note's time.
    void let_the_note_go() {
        tree.run_steps(static_cast<int>(game::PassingNote::kShownSeconds * 60) + 2);
    }
    int failures(File file) { return game::SaveProblems::of(tree).failures(file); }
};

constexpr const char* kSettingsNote = "Your settings could not be saved";
const std::string kSettingsLog = "the settings could not be saved: cannot open the folder";

// Every way the player writes the settings file fails alike: the caller
// learns of it, the log says why each time, the player is told once.
TEST(AppSaving, AFailedSettingsWriteIsReportedToTheCallerAndToThePlayerOnce) {
    LostFolder g;
    ASSERT_FALSE(g.shown("P_Note")) << "start-up wrote the folder while it was there";
    EXPECT_EQ(g.console.count("could not be saved"), 0u) << g.console.all();

    struct Case {
        const char* what;
        std::function<void()> act;
    };
    const std::vector<Case> writers = {
        {"the mode settings' continue",
         [&g] {
             ASSERT_TRUE(g.press("MainMenu/P_Buttons/B_Play"));
             ASSERT_TRUE(g.press("ModeSettings/B_Continue"));
         }},
        {"the options' save",
         [&g] {
             ASSERT_TRUE(g.press("B_Back"));
             ASSERT_TRUE(g.press("B_Back"));
             ASSERT_TRUE(g.press("MainMenu/P_Buttons/B_Options"));
             ASSERT_TRUE(g.press("Options/B_Save"));
         }},
        {"a heart earned", [&g] { EXPECT_TRUE(g.app->add_hearts(1)) << "earned in memory"; }},
        {"a selection saved",
         [&g] { EXPECT_FALSE(g.app->save_settings({"sel_track_id"})) << "the caller is told"; }},
    };
    for (std::size_t i = 0; i < writers.size(); ++i) {
        SCOPED_TRACE(writers[i].what);
        writers[i].act();
        EXPECT_EQ(g.console.count(kSettingsLog + " '" + g.folder + "'"), i + 1) << g.console.all();
        EXPECT_EQ(g.failures(File::Settings), static_cast<int>(i) + 1);
        EXPECT_EQ(g.note_text(), i == 0 ? kSettingsNote : "") << "the player is told once";
        g.let_the_note_go();
        EXPECT_FALSE(g.shown("P_Note"));
    }
    EXPECT_EQ(g.app->settings().hearts, 2) << "what could not be saved holds for the session";

    // Back at the menu the scene starts again; its start-up writes (the
    // version, the track screen's selection) fail too, and are logged, but
    // the session told the player already.
    g.tree.reload_current_scene();
    g.tree.step();
    g.app = dynamic_cast<game::App*>(g.tree.current_scene());
    ASSERT_NE(g.app, nullptr);
    EXPECT_EQ(g.console.count(kSettingsLog), writers.size() + 2) << g.console.all();
    EXPECT_EQ(g.note_text(), "");

    // The folder back, writes go through without a word.
    fs::create_directories(g.folder);
    const std::size_t lines = g.console.lines.size();
    EXPECT_TRUE(g.app->save_settings({"sel_track_id"}));
    EXPECT_EQ(g.console.lines.size(), lines);
}

// The note stays four seconds of the player's time, however fast the race
// is watched.
TEST(AppSaving, TheNoteStaysFourSecondsOfThePlayersTime) {
    for (const int speed : {1, 8}) {
        SCOPED_TRACE(std::to_string(speed) + "x");
        LostFolder g;
        g.app->watch_clock().set_speed(speed);
        EXPECT_FALSE(g.app->autosave());
        const int steps = static_cast<int>(game::PassingNote::kShownSeconds * 60) * speed;
        g.tree.run_steps(steps - 2);
        EXPECT_EQ(g.note_text(), "This race could not be saved to continue later");
        g.tree.run_steps(4);
        EXPECT_EQ(g.note_text(), "");
    }
}

// The store itself says why a write failed, for the game to pass on.
TEST(AppSaving, TheStoreSaysWhyAWriteFailed) {
    testing_support::TempDir dir;
    struct Case {
        const char* what;
        std::string path;
        std::string reason;  // a part of it
    };
    const std::vector<Case> cases = {
        {"a folder that is not there", dir.file("gone/settings.cfg"),
         "cannot open the folder '" + dir.file("gone") + "': No such file or directory"},
        {"a file in the folder's place", dir.file("plain/settings.cfg"),
         "cannot open the folder '" + dir.file("plain") + "': Not a directory"},
        {"no path", "", "no file named"},
    };
    dir.write("plain", "");
    const game::GameSettings settings;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const engine::WriteResult r = ConfigFile::write_keys(c.path, settings.values({"hearts"}));
        EXPECT_FALSE(r.ok());
        EXPECT_NE(r.reason().find(c.reason), std::string::npos) << r.reason();
    }
    // A file the game has no path for is not written, and that is no failure.
    EXPECT_TRUE(settings.save("", {"hearts"}).ok());
}

// A short race whose folder goes after its launch: the next lap's autosave
// and the finale's booking fail, each logged and each told once; the race
// runs to its end all the same.
TEST(AppSaving, TheAutosaveAndTheHistoryFailuresAreReportedOnceEach) {
    race_test::Content content;
    Console console(content.services);
    game::GameOptions options;
    options.participants = race_test::catalogue_codes(3);
    options.elim_per_lap = 1;
    options.seed = 5;
    options.record_history = true;
    game::RaceRunner runner(options, content.services);
    ASSERT_TRUE(runner.launch()) << runner.error();
    ASSERT_TRUE(fs::exists(content.data.path() / "autosave.cfg")) << "lap 1 was saved";
    fs::remove_all(content.data.path());

    // The note as each later lap opens (the next lap's save is a second old).
    std::vector<std::string> notes_at_lap_start;
    const auto* label = runner.app()->find_as<engine::Label>("UI/P_Note/L_Note");
    const auto* note = runner.app()->find_as<game::PassingNote>("UI/P_Note");
    ASSERT_TRUE(label && note);
    runner.app()->race_model().lap_started.connect(
        [&](int) { notes_at_lap_start.push_back(note->visible() ? label->text() : ""); });
    const auto outcome = runner.run();
    ASSERT_TRUE(outcome.completed) << outcome.note;
    ASSERT_EQ(outcome.laps.size(), 2u);

    EXPECT_EQ(notes_at_lap_start,
              (std::vector<std::string>{"", "This race could not be saved to continue later"}));
    EXPECT_EQ(console.count("the race could not be saved to continue later: cannot open the "
                            "folder '" +
                            content.data.path().string() + "'"),
              1u)
        << console.all();
    EXPECT_TRUE(outcome.booking_failed);
    EXPECT_EQ(console.count("the race could not be booked in the race history: cannot open the "
                            "folder"),
              1u)
        << console.all();
    EXPECT_EQ(note->shown_key(), "SAVE_FAILED_HISTORY");
    EXPECT_EQ(label->text(), "This race could not be added to the statistics");
    const auto& problems = game::SaveProblems::of(*runner.app()->tree());
    EXPECT_EQ(problems.failures(File::Autosave), 1);
    EXPECT_EQ(problems.failures(File::History), 1);
    // The achievements the race earned are kept in the settings file: that
    // write failed as well, once.
    EXPECT_EQ(problems.failures(File::Settings), 1) << console.all();
}

// Keys of settings.cfg at start-up: one the game does not know is logged,
// naming it and the file, once a session, and does nothing; those the game
// writes or wrote in older versions pass in silence.
TEST(AppSaving, AMistypedSettingsKeyIsReportedAndOlderKeysAreNot) {
    struct Case {
        const char* key;
        Variant value;
        bool reported;
    };
    const std::vector<Case> cases = {
        {"musik_volume", 10.0, true},
        {"Hearts", 40, true},
        {"current_lap", 3, true},  // race progress lives in the autosave
        {"music_volume", 10.0, false},
        {"watch_speed", 4, false},  // kept by versions before the speed moved into the race
        {"version", 9, false},
        {"language", "en", false},
        {"hearts", 4, false},
        {"slow_motion", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        race_test::GameScene g(race_test::GameScene::Unstarted{});
        Console console(g.services);
        const std::string path = game::App::settings_path(g.resources());
        ASSERT_TRUE(ConfigFile::write_keys(path, {{c.key, c.value}}));
        g.start(7);
        const std::string line = path + ": \"" + c.key + "\" is not a setting";
        EXPECT_EQ(console.count(line), c.reported ? 1u : 0u) << console.all();
        EXPECT_EQ(console.lines.size(), c.reported ? 1u : 0u) << console.all();
        if (!c.reported) continue;
        EXPECT_EQ(g.app->settings().hearts, 1);
        EXPECT_DOUBLE_EQ(g.app->settings().music_volume, 50);
        ConfigFile file;
        ASSERT_TRUE(file.load(path));
        EXPECT_EQ(file.get_value(ConfigFile::kSettingsSection, c.key), c.value) << "kept";
        g.tree.reload_current_scene();
        g.tree.step();
        EXPECT_EQ(console.count(line), 1u) << "once a session";
    }
}

// A whole file as an older version left it, achievements and all: read
// without a word.
TEST(AppSaving, AnOlderVersionsFileIsNotReported) {
    race_test::GameScene g(race_test::GameScene::Unstarted{});
    Console console(g.services);
    g.data.write(
        "settings.cfg",
        "[Settings]\nversion=9\nlanguage=\"de\"\nhearts=3\nsel_track_id=\"1\"\n"
        "unlocked_tracks=[\"1\"]\nelim_per_lap=5\nrandom_tracks=1\n"
        "highlight_country=true\nmusic_volume=40.0\nsfx_volume=80.0\nwatch_speed=2\n"
        "ob_presets_idx=8\nselected_isos=[\"FRA\",\"DEU\"]\nsel_country_iso=\"FRA\"\n"
        "[Achievements]\na_shopping_unlocked=true\na_shopping_when=\"2026-12-30 09:15\"\n");
    g.start(7);
    EXPECT_TRUE(console.lines.empty()) << console.all();
    EXPECT_EQ(g.app->settings().hearts, 3);
    EXPECT_EQ(g.app->settings().elim_per_lap, 5);
    EXPECT_EQ(g.app->localisation().locale(), "de");
}

// A track that cannot be built: neither a new race nor a saved one starts,
// nothing of the setup changes, the player is told and the log says why.
TEST(AppSaving, NoRaceStartsWithoutItsTrack) {
    for (const bool saved : {false, true}) {
        SCOPED_TRACE(saved ? "continue the saved race" : "start a new race");
        race_test::GameScene g(race_test::GameScene::Unstarted{});
        Console console(g.services);
        g.extra.write("scenes/tracks/11/track.scene", "{ \"root\": ");
        ASSERT_TRUE(ConfigFile::write_keys(
            game::App::settings_path(g.resources()),
            {{"unlocked_tracks", Variant::array({"1", "11"})}, {"sel_track_id", "11"}}));
        const game::RaceState race = race_test::saved_race(2, 5, 4);
        if (saved) race_test::write_saved_race(g.resources(), race);
        g.start(7);
        ASSERT_EQ(g.app->settings().sel_track_id, "11");
        const std::size_t marbles = g.app->marbles()->child_count();
        const std::string autosave =
            race_test::Content::read_file(game::App::autosave_path(g.resources()));

        auto* layer = dynamic_cast<game::UiLayer*>(g.app->ui());
        ASSERT_NE(layer, nullptr);
        const char* screen = saved ? "PlayOptions" : "SelectTrack";
        if (saved) {
            ASSERT_TRUE(g.press("MainMenu/P_Buttons/B_Play"));
            ASSERT_TRUE(g.shown("PlayOptions"));
            EXPECT_FALSE(g.app->race_flow().continue_saved());
        } else {
            auto* participants = dynamic_cast<game::ParticipantSelection*>(g.ui("SelectCountry"));
            ASSERT_NE(participants, nullptr);
            participants->selected_isos = race_test::first_codes(*g.app, 5);
            g.app->race_flow().set_participants(5);
            layer->open(*layer->screen("SelectTrack"));
            ASSERT_TRUE(g.press("SelectTrack/Buttons/B_StartRace"));
        }
        g.tree.step();
        EXPECT_TRUE(g.shown(screen));
        EXPECT_FALSE(g.app->race().race_started);
        EXPECT_EQ(g.app->race_flow().stage(), game::RaceFlow::Stage::Setup);
        EXPECT_EQ(g.app->find("MapTemplate/Track"), nullptr);
        EXPECT_EQ(g.app->marbles()->child_count(), marbles);
        EXPECT_EQ(g.app->race().current_lap, 1) << "the saved race is not taken in";
        EXPECT_EQ(race_test::Content::read_file(game::App::autosave_path(g.resources())), autosave);
        EXPECT_EQ(console.count("track 11 cannot be built: "), 1u) << console.all();
        const auto* label = g.app->find_as<engine::Label>("UI/P_Note/L_Note");
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(g.shown("P_Note"));
        EXPECT_EQ(label->text(), "This track cannot be loaded");
    }
}

}  // namespace
