#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/services/AudioBackend.h"

namespace engine {
class Resources;
class Services;
}  // namespace engine

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace platform {

// The sound device through SDL_mixer. The music bus is SDL_mixer's one
// music stream (Ogg Vorbis or WAV, played once); every effects player gets a
// mixer channel of its own. Streams are packaged paths, loaded on first use
// and kept until the device closes. Ends reported on the audio thread are
// taken in by pump() on the game's thread, so the playing state only changes
// there. SDL_mixer is process-wide: one instance can be open at a time.
class SdlAudioBackend : public engine::AudioBackend {
public:
    // Opens the audio device (SDL_AUDIODRIVER picks the driver), playing
    // streams found in `resources` (which must outlive it); nullptr when
    // there is none or another instance is open.
    static std::unique_ptr<SdlAudioBackend> open(const engine::Resources& resources);
    // Makes an opened device the audio of `services`, playing from its
    // resources; false (the silent backend stays) when none opens. Call
    // before the game scene sets its volumes.
    static bool install(engine::Services& services);
    ~SdlAudioBackend() override;

    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    bool play(int channel, const std::string& stream, engine::AudioBus bus) override;
    void stop(int channel) override;
    bool is_playing(int channel) const override;
    void set_bus_volume_db(engine::AudioBus bus, double db) override;
    void pump() override;

    // SDL_mixer's volume (0..128) for a bus volume in decibels: the linear
    // gain 10^(db/20), capped at full volume; -inf (or NaN) is silence.
    static int mixer_volume(double db);

    // Mixer channels the effects may use (grows as players need them).
    int mixer_channels() const { return channels_; }

private:
    explicit SdlAudioBackend(const engine::Resources& resources) : resources_(resources) {}

    Mix_Chunk* chunk(const std::string& stream);
    Mix_Music* music(const std::string& stream);
    // The mixer channel of an effect player, taking a free one if it has none.
    int claim_channel(int channel);
    void stop_music();
    void stop_effect(int channel);

    const engine::Resources& resources_;
    std::map<std::string, Mix_Chunk*, std::less<>> chunks_;
    std::map<std::string, Mix_Music*, std::less<>> music_;
    std::map<int, int> effect_channels_;  // player channel -> mixer channel
    int channels_ = 0;
    int sfx_volume_ = 128;
    int music_owner_ = -1;  // player channel holding the music stream
    bool music_playing_ = false;
};

}  // namespace platform
