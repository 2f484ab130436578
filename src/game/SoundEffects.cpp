/*
 * Builds a wav path from an effect name and starts it on one of three borrowed players, which the
 * class never deletes. A busy player is cut off only when it is the third one or when the preview
 * plays.
 */
#include "game/SoundEffects.h"

#include "engine/core/SceneTree.h"
#include "engine/resources/Resources.h"
#include "game/AudioPlayer.h"

namespace game {

void SoundEffects::set_players(AudioPlayer* first, AudioPlayer* second, AudioPlayer* third) {
    first_ = first;
    second_ = second;
    third_ = third;
}

void SoundEffects::play(const std::string& name) {
    const std::string stream = "audio/sfx/" + name + ".wav";
    AudioPlayer* player = nullptr;
    if (first_ && !first_->is_playing())
        player = first_;
    else if (second_ && !second_->is_playing())
        player = second_;
    else
        player = third_;
    // Checked before set_stream, so an unknown name leaves the third player's current sound
    // running.
    if (!player || !player->tree() || !player->tree()->resources().exists(stream)) return;
    player->set_stream(stream);
    player->play();
}

void SoundEffects::play_preview() {
    if (!first_) return;
    first_->set_stream("audio/sfx/pop.wav");
    first_->play();
}

}  // namespace game
