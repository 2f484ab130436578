#pragma once

#include <string>

namespace game {

class AudioPlayer;

// The three sound-effect players: two that a new effect takes when free, and
// a third that is restarted when both are busy.
class SoundEffects {
public:
    // ASP_SFX, ASP_SFX2, ASP_SFX3 (any may be nullptr).
    void set_players(AudioPlayer* first, AudioPlayer* second, AudioPlayer* third);
    // Plays audio/sfx/<name>.wav on the first of the two that is free, else
    // restarts the third with it; nothing for a name without a file.
    void play(const std::string& name);
    // The options' preview: pop on the first player from the start, whatever it played.
    void play_preview();

private:
    AudioPlayer* first_ = nullptr;
    AudioPlayer* second_ = nullptr;
    AudioPlayer* third_ = nullptr;
};

}  // namespace game
