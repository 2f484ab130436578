#include "game/AudioPlayer.h"

#include <nlohmann/json.hpp>

#include "game/AudioBackend.h"

namespace game {
namespace {
int next_channel() {
    static int counter = 0;
    return counter++;
}
}  // namespace

AudioPlayer::AudioPlayer() : channel_(next_channel()) {
    // The device plays on while the game is paused, so the player keeps
    // noticing ends (the playlist goes on behind the pause screen).
    set_pause_mode(engine::PauseMode::Always);
}

AudioPlayer::~AudioPlayer() = default;

void AudioPlayer::play() {
    if (stream_.empty()) return;
    if (AudioBackend::current().play(channel_, stream_, bus_)) set_processing(true);
}

void AudioPlayer::stop() {
    set_processing(false);
    AudioBackend::current().stop(channel_);
}

bool AudioPlayer::is_playing() const {
    return AudioBackend::current().is_playing(channel_);
}

void AudioPlayer::apply_properties(const nlohmann::json& props) {
    if (auto it = props.find("stream"); it != props.end() && it->is_string())
        stream_ = it->get<std::string>();
    if (auto it = props.find("bus"); it != props.end() && it->is_string())
        bus_ = it->get<std::string>();
    if (auto it = props.find("autoplay"); it != props.end() && it->is_boolean())
        autoplay_ = it->get<bool>();
    Node::apply_properties(props);
}

void AudioPlayer::ready() {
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
    AudioBackend::current().stop(channel_);
}

}  // namespace game
