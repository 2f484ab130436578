// A championship as a player runs it: the main menu's Championship, the
// setup, each race started from the standings and its between-laps buttons
// pressed, the standings shown after the race, a race continued after the
// game closed in the middle of it, and the finale.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/NodeHandle.h"
#include "engine/services/DeviceServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/App.h"
#include "game/ChampionshipFile.h"
#include "game/RaceFlow.h"
#include "game/RaceHistory.h"
#include "game/RaceState.h"
#include "game/ui/ChampionshipSetup.h"
#include "game/ui/ChampionshipStandings.h"
#include "game/ui/MarbleNames.h"
#include "game/ui/UiLayer.h"
#include "race_fixture.h"

namespace {

namespace fs = std::filesystem;
using game::ChampionshipFile;
using game::ChampionshipStandings;
using race_test::GameScene;

constexpr const char* kNextRace = "ChampionshipStandings/P_Side/B_NextRace";
// Oceania: a small field, so that a race takes a few seconds of race time.
constexpr int kOceania = 7;

ChampionshipFile::Saved saved_season(const GameScene& scene) {
    const auto reading = ChampionshipFile::read(ChampionshipFile::default_path(scene.resources()));
    EXPECT_EQ(reading.state, ChampionshipFile::Reading::State::Read) << reading.problem;
    return reading.saved.value_or(ChampionshipFile::Saved{});
}

ChampionshipStandings* standings(const GameScene& scene) {
    return dynamic_cast<ChampionshipStandings*>(scene.ui("ChampionshipStandings"));
}

std::string text_of(const GameScene& scene, const std::string& path) {
    if (auto* label = dynamic_cast<engine::Label*>(scene.ui(path))) return label->text();
    if (auto* button = dynamic_cast<engine::Button*>(scene.ui(path))) return button->text();
    return "<none>";
}

// Whether the button at `path` is on screen (its screen shown too).
bool offered(const GameScene& scene, const std::string& path) {
    const auto* c = dynamic_cast<const engine::Control*>(scene.ui(path));
    return c && c->is_visible_in_tree();
}

// Steps the scene as the player's frames would, pressing the between-laps
// buttons, until the lap `stop_after_lap` ended (0: the whole race, its
// finale and the way back to the menu). False on a stall.
bool play_race(GameScene& scene, int stop_after_lap = 0) {
    // A handle: the menu's new scene may take the old one's address.
    const engine::NodeHandle<game::App> race_scene = scene.app;
    // A race of this field ends in a few minutes of race time.
    for (int step = 0; step < 60 * 60 * 10; ++step) {
        scene.tree.step();
        if (auto* current = dynamic_cast<game::App*>(scene.tree.current_scene());
            !race_scene.get() || current != race_scene.get()) {
            // The menu's new game scene, started up.
            scene.app = current;
            scene.tree.run_steps(2);
            return current != nullptr;
        }
        if (offered(scene, "LapEnded/B_Menu2")) {
            scene.press("LapEnded/B_Menu2");
            continue;
        }
        if (offered(scene, "LapEnded/LapOptions/B_Menu")) {
            scene.press("LapEnded/LapOptions/B_Menu");
            continue;
        }
        if (offered(scene, "LapEnded/LapOptions/B_NextLap")) {
            if (stop_after_lap && scene.app->race().current_lap >= stop_after_lap) return true;
            scene.press("LapEnded/LapOptions/B_NextLap");
        }
    }
    ADD_FAILURE() << "no end: lap " << scene.app->race().current_lap << ", stage "
                  << static_cast<int>(scene.app->race_flow().stage()) << ", finished "
                  << scene.app->race().finished << " of " << scene.app->race().countries_left;
    return false;
}

// From the main menu through the setup: Oceania's marbles, three races,
// four out per lap, the lap-1 point.
void set_up_season(GameScene& scene) {
    scene.tree.run_steps(2);
    ASSERT_TRUE(scene.press("MainMenu/P_Buttons/B_Championship"));
    ASSERT_TRUE(scene.shown("ChampionshipSetup")) << "no season yet: the setup opens";
    auto* setup = dynamic_cast<game::ChampionshipSetup*>(scene.ui("ChampionshipSetup"));
    ASSERT_NE(setup, nullptr);
    setup->choose_field(kOceania);
    ASSERT_TRUE(scene.press("ChampionshipSetup/B_RacesLess"));
    ASSERT_TRUE(scene.press("ChampionshipSetup/B_RacesLess"));
    while (setup->setup().elim_per_lap > 4)
        ASSERT_TRUE(scene.press("ChampionshipSetup/B_ElimLess"));
    ASSERT_TRUE(scene.press("ChampionshipSetup/B_LapPoint"));
    ASSERT_EQ(setup->setup().tracks.size(), 3u);
    ASSERT_TRUE(scene.press("ChampionshipSetup/B_Start"));
    EXPECT_TRUE(scene.shown("ChampionshipStandings"));
}

TEST(ChampionshipGame, ASeasonRunsThroughTheStandingsAndEndsInItsFinale) {
    GameScene scene(11);
    set_up_season(scene);
    const auto season = saved_season(scene);
    ASSERT_EQ(season.season.race_count(), 3);
    const auto field = season.season.setup().field;
    ASSERT_GE(field.size(), 8u);
    EXPECT_EQ(season.season.setup().elim_per_lap, 4);
    EXPECT_TRUE(season.season.setup().fastest_lap_point);
    EXPECT_EQ(text_of(scene, kNextRace), "Start race 1");

    for (int race = 1; race <= 3; ++race) {
        SCOPED_TRACE(race);
        const std::string track = saved_season(scene).season.next_track();
        ASSERT_TRUE(scene.press(kNextRace));
        EXPECT_FALSE(scene.shown("ChampionshipStandings")) << "the race runs without a screen";
        EXPECT_EQ(scene.app->race().current_track_id, track);
        EXPECT_EQ(scene.app->race().num_countries, static_cast<int>(field.size()));
        EXPECT_TRUE(saved_season(scene).race_running);
        // The race's ranking, read before the way back to the menu builds a new scene.
        std::vector<std::string> ranking;
        game::RaceModel::Connections links;
        links.add(scene.app->race_model(), scene.app->race_model().race_ended,
                  [&] { ranking = scene.app->race().final_results; });
        ASSERT_TRUE(play_race(scene));
        ASSERT_EQ(ranking.size(), field.size());

        const auto after = saved_season(scene);
        ASSERT_EQ(after.season.races_run(), race);
        EXPECT_FALSE(after.race_running);
        EXPECT_EQ(after.season.results().back().ranking, ranking);
        EXPECT_EQ(after.season.results().back().track, track);
        EXPECT_FALSE(after.season.results().back().lap_one_first.empty());
        // The new scene shows the standings after the race by itself.
        ASSERT_TRUE(scene.shown("ChampionshipStandings"));
        EXPECT_EQ(saved_season(scene).standings_shown, race);
        EXPECT_EQ(standings(scene)->row_codes().front(), after.season.standings().front().code);
        EXPECT_EQ(standings(scene)->chart_codes().size(), 10u);
        if (race < 3) {
            EXPECT_EQ(text_of(scene, "ChampionshipStandings/L_Title"),
                      "Standings after race " + std::to_string(race) + " of 3");
            EXPECT_EQ(text_of(scene, kNextRace), "Start race " + std::to_string(race + 1));
        }
    }
    // The finale: the champion, the podium, the standings to copy.
    const auto final_season = saved_season(scene).season;
    const std::string champion = final_season.standings().front().code;
    EXPECT_TRUE(scene.shown("ChampionshipStandings/P_Podium"));
    EXPECT_FALSE(scene.shown("ChampionshipStandings/P_Side"));
    EXPECT_EQ(text_of(scene, "ChampionshipStandings/L_Title").rfind("Champion: ", 0), 0u);
    EXPECT_NE(text_of(scene, "ChampionshipStandings/P_Podium/L_First")
                  .find(std::to_string(final_season.standings().front().points)),
              std::string::npos);
    ASSERT_TRUE(scene.press("ChampionshipStandings/B_Copy"));
    const game::MarbleNames names(scene.app->catalogue(), scene.resources());
    const std::string copied = scene.services.device().clipboard_text();
    EXPECT_EQ(copied,
              final_season.standings_tsv([&](const std::string& code) { return names.of(code); }));
    EXPECT_NE(copied.find("\t" + champion + "\t" + names.of(champion) + "\t"), std::string::npos);

    // The history keeps the season with its races, and the statistics show the title.
    const auto history =
        game::RaceHistory::read(game::RaceHistory::default_path(scene.resources()));
    EXPECT_EQ(history.totals().races, 3);
    ASSERT_EQ(history.seasons().size(), 1u);
    const auto& entry = history.seasons().front();
    EXPECT_EQ(entry.tracks.size(), 3u);
    ASSERT_EQ(entry.race_podiums.size(), 3u);
    EXPECT_EQ(entry.race_podiums[2].front(), final_season.results()[2].ranking.front());
    ASSERT_EQ(entry.podium.size(), 3u);
    EXPECT_EQ(entry.podium.front(), champion);
    ASSERT_NE(history.season_marble(champion), nullptr);
    EXPECT_EQ(history.season_marble(champion)->titles, 1);
    scene.press("ChampionshipStandings/B_New");
    ASSERT_TRUE(scene.shown("ChampionshipSetup"));
    scene.app->find_as<game::UiLayer>("UI")->back();
    ASSERT_TRUE(scene.press("MainMenu/P_Buttons/B_Statistics"));
    EXPECT_EQ(text_of(scene, "Statistics/SC_Table/VB_Rows/P_" + champion + "/L_Titles"), "1 (1)");
    EXPECT_EQ(text_of(scene, "Statistics/SC_Table/VB_Rows/P_" + entry.podium[1] + "/L_Titles"),
              "0 (1)");
}

TEST(ChampionshipGame, ARaceLeftWhenTheGameClosedIsContinuedAndBooked) {
    GameScene scene(12);
    set_up_season(scene);
    ASSERT_TRUE(scene.press(kNextRace));
    // Lap 1 ends and lap 2 starts; the game then closes.
    ASSERT_TRUE(play_race(scene, 1));
    ASSERT_EQ(scene.app->race().current_lap, 1);
    // The button takes presses once the screen has come in.
    for (int i = 0; i < 600 && !scene.press("LapEnded/LapOptions/B_NextLap"); ++i)
        scene.tree.step();
    ASSERT_EQ(scene.app->race().current_lap, 2);
    scene.tree.run_steps(10);
    const auto mid_race = saved_season(scene);
    EXPECT_TRUE(mid_race.race_running);
    const std::string lap_one_first = mid_race.running_lap_one_first;
    EXPECT_FALSE(lap_one_first.empty()) << "lap 1's first finisher is kept for the continue";

    GameScene again(GameScene::Unstarted{});
    again.services.resources().set_user_dir(scene.data.path());
    again.start(13);
    again.tree.run_steps(2);
    EXPECT_FALSE(again.shown("ChampionshipStandings")) << "no unseen standings: the menu stays";
    ASSERT_TRUE(again.press("MainMenu/P_Buttons/B_Championship"));
    ASSERT_TRUE(again.shown("ChampionshipStandings"));
    EXPECT_EQ(text_of(again, kNextRace), "Continue race 1");
    ASSERT_TRUE(again.press(kNextRace));
    EXPECT_EQ(again.app->race().current_lap, 2) << "the saved race, at the start of its lap";
    ASSERT_TRUE(play_race(again));
    const auto booked = saved_season(again);
    ASSERT_EQ(booked.season.races_run(), 1);
    EXPECT_EQ(booked.season.results()[0].lap_one_first, lap_one_first);
    EXPECT_FALSE(booked.race_running);
    EXPECT_EQ(text_of(again, kNextRace), "Start race 2");
}

TEST(ChampionshipGame, EndingTheSeasonRemovesItAndTheMenuOffersTheSetupAgain) {
    GameScene scene(14);
    set_up_season(scene);
    ASSERT_TRUE(scene.press("ChampionshipStandings/B_End"));
    EXPECT_FALSE(fs::exists(ChampionshipFile::default_path(scene.resources())));
    EXPECT_FALSE(scene.shown("ChampionshipStandings"));
    ASSERT_TRUE(scene.press("MainMenu/P_Buttons/B_Championship"));
    EXPECT_TRUE(scene.shown("ChampionshipSetup"));
}

TEST(ChampionshipGame, ADamagedSeasonIsSetAsideAndThePlayerToldWhenTheMenuOpensIt) {
    GameScene scene(GameScene::Unstarted{});
    scene.data.write(ChampionshipFile::kFileName, "{\"version\": 1, \"setup\": ");
    scene.start(15);
    scene.tree.run_steps(2);
    ASSERT_TRUE(scene.press("MainMenu/P_Buttons/B_Championship"));
    EXPECT_TRUE(scene.shown("ChampionshipSetup"));
    EXPECT_TRUE(scene.shown("P_Note"));
    EXPECT_EQ(text_of(scene, "P_Note/L_Note"),
              "The saved championship could not be read and was kept aside");
    EXPECT_TRUE(fs::exists(scene.data.file(std::string(ChampionshipFile::kFileName) + ".bad")));
}

}  // namespace
