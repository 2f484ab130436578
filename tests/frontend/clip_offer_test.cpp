// "Save clip" on the between-laps screen, pressed by pointer in a real
// window: the clip is made by the game's own executable replaying the seeded
// race while the window goes on drawing frames, with a bar and a cancel
// button, and lands in the videos folder; a cancel leaves nothing behind.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "engine/ui/Label.h"
#include "frontend/sdl/PointerScript.h"
#include "frontend/sdl/ProcessClipMaker.h"
#include "frontend/sdl/WindowedGame.h"
#include "game/App.h"
#include "game/GameSettings.h"
#include "game/RaceFlow.h"
#include "game/RaceState.h"
#include "game/ui/ClipOffer.h"
#include "window_fixture.h"

namespace {

namespace fs = std::filesystem;
using frontend::PointerScript;
using State = game::ClipMaker::State;

constexpr const char* kOffer = "UI/LapEnded/ClipOffer";

struct ClipOfferByPointer : ::testing::Test {
    fs::path dir;
    frontend::WindowedGameOptions options;
    std::shared_ptr<frontend::ProcessClipMaker> maker;

    void SetUp() override {
        dir = fs::path(::testing::TempDir()) /
              (std::string("quandrel_clip_offer_") +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        options = window_test::quiet_window(dir / "user");
        game::GameOptions race;
        race.track = "1";
        race.participants = {"FRA", "DEU", "ITA", "ESP"};
        race.follow = "FRA";
        race.elim_per_lap = 2;
        race.seed = 3;
        options.race = race;
        // The between-laps screen stays long enough for a clip of lap 1
        // (36000 frames; the test's frames take at least 5 ms each).
        options.lap_pause = 600;
        maker = std::make_shared<frontend::ProcessClipMaker>(QUANDREL_EXECUTABLE, dir / "Videos");
        options.clip_maker = maker;
    }

    game::ClipOffer* offer(frontend::WindowedGame& game) const {
        return game.app() ? game.app()->find_as<game::ClipOffer>(kOffer) : nullptr;
    }
};

TEST_F(ClipOfferByPointer, SaveClipWritesTheLapWhileTheWindowRunsOn) {
    frontend::WindowedGame game(options);
    if (!game.open()) GTEST_SKIP() << "no window can be opened here";
    PointerScript press;
    press.wait_shown(std::string(kOffer) + "/B_SaveClip", 20000);
    press.click(std::string(kOffer) + "/B_SaveClip").wait(2);
    press.expect_shown(std::string(kOffer) + "/B_CancelClip");
    press.expect_shown(std::string(kOffer) + "/P_ClipBar");
    press.expect_hidden(std::string(kOffer) + "/B_SaveClip");
    ASSERT_TRUE(press.run(game, 30000, 1.0 / 15)) << press.failure();
    EXPECT_EQ(game.app()->race().current_lap, 1) << "the screen after lap 1";

    // The window keeps drawing while the clip is made.
    int frames_while_working = 0;
    double widest = 0;
    for (int i = 0; i < 24000 && maker->status().state == State::Working; ++i) {
        ASSERT_TRUE(game.frame(1.0 / 60));
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ++frames_while_working;
        widest = std::max<double>(widest, offer(game)->p_clip_fill()->size().x);
    }
    const auto status = maker->status();
    ASSERT_EQ(status.state, State::Saved) << status.error;
    EXPECT_GT(frames_while_working, 10);
    EXPECT_GT(widest, 0.0f) << "the bar filled as the replay went on";
    ASSERT_TRUE(game.frame(1.0 / 60));
    EXPECT_TRUE(offer(game)->l_clip_status()->is_visible_in_tree());
    EXPECT_NE(offer(game)->l_clip_status()->text().find(fs::path(status.file).filename().string()),
              std::string::npos);

    // The clip of lap 1, in the videos folder, named for the seed and the lap.
    EXPECT_EQ(fs::path(status.file), dir / "Videos" / "quandrel-3-lap1.webm");
    ASSERT_TRUE(fs::exists(status.file));
    std::string probe;
    if (FILE* pipe = popen(("ffprobe -v error -count_frames -select_streams v:0 -show_entries "
                            "stream=width,nb_read_frames -of csv=p=0 '" +
                            status.file + "'")
                               .c_str(),
                           "r")) {
        char buf[256];
        while (std::fgets(buf, sizeof buf, pipe)) probe += buf;
        pclose(pipe);
    }
    int width = 0, frames = 0;
    ASSERT_EQ(std::sscanf(probe.c_str(), "%d,%d", &width, &frames), 2) << probe;
    EXPECT_EQ(width, 1280);
    EXPECT_GT(frames, 30 * 5) << "more than the tunnel: the lap";
}

TEST_F(ClipOfferByPointer, CancelStopsTheClipAndKeepsNothing) {
    frontend::WindowedGame game(options);
    if (!game.open()) GTEST_SKIP() << "no window can be opened here";
    PointerScript press;
    press.wait_shown(std::string(kOffer) + "/B_SaveClip", 20000);
    press.click(std::string(kOffer) + "/B_SaveClip").wait(2);
    press.click(std::string(kOffer) + "/B_CancelClip");
    press.wait_shown(std::string(kOffer) + "/B_SaveClip", 2000);
    press.expect_hidden(std::string(kOffer) + "/B_CancelClip");
    ASSERT_TRUE(press.run(game, 30000, 1.0 / 15)) << press.failure();
    const auto status = maker->status();
    EXPECT_EQ(status.state, State::Cancelled);
    EXPECT_FALSE(fs::exists(status.file)) << status.file;
    EXPECT_FALSE(offer(game)->l_clip_status()->is_visible_in_tree());
}

// A clip replays the race as the game played it: a race launched from the
// game's own start (the boot screen, the menu, the drum turning meanwhile)
// comes out of the race command, given the clip's request, with the same
// final ranking.
TEST(ClipRequest, ReplaysTheRaceTheGamePlayed) {
    const fs::path dir = fs::path(::testing::TempDir()) / "quandrel_clip_request";
    frontend::WindowedGameOptions options = window_test::quiet_window(dir / "user");
    options.seed = 17;
    options.locale = "en";
    frontend::WindowedGame game(options);
    if (!game.open()) GTEST_SKIP() << "no window can be opened here";
    PointerScript menu;
    menu.wait_shown("UI/MainMenu", 3000).wait(97);
    ASSERT_TRUE(menu.run(game)) << menu.failure();

    // What the track selection's start button does, with the choices made.
    game::App* app = game.app();
    ASSERT_NE(app, nullptr);
    const std::vector<std::string> codes = {"FRA", "DEU", "ITA", "ESP", "PRT",
                                            "NLD", "BEL", "POL", "AUT", "CHE"};
    app->settings().elim_per_lap = 3;
    app->settings().sel_track_id = "4";
    app->settings().sel_country_iso = "ITA";
    app->race_flow().set_participants(static_cast<int>(codes.size()));
    ASSERT_TRUE(app->race_flow().launch(codes));

    // The laps, pressing "Next lap" each time, up to the final ranking.
    const auto* next_lap = app->find_as<engine::Control>("UI/LapEnded/LapOptions/B_NextLap");
    ASSERT_NE(next_lap, nullptr);
    for (int frame = 0; frame < 60 * 1200 && app->race().final_results.empty(); ++frame) {
        ASSERT_TRUE(game.frame(1.0 / 15));
        if (!next_lap->is_visible_in_tree()) continue;
        PointerScript next;
        next.click("UI/LapEnded/LapOptions/B_NextLap").wait(2);
        ASSERT_TRUE(next.run(game)) << next.failure();
    }
    const std::vector<std::string> played = app->race().final_results;
    ASSERT_EQ(played.size(), codes.size());
    const auto request = app->race_flow().clip_request();
    ASSERT_TRUE(request);
    EXPECT_GT(request->drum_steps, 97u) << "the drum turned while the menu showed";

    // The race command with the clip's words, the clip itself left out.
    std::vector<std::string> words = frontend::ProcessClipMaker::arguments(*request, "x.webm");
    words.resize(words.size() - 4);  // --record x.webm --laps N
    std::string command = QUANDREL_EXECUTABLE;
    for (const auto& w : words) command += " '" + w + "'";
    std::string out;
    if (FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r")) {
        char buf[512];
        while (std::fgets(buf, sizeof buf, pipe)) out += buf;
        pclose(pipe);
    }
    std::vector<std::string> replayed;
    for (std::size_t at = 0; at < out.size();) {
        const std::size_t end = out.find('\n', at);
        const std::string line = out.substr(at, end - at);
        int place = 0;
        char code[16] = {};
        if (std::sscanf(line.c_str(), "%d %15s", &place, code) == 2 &&
            place == static_cast<int>(replayed.size()) + 1)
            replayed.push_back(code);
        at = end == std::string::npos ? out.size() : end + 1;
    }
    EXPECT_EQ(replayed, played) << out;
}

}  // namespace
