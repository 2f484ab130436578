#pragma once

#include <optional>
#include <string_view>

namespace engine {

// The two mixes a stream plays on, each with a volume of its own: the one
// music stream, and every sound effect.
enum class AudioBus { Music, Effects };

// The bus a scene file names ("Music", "SFX"); none for any other name.
std::optional<AudioBus> audio_bus_named(std::string_view name);
// The name a scene file uses for `bus`.
std::string_view audio_bus_name(AudioBus bus);

}  // namespace engine
