// Effects on the three players, the options' preview, and the bus volumes
// taken from the stored percentages.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "audio_fixture.h"
#include "engine/core/SceneTree.h"
#include "engine/services/Services.h"
#include "engine/settings/ConfigFile.h"
#include "game/AudioPlayer.h"
#include "race_fixture.h"

namespace {

// Members are initialised in declaration order, and the tests depend on it: the unstarted scene
// supplies the services, the recording device is installed in them, and only then does the
// constructor body start the scene. With the device installed later, the start-up calls would miss
// the recorder.
struct EffectsScene {
    race_test::GameScene scene{race_test::GameScene::Unstarted{}};
    audio_test::RecordingAudio device{scene.services};

    EffectsScene() { scene.start(7); }

    game::App& app() { return *scene.app; }
    // What each of ASP_SFX, ASP_SFX2, ASP_SFX3 was given, in order.
    std::vector<std::vector<std::string>> per_player() {
        std::vector<std::vector<std::string>> out;
        // The lists come from the log of starts, so they keep streams that have since finished or
        // been cut off. They tell which player took an effect, not what is sounding now.
        for (auto* p : {app().asp_sfx(), app().asp_sfx2(), app().asp_sfx3()})
            out.push_back(device.audio->started_on(p->channel()));
        return out;
    }
};

TEST(AudioEffects, PlaySfxTakesTheFirstFreePlayerElseRestartsTheThird) {
    EffectsScene e;
    auto& app = e.app();
    ASSERT_TRUE(app.asp_sfx() && app.asp_sfx2() && app.asp_sfx3());
    const std::string pop = "audio/sfx/pop.wav", go = "audio/sfx/go.wav";
    using Streams = std::vector<std::vector<std::string>>;

    // No stream ends by itself on the recording device, so each call finds one more player busy:
    // pop goes to the first, go to the second, pop to the third.
    app.sound_effects().play("pop");
    app.sound_effects().play("go");
    app.sound_effects().play("pop");
    EXPECT_EQ(e.per_player(), (Streams{{pop}, {go}, {pop}}));
    // All three busy: the third is cut off, the first two play on.
    app.sound_effects().play("go");
    EXPECT_EQ(e.per_player(), (Streams{{pop}, {go}, {pop, go}}));
    EXPECT_TRUE(app.asp_sfx()->is_playing() && app.asp_sfx2()->is_playing());

    // A free second player is taken before the third, a free first before both.
    e.device.audio->finish(app.asp_sfx2()->channel());
    // Only the second player has been finished here, so pop has one free place and the second list
    // grows from {go} to {go, pop}.
    app.sound_effects().play("pop");
    EXPECT_EQ(e.per_player(), (Streams{{pop}, {go, pop}, {pop, go}}));
    e.device.audio->finish(app.asp_sfx()->channel());
    e.device.audio->finish(app.asp_sfx2()->channel());
    // The first and second are both free now, and the earlier one must win: go is appended to the
    // first list while the other two stay as they were.
    app.sound_effects().play("go");
    EXPECT_EQ(e.per_player(), (Streams{{pop, go}, {go, pop}, {pop, go}}));
    // The log covers every channel, the music started with the scene included, so the effects are
    // picked out by their folder before the bus is compared.
    for (const auto& s : e.device.audio->starts)
        if (s.stream.starts_with("audio/sfx/")) {
            EXPECT_EQ(s.bus, "SFX") << s.stream;
        }
}

TEST(AudioEffects, AnEffectWithoutAFilePlaysNothing) {
    EffectsScene e;
    // The scene has already started music by now, so the log is compared with its earlier size,
    // not with zero. This also catches a start on any other channel.
    const auto before = e.device.audio->starts.size();
    e.app().sound_effects().play("no_such_effect");
    // A name that climbs out of the effects folder towards a music track must start nothing
    // either.
    e.app().sound_effects().play("../music/track1");
    EXPECT_EQ(e.device.audio->starts.size(), before);
    EXPECT_FALSE(e.app().asp_sfx()->is_playing());
}

TEST(AudioEffects, ThePreviewAlwaysRestartsTheFirstPlayer) {
    EffectsScene e;
    auto& app = e.app();
    app.sound_effects().play("go");
    app.sound_effects().play_preview();
    // The second and third players are free throughout, so an ordinary play would have moved on to
    // the second. The preview instead cuts off go, and then its own earlier pop, on the first.
    app.sound_effects().play_preview();
    EXPECT_EQ(
        e.device.audio->started_on(app.asp_sfx()->channel()),
        (std::vector<std::string>{"audio/sfx/go.wav", "audio/sfx/pop.wav", "audio/sfx/pop.wav"}));
    EXPECT_TRUE(e.device.audio->started_on(app.asp_sfx2()->channel()).empty());
}

TEST(AudioEffects, BusVolumesAreTwentyLogTenOfTheLinearValue) {
    // The logarithm of zero has no finite value, so 0 % is expected as minus infinity. 50 % gives
    // 20 * log10(0.5), about -6.02 dB, and 100 % gives 0 dB.
    const double silent = -std::numeric_limits<double>::infinity();
    struct Case {
        double percent;
        double db;
    } cases[] = {{0, silent}, {50, 20 * std::log10(0.5)}, {100, 0}};
    for (const auto& c : cases) {
        race_test::Content content;
        // The percentages must be stored before the scene is instantiated, because the volumes are
        // set from them at start-up. Each case therefore builds its own content, device and tree.
        engine::ConfigFile::write_keys(game::App::settings_path(content.resources()),
                                       {{"music_volume", c.percent}, {"sfx_volume", c.percent}});
        audio_test::RecordingAudio device{content.services};
        content.services.set_fixed_seed(1);
        engine::SceneTree tree(content.services);
        tree.set_current_scene(game::App::instantiate_scene(content.resources()));
        for (const char* bus : {"Music", "SFX"}) {
            ASSERT_TRUE(device.audio->bus_volume_db.contains(bus)) << bus;
            const double db = device.audio->bus_volume_db.at(bus);
            // Subtracting two equal infinities gives NaN, which lies within no tolerance, so the
            // silent case is compared for equality.
            if (std::isinf(c.db))
                EXPECT_EQ(db, c.db) << bus << " at " << c.percent << " %";
            else
                EXPECT_NEAR(db, c.db, 1e-9) << bus << " at " << c.percent << " %";
        }
    }
}

}  // namespace

