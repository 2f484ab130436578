// The shuffled endless playlist: every song once per cycle, the next song
// started by the end of the last, through pause and silence.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "audio_fixture.h"
#include "engine/settings/ConfigFile.h"
#include "game/AudioPlayer.h"
#include "race_fixture.h"

namespace {

// Kept in alphabetical order, because the tests sort a copy of what they check and compare it with
// this list element by element.
const std::vector<std::string> kPackagedSongs = {"audio/music/track1.ogg", "audio/music/track2.ogg",
                                                 "audio/music/track3.ogg",
                                                 "audio/music/track4.ogg"};

// As the start-up itself begins a song, the device is declared after the scene that owns the
// services and before the constructor body starts it; otherwise the first start would go
// unrecorded.
struct MusicScene {
    race_test::GameScene scene{race_test::GameScene::Unstarted{}};
    audio_test::RecordingAudio device{scene.services};

    explicit MusicScene(std::uint64_t seed = 7) { scene.start(seed); }
    game::App& app() { return *scene.app; }
    int music_channel() { return app().asp_music()->channel(); }
    // The device ends the current song; the game notices it in the next step.
    void end_song() {
        // Finishing only clears the device's playing state. The following step is what lets the
        // game see the silence and start the next song.
        device.audio->finish(music_channel());
        scene.tree.step();
    }
};

TEST(AudioMusic, EverySongOncePerShuffledCycleWithoutEnd) {
    MusicScene m;
    auto& app = m.app();
    ASSERT_NE(app.asp_music(), nullptr);
    // A copy is sorted, so the playlist keeps its shuffled order for the comparison further down.
    std::vector<std::string> sorted = app.music().songs();
    std::sort(sorted.begin(), sorted.end());
    ASSERT_EQ(sorted, kPackagedSongs);
    EXPECT_EQ(app.asp_music()->bus(), engine::AudioBus::Music);

    // Start-up plays the second entry; each end starts the next at once.
    for (int i = 0; i < 12; ++i) {
        EXPECT_TRUE(app.asp_music()->is_playing()) << "no gap before song " << i;
        m.end_song();
    }
    const auto played = m.device.audio->started_on(m.music_channel());
    // One start at start-up plus one for each of the 12 ends: three whole cycles of four and the
    // first song of a fourth.
    ASSERT_EQ(played.size(), 13u);
    // The first song played is entry 1, the fourth wraps round to entry 0 and the fifth is entry 1
    // again, so the same order is repeated from cycle to cycle.
    for (std::size_t i = 0; i < played.size(); ++i)
        EXPECT_EQ(played[i], app.music().songs()[(i + 1) % 4]) << "song " << i;
    // The windows begin at 0, 4 and 8; the thirteenth song has no full window and is left out.
    for (std::size_t cycle = 0; cycle + 4 <= played.size(); cycle += 4) {
        std::vector<std::string> window(played.begin() + cycle, played.begin() + cycle + 4);
        std::sort(window.begin(), window.end());
        EXPECT_EQ(window, kPackagedSongs) << "cycle from song " << cycle;
    }
    for (const auto& s : m.device.audio->starts)
        if (s.channel == m.music_channel()) {
            EXPECT_EQ(s.bus, "Music");
        }
}

TEST(AudioMusic, TheSeedFixesTheShuffle) {
    std::vector<std::vector<std::string>> orders;
    // Seed 1 comes twice to show that an order can be repeated; the other seeds show that it can
    // vary.
    for (std::uint64_t seed : {1, 1, 2, 3, 4}) {
        MusicScene m(seed);
        orders.push_back(m.app().music().songs());
    }
    EXPECT_EQ(orders[0], orders[1]);
    // Four songs have just 24 orders, so two seeds may well agree. One order that differs from the
    // first is enough.
    EXPECT_TRUE(std::any_of(orders.begin() + 2, orders.end(), [&](const auto& o) {
        return o != orders[0];
    })) << "four seeds all gave the same order";
}

TEST(AudioMusic, PlaysOnWhilePausedAndWhenSilenced) {
    race_test::Content content;
    engine::ConfigFile::write_keys(game::App::settings_path(content.resources()),
                                   {{"music_volume", 0.0}});
    audio_test::RecordingAudio device{content.services};
    content.services.set_fixed_seed(5);
    engine::SceneTree tree(content.services);
    tree.set_current_scene(game::App::instantiate_scene(content.resources()));
    auto* app = dynamic_cast<game::App*>(tree.current_scene());
    ASSERT_NE(app, nullptr);
    EXPECT_TRUE(std::isinf(device.audio->bus_volume_db.at("Music")));

    tree.set_paused(true);
    const int before = app->music().song_index();
    // The song ends while the tree is already paused, so the step below must advance the playlist
    // in spite of the pause and the silent bus.
    device.audio->finish(app->asp_music()->channel());
    tree.step();
    // The index wraps, so after song 3 comes song 0.
    EXPECT_EQ(app->music().song_index(), (before + 1) % 4);
    EXPECT_TRUE(app->asp_music()->is_playing());
}

}  // namespace
