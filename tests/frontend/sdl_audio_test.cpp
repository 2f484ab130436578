// The SDL_mixer device on SDL's "dummy" audio driver: the music bus, effect
// channels, bus volumes, a finished stream seen on the game's thread, and the
// silent backend when no device opens.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <numbers>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/SceneTree.h"
#include "engine/resources/Resources.h"
#include "engine/resources_fixture.h"
#include "engine/services/NullAudioBackend.h"
#include "engine/services/Services.h"
#include "game/AudioPlayer.h"
#include "platform/sdl/FrameLoop.h"
#include "platform/sdl/SdlAudioBackend.h"

namespace {

using platform::SdlAudioBackend;

// A mono 16-bit WAV file of `seconds` of a quiet tone.
std::string wav(double seconds) {
    constexpr std::uint32_t rate = 22050;
    // The cast drops a fraction of a sample. For 2.0 seconds this gives 44100 samples, so 88200
    // bytes of data.
    const auto samples = static_cast<std::uint32_t>(seconds * rate);
    std::string out;
    // Both writers put the lowest byte first, the order WAV asks for, by shifting instead of
    // copying memory, so the host's own byte order does not matter.
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    auto u16 = [&](std::uint16_t v) {
        out.push_back(static_cast<char>(v & 0xFF));
        out.push_back(static_cast<char>(v >> 8));
    };
    out += "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36, plus two bytes a sample. The 2.0 second file states 88236.
    u32(36 + samples * 2);
    out += "WAVEfmt ";
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out += "data";
    u32(samples * 2);
    // The sine is cut to a signed sample first and then reinterpreted as unsigned, which keeps the
    // two's complement bits of the negative half. Converting a negative double straight to an
    // unsigned type would be undefined.
    for (std::uint32_t i = 0; i < samples; ++i)
        u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(
            1000 * std::sin(2 * std::numbers::pi * 440 * static_cast<double>(i) / rate))));
    return out;
}

// SDL's dummy audio driver and packaged sounds in a scratch folder, read
// through a store of their own.
struct DummyDevice {
    // Declared before the store, so the folder outlives it: members are destroyed in reverse
    // order.
    testing_support::TempDir content;
    engine::Resources resources;

    explicit DummyDevice(const char* driver = "dummy") {
        // SDL reads this variable when its audio starts, so a DummyDevice has to exist before the
        // backend is opened.
        setenv("SDL_AUDIODRIVER", driver, 1);
        content.write("audio/music/short.wav", wav(0.1));
        content.write("audio/sfx/long.wav", wav(2.0));
        resources.set_roots({content.path()});
    }
    // Tests declare the device first, so the backend is closed before the variable and the files
    // go.
    ~DummyDevice() { unsetenv("SDL_AUDIODRIVER"); }
};

// The expected volumes follow 128 * 10^(db / 20): half the amplitude, about -6.02 dB, gives 64 and
// a quarter gives 32. Gains above 0 dB stop at the maximum, and NaN counts as silence.
TEST(SdlAudio, MixerVolumeFromDecibels) {
    struct Case {
        double db;
        int volume;
    } cases[] = {{-std::numeric_limits<double>::infinity(), 0},
                 {std::numeric_limits<double>::quiet_NaN(), 0},
                 {20 * std::log10(0.5), 64},
                 {20 * std::log10(0.25), 32},
                 {0, MIX_MAX_VOLUME},
                 {6, MIX_MAX_VOLUME}};
    for (const auto& c : cases) EXPECT_EQ(SdlAudioBackend::mixer_volume(c.db), c.volume) << c.db;
}

TEST(SdlAudio, AFinishedSongIsReportedOnTheGameThreadInTheFrameLoop) {
    DummyDevice device;
    auto opened = SdlAudioBackend::open(device.resources);
    ASSERT_NE(opened, nullptr) << SDL_GetError();
    // Ownership moves to the services below; this plain pointer stays usable for as long as they
    // hold the backend.
    SdlAudioBackend* audio = opened.get();
    engine::Services services;
    services.set_audio(std::move(opened));

    engine::SceneTree tree(services);
    auto root = std::make_unique<engine::Node>("Root");
    // The root owns the player; the returned pointer stays good because the tree then takes the
    // whole scene.
    auto* player = root->add(std::make_unique<game::AudioPlayer>());
    player->set_bus(engine::AudioBus::Music);
    player->set_stream("audio/music/short.wav");
    tree.set_current_scene(std::move(root));
    int ends = 0;
    std::thread::id ended_on;
    player->finished.connect([&] {
        ++ends;
        ended_on = std::this_thread::get_id();
    });
    player->play();
    ASSERT_TRUE(player->is_playing());

    // The device finishes the stream on its own thread; the player's state
    // only changes when the frame loop takes the report in.
    const Uint64 give_up = SDL_GetTicks64() + 5000;
    while (Mix_PlayingMusic() && SDL_GetTicks64() < give_up) SDL_Delay(5);
    ASSERT_FALSE(Mix_PlayingMusic()) << "the dummy device never finished 0.1 s";
    // Leaves the device thread time to get past the end of the song, so the next checks look at an
    // end that has happened but has not been taken in.
    SDL_Delay(20);
    // The mixer has stopped, yet the backend still counts the channel as playing until a frame
    // runs.
    EXPECT_TRUE(audio->is_playing(player->channel()));
    EXPECT_EQ(ends, 0);

    platform::FrameLoop loop(tree);
    loop.frame(1.0 / 60);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(ended_on, std::this_thread::get_id());
    EXPECT_FALSE(player->is_playing());
    // A second frame finds no new end, so the count has to stay at 1.
    loop.frame(1.0 / 60);
    EXPECT_EQ(ends, 1) << "one end, one report";
}

