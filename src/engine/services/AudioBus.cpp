/*
 * Converts between the bus names of scene files and the enum; the match is exact, so "music" finds
 * none.
 */
#include "engine/services/AudioBus.h"

namespace engine {

std::optional<AudioBus> audio_bus_named(std::string_view name) {
    if (name == "Music") return AudioBus::Music;
    if (name == "SFX") return AudioBus::Effects;
    return std::nullopt;
}

std::string_view audio_bus_name(AudioBus bus) {
    return bus == AudioBus::Music ? "Music" : "SFX";
}

}  // namespace engine
