/*
 * Mixes started streams into stereo float buffers as the caller asks for them. play() fetches
 * decoded samples through a cache and puts a voice on a channel; mix() adds the voices up at their
 * bus gains and moves them on. An effect that runs out is dropped while mixing, but music keeps
 * its channel until pump() clears it, so the end of the music shows only after a pump. Streams
 * that fail to decode leave a message for take_problems().
 */
#include "platform/video/MixdownAudioBackend.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/resources/Resources.h"
#include "platform/video/AudioFileDecoder.h"

namespace platform {

MixdownAudioBackend::MixdownAudioBackend(const engine::Resources& resources, int sample_rate)
    : resources_(resources), sample_rate_(sample_rate) {}

float MixdownAudioBackend::gain_of(double db) {
    if (!(db > -HUGE_VAL)) return 0.0f;  // -inf and NaN
    // -20 dB gives 0.1 and 0 dB gives 1; +6 dB would give about 2 and is held at 1.
    return static_cast<float>(std::min(1.0, std::pow(10.0, db / 20.0)));
}

std::shared_ptr<const MixdownAudioBackend::Samples> MixdownAudioBackend::load(
    const std::string& stream) {
    if (auto it = cache_.find(stream); it != cache_.end()) return it->second;
    std::shared_ptr<const Samples> samples;
    const std::string file = resources_.absolute(stream);
    std::string why;
    if (file.empty()) {
        why = stream + ": not found";
    } else {
        auto decoded = AudioFileDecoder::decode(file, sample_rate_, &why);
        // An empty decode counts as a failure, so a non-null result has samples in it.
        if (!decoded.empty()) samples = std::make_shared<const Samples>(std::move(decoded));
    }
    if (!samples) problems_.push_back(why);
    // A stream that cannot be read is remembered as such, and not tried again.
    cache_.emplace(stream, samples);
    return samples;
}

bool MixdownAudioBackend::play(int channel, const std::string& stream, engine::AudioBus bus) {
    auto samples = load(stream);
    if (bus == engine::AudioBus::Music) {
        // One music stream: starting one replaces whichever channel held it.
        if (music_owner_ >= 0 && music_owner_ != channel) voices_.erase(music_owner_);
        // Clears an end not yet pumped; otherwise the next pump() would erase the music started
        // here.
        music_ran_out_ = false;
        if (!samples) {
            if (channel == music_owner_) music_owner_ = -1;
            voices_.erase(channel);
            return false;
        }
        music_owner_ = channel;
    } else {
        // An effect takes the channel from the music. Were it still the owner, is_playing() would
        // stay true after the effect's end.
        if (channel == music_owner_) music_owner_ = -1;
        if (!samples) {
            voices_.erase(channel);
            return false;
        }
    }
    voices_.insert_or_assign(channel, Voice{std::move(samples), 0, bus});
    return true;
}

void MixdownAudioBackend::stop(int channel) {
    if (channel == music_owner_) {
        music_owner_ = -1;
        music_ran_out_ = false;
    }
    voices_.erase(channel);
}

bool MixdownAudioBackend::is_playing(int channel) const {
    // The music's end is seen at the next pump, as the device reports it.
    if (channel == music_owner_) return true;
    const auto it = voices_.find(channel);
    // Two floats make one sample frame, and `at` counts frames.
    return it != voices_.end() && it->second.at < it->second.samples->size() / 2;
}

void MixdownAudioBackend::set_bus_volume_db(engine::AudioBus bus, double db) {
    (bus == engine::AudioBus::Music ? music_gain_ : effects_gain_) = gain_of(db);
}

void MixdownAudioBackend::pump() {
    if (!music_ran_out_) return;
    music_ran_out_ = false;
    voices_.erase(music_owner_);
    music_owner_ = -1;
}

void MixdownAudioBackend::mix(float* out, int frames) {
    const std::size_t count = static_cast<std::size_t>(std::max(frames, 0));
    std::fill(out, out + 2 * count, 0.0f);
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        const std::size_t length = v.samples->size() / 2;
        // The inner min keeps the unsigned subtraction from wrapping. With 1000 frames, 900 of
        // them played and 256 wanted, n is 100 and the other 156 get nothing from this voice.
        const std::size_t n = std::min(count, length - std::min(v.at, length));
        const float gain = v.bus == engine::AudioBus::Music ? music_gain_ : effects_gain_;
        const float* in = v.samples->data() + 2 * v.at;
        for (std::size_t i = 0; i < 2 * n; ++i) out[i] += gain * in[i];
        v.at += n;
        if (v.at < length) {
            ++it;
        } else if (it->first == music_owner_) {
            music_ran_out_ = true;  // kept until pump() reports it
            ++it;
        } else {
            it = voices_.erase(it);
        }
    }
    // Clamped after all voices are added, since the sum can leave the range when no single voice
    // does: 0.8 + 0.8 becomes 1.
    for (std::size_t i = 0; i < 2 * count; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

std::vector<std::string> MixdownAudioBackend::take_problems() {
    return std::exchange(problems_, {});
}

}  // namespace platform
