/*
 * A map from channel to stream stands in for the device: play() overwrites the channel's entry,
 * stop() erases it, and is_playing() asks whether one exists.
 */
#include "engine/services/NullAudioBackend.h"

namespace engine {

bool NullAudioBackend::play(int channel, const std::string& stream, AudioBus /*bus*/) {
    playing_[channel] = stream;
    ++starts[stream];
    return true;
}

void NullAudioBackend::stop(int channel) {
    playing_.erase(channel);
}

bool NullAudioBackend::is_playing(int channel) const {
    return playing_.contains(channel);
}

void NullAudioBackend::set_bus_volume_db(AudioBus bus, double db) {
    bus_volume_db.insert_or_assign(bus, db);
}

}  // namespace engine
