#include "game/AudioPlayer.h"

#include <nlohmann/json.hpp>

#include "engine/core/SceneTree.h"
#include "engine/services/Services.h"

namespace game {

AudioPlayer::AudioPlayer() {
    // The device plays on while the game is paused, so the player keeps
    // noticing ends (the playlist goes on behind the pause screen).
    set_pause_mode(engine::PauseMode::Always);
}

AudioPlayer::~AudioPlayer() = default;

engine::AudioBackend* AudioPlayer::backend() const {
    return tree() ? &tree()->services().audio() : nullptr;
}

void AudioPlayer::play() {
    if (stream_.empty() || !backend()) return;
    if (backend()->play(channel_, stream_, bus_)) set_processing(true);
}

void AudioPlayer::stop() {
    set_processing(false);
    if (backend()) backend()->stop(channel_);
}

bool AudioPlayer::is_playing() const {
    return backend() && backend()->is_playing(channel_);
}

void AudioPlayer::apply_properties(const nlohmann::json& props) {
    if (auto it = props.find("stream"); it != props.end() && it->is_string())
        stream_ = it->get<std::string>();
    if (auto it = props.find("bus"); it != props.end() && it->is_string()) {
        const auto name = it->get<std::string>();
        const auto bus = engine::audio_bus_named(name);
        bus_ = bus.value_or(engine::AudioBus::Effects);
        unknown_bus_ = bus ? "" : name;
    }
    if (auto it = props.find("autoplay"); it != props.end() && it->is_boolean())
        autoplay_ = it->get<bool>();
    Node::apply_properties(props);
}

void AudioPlayer::enter_tree() {
    if (channel_ < 0) channel_ = tree()->services().open_audio_channel();
}

void AudioPlayer::ready() {
    if (!unknown_bus_.empty())
        tree()->services().print("audio player " + path() + ": unknown bus \"" + unknown_bus_ +
                                 "\", playing on the effects bus");
    if (autoplay_) play();
}

void AudioPlayer::process(double /*dt*/) {
    // A device reports ends on its own thread; the frame loop hands them to
    // the backend (AudioBackend::pump) and the playing state changes there,
    // so the end is seen here, on the game's thread. The silent backend
    // never finishes a stream.
    if (!is_playing()) {
        set_processing(false);
        finished.emit();
    }
}

void AudioPlayer::exit_tree() {
    backend()->stop(channel_);
}

}  // namespace game
