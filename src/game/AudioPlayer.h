#pragma once

#include <string>

#include "engine/services/AudioBus.h"

#include "engine/core/Node.h"
#include "engine/core/Signal.h"

namespace engine {
class AudioBackend;
}  // namespace engine

namespace game {

// A stream player of the scene (ASP_Music, ASP_SFX ...): holds one stream
// (packaged path) and plays it on its bus through the tree's audio backend.
// Props: "stream", "bus" ("Music" or "SFX", default "SFX"; another name is
// reported when the player enters the game and plays on the effects bus),
// "autoplay".
class AudioPlayer : public engine::Node {
public:
    AudioPlayer();
    ~AudioPlayer() override;
    std::string_view type_name() const override { return "AudioPlayer"; }

    const std::string& stream() const { return stream_; }
    void set_stream(std::string path) { stream_ = std::move(path); }
    engine::AudioBus bus() const { return bus_; }
    void set_bus(engine::AudioBus bus) { bus_ = bus; }

    // Plays the stream from the start, cutting off what was playing.
    void play();
    void stop();
    bool is_playing() const;

    // The stream reached its end.
    engine::Signal<> finished;

    // Channel of this player in the backend (unique per player of a game;
    // given on entering the tree, -1 before).
    int channel() const { return channel_; }

    void apply_properties(const nlohmann::json& props) override;
    void enter_tree() override;
    void ready() override;
    void process(double dt) override;
    void exit_tree() override;

private:
    // The tree's sound device; nullptr outside a tree.
    engine::AudioBackend* backend() const;

    std::string stream_;
    engine::AudioBus bus_ = engine::AudioBus::Effects;
    // A "bus" property that names no bus, reported once the tree is there.
    std::string unknown_bus_;
    bool autoplay_ = false;
    int channel_ = -1;
};

}  // namespace game