TEST(SdlAudio, EffectsTakeChannelsOfTheirOwnAndBusesFollowDecibels) {
    DummyDevice device;
    auto audio = SdlAudioBackend::open(device.resources);
    ASSERT_NE(audio, nullptr) << SDL_GetError();
    EXPECT_EQ(SdlAudioBackend::open(device.resources), nullptr) << "SDL_mixer is open already";

    // More players than the first channels: the mixer grows.
    const int players = audio->mixer_channels() + 4;
    // Each sound lasts 2 seconds, so the first ones are still playing when the loop after this one
    // checks them.
    for (int ch = 0; ch < players; ++ch)
        EXPECT_TRUE(audio->play(ch, "audio/sfx/long.wav", engine::AudioBus::Effects)) << ch;
    for (int ch = 0; ch < players; ++ch) EXPECT_TRUE(audio->is_playing(ch)) << ch;
    EXPECT_GE(audio->mixer_channels(), players);
    audio->stop(1);
    EXPECT_FALSE(audio->is_playing(1));
    EXPECT_TRUE(audio->is_playing(0) && audio->is_playing(2));
    // Restarting one player leaves the others playing.
    EXPECT_TRUE(audio->play(2, "audio/sfx/long.wav", engine::AudioBus::Effects));
    EXPECT_TRUE(audio->is_playing(0) && audio->is_playing(2));

    // Missing streams play nothing, on either bus.
    EXPECT_FALSE(audio->play(50, "audio/sfx/missing.wav", engine::AudioBus::Effects));
    EXPECT_FALSE(audio->play(51, "audio/music/missing.ogg", engine::AudioBus::Music));
    EXPECT_FALSE(audio->is_playing(50) || audio->is_playing(51));

    struct Case {
        double v;
        int volume;
    } cases[] = {{0, 0}, {0.5, 64}, {1, MIX_MAX_VOLUME}};
    for (const auto& c : cases) {
        // Zero is sent as minus infinity directly, without taking log10(0). An amplitude of 0.5
        // becomes about -6.02 dB and must come back as 64.
        const double db = c.v > 0 ? 20 * std::log10(c.v) : -std::numeric_limits<double>::infinity();
        audio->set_bus_volume_db(engine::AudioBus::Music, db);
        audio->set_bus_volume_db(engine::AudioBus::Effects, db);
        // A volume of -1 only asks SDL_mixer for the current value and changes nothing.
        EXPECT_EQ(Mix_VolumeMusic(-1), c.volume) << c.v;
        // Goes over the channels added by the growth above as well as the first ones.
        for (int mix = 0; mix < audio->mixer_channels(); ++mix)
            EXPECT_EQ(Mix_Volume(mix, -1), c.volume) << c.v << " on channel " << mix;
    }
}

TEST(SdlAudio, ThePackagedSongsAndEffectsPlay) {
    DummyDevice device;
    device.resources.set_roots({QUANDREL_ASSETS_DIR});
    auto audio = SdlAudioBackend::open(device.resources);
    ASSERT_NE(audio, nullptr) << SDL_GetError();
    // The number runs on across both buses, so each file gets a player of its own. It advances
    // only in the second check, after play and is_playing have used the same value.
    int ch = 0;
    for (const auto bus : {engine::AudioBus::Music, engine::AudioBus::Effects}) {
        const std::string dir = bus == engine::AudioBus::Music ? "audio/music" : "audio/sfx";
        const auto files = device.resources.list_dir(dir);
        ASSERT_FALSE(files.empty()) << dir;
        for (const auto& f : files) {
            EXPECT_TRUE(audio->play(ch, dir + "/" + f, bus)) << f << ": " << Mix_GetError();
            EXPECT_TRUE(audio->is_playing(ch++)) << f;
        }
    }
}

TEST(SdlAudio, NoDeviceLeavesTheSilentBackend) {
    // SDL knows no driver of this name, so opening fails whatever sound hardware the machine has.
    DummyDevice device("no-such-driver");
    EXPECT_EQ(SdlAudioBackend::open(device.resources), nullptr);
    engine::Services services;
    EXPECT_FALSE(SdlAudioBackend::install(services));
    EXPECT_NE(dynamic_cast<engine::NullAudioBackend*>(&services.audio()), nullptr);
}

}  // namespace
