/*
 * Plays music and effects through SDL_mixer for numbered player channels. A play request goes by
 * bus: music takes over the single music stream and records its owner, while effects get a mixer
 * channel that stays mapped to the player until it is stopped. The end of the music arrives on
 * another thread as an atomic flag, which pump() turns into the playing state, so pump() has to be
 * called regularly. Loaded streams are cached by path and freed when the backend is destroyed.
 */
#include "platform/sdl/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <cmath>
#include <vector>

#include "engine/resources/Resources.h"
#include "engine/services/Services.h"

namespace platform {
namespace {

constexpr int kFirstChannels = 8;

// Set on the audio thread when the music stream stops; read by pump().
std::atomic<bool> music_stopped{false};
// Whether an instance holds SDL_mixer.
bool device_open = false;

void SDLCALL on_music_finished() {
    music_stopped.store(true, std::memory_order_release);
}

}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::open(const engine::Resources& resources) {
    if (device_open) return nullptr;
    // Each failure from here on undoes just the steps already taken, so a later open() can start
    // afresh.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    device_open = true;
    std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend(resources));
    backend->channels_ = Mix_AllocateChannels(kFirstChannels);
    Mix_Volume(-1, backend->sfx_volume_);
    // Cleared before the hook is installed, so a stop left over from an earlier instance isn't
    // taken for this one's.
    music_stopped.store(false);
    Mix_HookMusicFinished(on_music_finished);
    return backend;
}

bool SdlAudioBackend::install(engine::Services& services) {
    auto backend = open(services.resources());
    if (!backend) return false;
    services.set_audio(std::move(backend));
    return true;
}

SdlAudioBackend::~SdlAudioBackend() {
    // Unhooked first, so the halts below report nothing. Playback has to end before the chunks and
    // music it reads from are freed, and they are freed while the mixer is still open.
    Mix_HookMusicFinished(nullptr);
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [path, c] : chunks_) Mix_FreeChunk(c);
    for (auto& [path, m] : music_) Mix_FreeMusic(m);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    device_open = false;
}

int SdlAudioBackend::mixer_volume(double db) {
    // Written as a negated comparison because any comparison with NaN is false, so NaN lands here
    // along with -inf.
    if (!(db > -HUGE_VAL)) return 0;  // -inf and NaN
    const double gain = std::pow(10.0, db / 20.0);
    if (gain >= 1.0) return MIX_MAX_VOLUME;
    // At -20 dB the gain is 0.1, and 12.8 rounds to 13; at -60 dB 0.128 rounds to 0, which is
    // silence.
    return static_cast<int>(std::lround(gain * MIX_MAX_VOLUME));
}

Mix_Chunk* SdlAudioBackend::chunk(const std::string& stream) {
    if (auto it = chunks_.find(stream); it != chunks_.end()) return it->second;
    const std::string file = resources_.absolute(stream);
    if (file.empty()) return nullptr;
    Mix_Chunk* c = Mix_LoadWAV(file.c_str());
    // Only successes are cached, so a stream that failed to load is tried again on the next play.
    if (c) chunks_.emplace(stream, c);
    return c;
}

Mix_Music* SdlAudioBackend::music(const std::string& stream) {
    if (auto it = music_.find(stream); it != music_.end()) return it->second;
    const std::string file = resources_.absolute(stream);
    if (file.empty()) return nullptr;
    Mix_Music* m = Mix_LoadMUS(file.c_str());
    if (m) music_.emplace(stream, m);
    return m;
}

int SdlAudioBackend::claim_channel(int channel) {
    if (auto it = effect_channels_.find(channel); it != effect_channels_.end()) return it->second;
    std::vector<bool> taken(static_cast<std::size_t>(channels_), false);
    for (const auto& [player, mix] : effect_channels_)
        if (mix < channels_) taken[static_cast<std::size_t>(mix)] = true;
    // Takes the lowest mixer channel no player holds. A player whose sound has ended still holds
    // its channel until stop_effect() runs.
    int mix = 0;
    while (mix < channels_ && taken[static_cast<std::size_t>(mix)]) ++mix;
    if (mix == channels_) {
        // With all of 8 channels taken, mix is 8; doubling to 16 makes that the first new channel.
        // If the mixer grants no more, the claim fails with -1.
        channels_ = Mix_AllocateChannels(channels_ * 2);
        // New channels don't start at the bus volume, so it is applied to all of them again.
        Mix_Volume(-1, sfx_volume_);
        if (mix >= channels_) return -1;
    }
    effect_channels_.emplace(channel, mix);
    return mix;
}

bool SdlAudioBackend::play(int channel, const std::string& stream, engine::AudioBus bus) {
    if (bus == engine::AudioBus::Music) {
        // A player sounds on one bus at a time, so moving to music gives up its effect channel.
        stop_effect(channel);
        Mix_Music* m = music(stream);
        if (!m || Mix_PlayMusic(m, 0) != 0) {
            if (channel == music_owner_) stop_music();
            return false;
        }
        // Replacing the stream may report the old one's stop; that report
        // finds the new stream playing and is dropped in pump().
        music_owner_ = channel;
        music_playing_ = true;
        return true;
    }
    if (channel == music_owner_) stop_music();
    Mix_Chunk* c = chunk(stream);
    const int mix = c ? claim_channel(channel) : -1;
    if (mix < 0 || Mix_PlayChannel(mix, c, 0) < 0) {
        // Also drops a channel claimed just above, and silences the player's previous sound when
        // the new one can't start.
        stop_effect(channel);
        return false;
    }
    return true;
}

void SdlAudioBackend::stop_music() {
    // State is cleared before the halt, so the stop it reports finds music_playing_ already false
    // and pump() changes nothing.
    music_owner_ = -1;
    music_playing_ = false;
    Mix_HaltMusic();
}

void SdlAudioBackend::stop_effect(int channel) {
    auto it = effect_channels_.find(channel);
    if (it == effect_channels_.end()) return;
    Mix_HaltChannel(it->second);
    effect_channels_.erase(it);
}

void SdlAudioBackend::stop(int channel) {
    if (channel == music_owner_) stop_music();
    stop_effect(channel);
}

bool SdlAudioBackend::is_playing(int channel) const {
    if (channel == music_owner_) return music_playing_;
    // An effect's state is read from the mixer at the moment of the call.
    auto it = effect_channels_.find(channel);
    return it != effect_channels_.end() && Mix_Playing(it->second) != 0;
}

void SdlAudioBackend::set_bus_volume_db(engine::AudioBus bus, double db) {
    const int volume = mixer_volume(db);
    if (bus == engine::AudioBus::Music) {
        Mix_VolumeMusic(volume);
    } else {
        // Remembered so that claim_channel() can give it to channels allocated later.
        sfx_volume_ = volume;
        Mix_Volume(-1, volume);
    }
}

void SdlAudioBackend::pump() {
    // Reading and clearing in one atomic step keeps a stop that arrives meanwhile for the next
    // call.
    if (!music_stopped.exchange(false, std::memory_order_acq_rel)) return;
    // A report that finds music playing came from a stream already replaced.
    if (music_playing_ && !Mix_PlayingMusic()) music_playing_ = false;
}

}  // namespace platform
