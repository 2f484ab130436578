#pragma once

#include <string>
#include <vector>

namespace engine {
class Random;
class Resources;
}  // namespace engine

namespace game {

class AudioPlayer;

// The background music: the packaged songs in a shuffled order, played one
// after another on one player, from the first again after the last.
class MusicPlayer {
public:
    // The player the songs go to (ASP_Music); nullptr plays nothing.
    void set_player(AudioPlayer* player) { player_ = player; }
    // Lists the store's packaged songs in an order drawn from `random`.
    void load_playlist(const engine::Resources& resources, engine::Random& random);
    // Advances the song index (wrapping to 0) and plays that song.
    void play_next_song();

    // Packaged paths of the playlist.
    const std::vector<std::string>& songs() const { return songs_; }
    int song_index() const { return song_idx_; }

private:
    AudioPlayer* player_ = nullptr;
    std::vector<std::string> songs_;
    int song_idx_ = 0;
};

}  // namespace game
