#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/services/AudioBus.h"

namespace engine {

// What the game's audio players need from a sound device: start and stop one
// stream per channel, tell whether it still plays, set a bus volume. The
// windowed game plugs in a real device; headless runs use the silent one.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Starts `stream` (packaged path) on `channel` from the start, replacing
    // whatever it played. False when the stream cannot be played.
    virtual bool play(int channel, const std::string& stream, AudioBus bus) = 0;
    virtual void stop(int channel) = 0;
    virtual bool is_playing(int channel) const = 0;
    // Bus volume in decibels; -inf silences it.
    virtual void set_bus_volume_db(AudioBus bus, double db) = 0;
    // Takes in what the device reported since the last call (streams that
    // reached their end). Runs on the game's thread once per frame, before
    // the frame's steps; a device that reports nothing needs no override.
    virtual void pump() {}
};

}  // namespace engine
