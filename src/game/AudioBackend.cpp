/*
 * Holds the one process-wide audio backend, starting with a NullAudioBackend. Passing null to
 * set_current() puts a new one back, so current() has an object to return.
 */
#include "game/AudioBackend.h"

#include "game/NullAudioBackend.h"

namespace game {
namespace {
std::unique_ptr<AudioBackend>& slot() {
    static std::unique_ptr<AudioBackend> backend = std::make_unique<NullAudioBackend>();
    return backend;
}
}  // namespace

AudioBackend& AudioBackend::current() {
    return *slot();
}

void AudioBackend::set_current(std::unique_ptr<AudioBackend> backend) {
    slot() = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
}

}  // namespace game