// A scene's "bus" names the mix a player plays on; a misspelt one is said
// aloud (it once meant the effects bus in silence).
TEST(AudioEffects, APlayersBusComesFromItsSceneNameAndAnUnknownNameIsReported) {
    struct Case {
        const char* name;
        engine::AudioBus bus;
        bool reported;
    };
    // The third case differs from a valid name only in letter case: it still ends up on the
    // effects bus, but must be reported.
    for (const Case& c : {Case{"Music", engine::AudioBus::Music, false},
                          Case{"SFX", engine::AudioBus::Effects, false},
                          Case{"Sfx", engine::AudioBus::Effects, true}}) {
        SCOPED_TRACE(c.name);
        engine::Services services;
        std::vector<std::string> lines;
        services.set_console_sink([&](const std::string& line) { lines.push_back(line); });
        engine::SceneTree tree(services);
        auto root = std::make_unique<engine::Node>("Root");
        auto* player = root->add(std::make_unique<game::AudioPlayer>());
        player->set_name("ASP_Test");
        player->apply_properties({{"bus", c.name}});
        tree.set_current_scene(std::move(root));
        EXPECT_EQ(player->bus(), c.bus);
        // Both directions count: a known name must leave the console empty, and an unknown one
        // must give exactly one line. The assertion also guards the reads of lines[0] below.
        ASSERT_EQ(lines.size(), c.reported ? 1u : 0u);
        if (c.reported) {
            // The report has to name both the player and the rejected value in quotes, so that the
            // faulty scene entry can be found.
            EXPECT_NE(lines[0].find("ASP_Test"), std::string::npos) << lines[0];
            EXPECT_NE(lines[0].find("\"Sfx\""), std::string::npos) << lines[0];
        }
    }
}
