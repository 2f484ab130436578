#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

#include "engine/services/AudioBackend.h"

namespace engine {

// The silent device: a started stream counts as playing until it is stopped
// (it never reaches an end), so the game's player bookkeeping runs headless.
class NullAudioBackend : public AudioBackend {
public:
    bool play(int channel, const std::string& stream, AudioBus bus) override;
    void stop(int channel) override;
    bool is_playing(int channel) const override;
    void set_bus_volume_db(AudioBus bus, double db) override;

    // The last volume set per bus (dB), and how often each stream was
    // started, for tests. Counts rather than a log, so that a long headless
    // race (tens of thousands of sounds) keeps its memory flat.
    std::map<AudioBus, double> bus_volume_db;
    std::map<std::string, std::size_t, std::less<>> starts;

    std::size_t starts_of(std::string_view stream) const {
        const auto it = starts.find(stream);
        return it == starts.end() ? 0 : it->second;
    }

private:
    std::map<int, std::string> playing_;
};

}  // namespace engine
