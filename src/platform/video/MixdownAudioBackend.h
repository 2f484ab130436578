#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/AudioBackend.h"

namespace engine {
class Resources;
}

namespace platform {

// The sound device of a recording: it plays nothing aloud, but mixes what
// the game starts into samples on demand, as the real device would have
// played it (one music stream, every effect on a channel of its own, each
// bus at its volume). Time is the caller's: mix() renders the next stretch
// and moves on, so the clip's sound follows its frames, not the wall clock.
class MixdownAudioBackend : public engine::AudioBackend {
public:
    // Plays streams found in `resources` (which must outlive it), mixed at
    // `sample_rate`.
    MixdownAudioBackend(const engine::Resources& resources, int sample_rate);

    bool play(int channel, const std::string& stream, engine::AudioBus bus) override;
    void stop(int channel) override;
    bool is_playing(int channel) const override;
    void set_bus_volume_db(engine::AudioBus bus, double db) override;
    void pump() override;

    // Mixes the next `frames` sample frames into `out` (interleaved stereo,
    // 2 * frames floats, overwritten) and advances every stream past them.
    void mix(float* out, int frames);
    int sample_rate() const { return sample_rate_; }
    // Streams that could not be read, one line each (reported once).
    std::vector<std::string> take_problems();

    // The linear gain of a bus volume in decibels, capped at 1; -inf (or
    // NaN) is silence.
    static float gain_of(double db);

private:
    using Samples = std::vector<float>;
    struct Voice {
        std::shared_ptr<const Samples> samples;
        std::size_t at = 0;  // sample frames played
        engine::AudioBus bus = engine::AudioBus::Effects;
    };
    std::shared_ptr<const Samples> load(const std::string& stream);

    const engine::Resources& resources_;
    int sample_rate_;
    std::map<std::string, std::shared_ptr<const Samples>, std::less<>> cache_;
    std::map<int, Voice> voices_;  // player channel -> what it plays
    int music_owner_ = -1;         // player channel holding the music stream
    bool music_ran_out_ = false;   // the music reached its end, not pumped yet
    float music_gain_ = 1.0f;
    float effects_gain_ = 1.0f;
    std::vector<std::string> problems_;
};

}  // namespace platform
