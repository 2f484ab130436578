#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "frontend/sdl/PortraitLayout.h"
#include "frontend/sdl/WindowedGame.h"

namespace platform {
class MixdownAudioBackend;
class VideoEncoder;
}  // namespace platform

namespace frontend {

// What part of a seeded race a clip shows, at what size.
struct ClipOptions {
    std::filesystem::path path;  // .webm or .mp4
    int width = 1280;            // px
    int height = 720;
    int fps = 30;
    // The whole race, the laps first_lap..last_lap (each with its
    // between-laps screen), or the finale after the final ranking.
    enum class Span { Race, Laps, Finale };
    Span span = Span::Race;
    int first_lap = 1;
    int last_lap = 1;
    bool sound = true;  // the game's own mix as the clip's audio track
    int threads = 0;    // encoder threads, 0: the encoder's choice
    // Processes that draw and encode the clip. With more than one, each
    // plays the whole race (the steps cost little beside the drawing) but
    // draws and encodes only its share of the parts, stretches of
    // `part_seconds`; this process also mixes the sound, then joins the
    // parts without encoding them again.
    int workers = 1;
    int part_seconds = 10;
};

// How far a recording is.
struct RecordProgress {
    int lap = 0;              // the race's lap
    int planned_laps = 0;     // the laps the race has without replays
    bool finale = false;      // the race is over, its finale shows
    std::int64_t frames = 0;  // frames written so far
    double fraction = 0;      // of the whole run, 0..1
};

// Plays a seeded race as the window shows it (an upright clip laid out for
// a phone: the course above, the board below), but off screen, frame by frame
// at the clip's rate instead of the wall clock, and writes what the window
// would have shown (the course, the board, slow motion, the finale) and the
// sound it would have played to a clip. Every step runs whatever part is
// kept, so the race and its lap lines are those of the headless race.
class RaceRecorder {
public:
    // `game.race` must be set; the window's size, sound and vsync are the
    // recorder's.
    RaceRecorder(WindowedGameOptions game, ClipOptions clip);
    ~RaceRecorder();
    RaceRecorder(const RaceRecorder&) = delete;
    RaceRecorder& operator=(const RaceRecorder&) = delete;

    // Plays the race to its end and writes the clip, calling `progress`
    // after every frame. False with error() set when the clip could not be
    // written (or nothing was in its span); the race's own result is in
    // game_result() either way.
    bool run(const std::function<void(const RecordProgress&)>& progress = {});
    const std::string& error() const { return error_; }
    const WindowedGameResult& game_result() const { return result_; }
    std::int64_t frames_written() const { return span_frames_; }
    // What the last frame was for the progress callback (tests read the
    // race through it).
    WindowedGame* game() const { return game_.get(); }
    // Stops at the next frame (a cancel); run() then returns false.
    void cancel() { cancelled_ = true; }

    // The laps a race of `marbles` with `elim_per_lap` going out per lap
    // runs, replays left aside.
    static int planned_laps(int marbles, int elim_per_lap);

private:
    // Whether the frame about to run belongs to the clip.
    bool in_span() const;
    // Plays the race as worker `share` of `shares`; the sound too when
    // `sound` is set.
    bool play(const std::function<void(const RecordProgress&)>& progress, int share, int shares,
              bool sound);
    // Starts a part's encoder, finishing the one before it.
    bool start_part(std::int64_t part);
    // Starts the other workers (processes of their own); false when one
    // could not be.
    bool start_workers(std::vector<int>* pids);
    // Waits for the workers; false with error() set when one failed.
    bool wait_workers(const std::vector<int>& pids, bool stop);
    bool join_parts();
    RecordProgress progress_now() const;
    void grab_frame();

    WindowedGameOptions options_;
    ClipOptions clip_;
    std::unique_ptr<WindowedGame> game_;
    std::unique_ptr<platform::VideoEncoder> encoder_;        // the pictures
    std::unique_ptr<platform::VideoEncoder> sound_encoder_;  // the sound, with more workers
    // With more workers: where their parts go, and how many the clip has.
    std::filesystem::path parts_dir_;
    std::int64_t part_frames_ = 0;
    std::int64_t parts_ = 0;
    platform::MixdownAudioBackend* mix_ = nullptr;  // owned by the game's services
    std::vector<std::uint8_t> pixels_;              // the frame as drawn
    // An upright clip: drawn in the view's landscape size, then laid out.
    std::unique_ptr<PortraitLayout> portrait_;
    int draw_width_ = 0;
    int draw_height_ = 0;
    std::vector<float> sound_;
    WindowedGameResult result_;
    std::string error_;
    std::int64_t frames_ = 0;       // frames this process drew
    std::int64_t span_frames_ = 0;  // frames of the clip so far
    int planned_laps_ = 1;
    bool cancelled_ = false;
    bool grab_failed_ = false;
};

}  // namespace frontend
