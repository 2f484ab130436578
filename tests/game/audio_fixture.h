#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/services/AudioBackend.h"
#include "engine/services/Services.h"

namespace audio_test {

// A sound device for tests: records every start and bus volume (buses by
// their scene names, "Music" and "SFX"), keeps a
// stream playing until the test finishes it (as a device reports an end),
// and refuses the streams in `unplayable`.
class RecordingAudioBackend : public engine::AudioBackend {
public:
    struct Start {
        int channel;
        std::string stream;
        std::string bus;
    };

    bool play(int channel, const std::string& stream, engine::AudioBus bus) override {
        if (unplayable.contains(stream)) {
            playing_.erase(channel);
            return false;
        }
        starts.push_back({channel, stream, std::string(engine::audio_bus_name(bus))});
        playing_[channel] = stream;
        return true;
    }
    void stop(int channel) override { playing_.erase(channel); }
    bool is_playing(int channel) const override { return playing_.contains(channel); }
    void set_bus_volume_db(engine::AudioBus bus, double db) override {
        bus_volume_db[std::string(engine::audio_bus_name(bus))] = db;
    }

    // The stream on `channel` reached its end.
    void finish(int channel) { playing_.erase(channel); }
    // Streams started on one channel, in order.
    std::vector<std::string> started_on(int channel) const {
        std::vector<std::string> out;
        for (const auto& s : starts)
            if (s.channel == channel) out.push_back(s.stream);
        return out;
    }

    std::vector<Start> starts;
    std::map<std::string, double> bus_volume_db;
    std::set<std::string> unplayable;

private:
    std::map<int, std::string> playing_;
};

// Makes a recording device the sound of `services` (which own it); set it
// before the scene is built, as the volumes are set at start-up.
struct RecordingAudio {
    RecordingAudioBackend* audio;
    explicit RecordingAudio(engine::Services& services) {
        auto backend = std::make_unique<RecordingAudioBackend>();
        audio = backend.get();
        services.set_audio(std::move(backend));
    }
};

}  // namespace audio_test
