/*
 * Builds a shuffled list of the packaged .ogg songs and steps through it, handing one path at a
 * time to the player.
 */
#include "game/MusicPlayer.h"

#include "engine/math/Random.h"
#include "game/AudioPlayer.h"
#include "game/Catalogue.h"

namespace game {

void MusicPlayer::load_playlist(const engine::Resources& resources, engine::Random& random) {
    songs_.clear();
    for (const auto& name : Catalogue::get_dir_files(resources, "audio/music"))
        if (name.ends_with(".ogg")) songs_.push_back("audio/music/" + name);
    random.shuffle(songs_);
    song_idx_ = 0;
}

void MusicPlayer::play_next_song() {
    if (songs_.empty() || !player_) return;
    song_idx_ += 1;
    // With three songs, index 2 becomes 3, passes the last index and wraps to 0.
    if (song_idx_ > static_cast<int>(songs_.size()) - 1) song_idx_ = 0;
    player_->set_stream(songs_[song_idx_]);
    player_->play();
}

}  // namespace game
