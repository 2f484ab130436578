/*
 * Plays a race off screen at a fixed time step and encodes the frames inside the chosen span, with
 * the mixed sound, into a clip. run() either plays once straight into the clip's file, or forks
 * workers that replay the same race and encode alternate parts, which are joined at the end.
 * play() is the loop both ways share: it decides whether the next frame counts, runs it, and lets
 * the render hooks copy the pixels out. The processes share no memory after the fork, so they
 * agree on part numbers by counting the same span frames, and meet again through files in
 * parts_dir_ and exit codes.
 */
#include "frontend/sdl/RaceRecorder.h"

#include <SDL.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/prctl.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/core/Node.h"
#include "game/App.h"
#include "game/RaceRules.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/video/MixdownAudioBackend.h"
#include "platform/video/VideoEncoder.h"

namespace frontend {
namespace {

// The mixer and the encoder both take this rate, because samples pass from one to the other
// unconverted.
constexpr int kSampleRate = 48000;
namespace fs = std::filesystem;

}  // namespace

RaceRecorder::RaceRecorder(WindowedGameOptions game, ClipOptions clip)
    : options_(std::move(game)), clip_(std::move(clip)) {}

RaceRecorder::~RaceRecorder() {
    encoder_.reset();
    game_.reset();
}

// Walks the elimination rules lap by lap until they announce the final lap, which is included in
// the count. Two marbles, or five with five going out per lap, give 1 at once. The cap on laps
// ends the walk for settings under which the field would not shrink.
int RaceRecorder::planned_laps(int marbles, int elim_per_lap) {
    if (marbles <= 2 || elim_per_lap >= marbles) return 1;
    int spots = game::race_rules::first_lap_spots(marbles, elim_per_lap);
    int laps = 1;
    for (;;) {
        ++laps;
        const auto next = game::race_rules::next_lap(spots, elim_per_lap);
        if (next.final_lap || laps > 100000) return laps;
        spots = next.spots;
    }
}

// Asked before a frame runs, so it judges the state the previous frame left. Lap bounds are
// inclusive: 2..3 keeps laps 2 and 3. Leaving the race closes the laps and finale spans, but not
// the whole-race one.
bool RaceRecorder::in_span() const {
    using Span = ClipOptions::Span;
    if (clip_.span == Span::Race) return true;
    if (game_->left_race()) return false;
    if (clip_.span == Span::Finale) return !game_->racing();
    const game::App* app = game_->app();
    if (!app || !game_->racing()) return false;
    const int lap = app->race().current_lap;
    return lap >= clip_.first_lap && lap <= clip_.last_lap;
}

RecordProgress RaceRecorder::progress_now() const {
    RecordProgress p;
    p.planned_laps = planned_laps_;
    p.frames = span_frames_;
    const game::App* app = game_->app();
    p.lap = app ? app->race().current_lap : 0;
    p.finale = !game_->racing() && !game_->left_race();
    // The finale counts as one more lap's share of the run.
    const double done = p.finale ? planned_laps_ : std::max(0, p.lap - 1);
    // With 4 planned laps, being in lap 3 gives 2 / 5 = 0.4 and the finale gives 4 / 5 = 0.8. The
    // clamp covers races that run past the planned count.
    p.fraction = std::clamp(done / (planned_laps_ + 1.0), 0.0, 1.0);
    return p;
}

// Runs from the after-render hook, while the drawn frame can still be read back. A failure is kept
// in grab_failed_ and error_, as the hook returns nothing; play() looks at the flag once the frame
// is over.
void RaceRecorder::grab_frame() {
    SDL_Renderer* renderer = game_->window().renderer();
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels_.data(),
                             draw_width_ * 4) != 0) {
        error_ = std::string("cannot read the frame: ") + SDL_GetError();
        grab_failed_ = true;
        return;
    }
    // The pixels read have rows of draw_width_, the encoder wants rows of clip_.width. Without a
    // portrait layout the two are equal, so the buffer goes through as it is.
    const std::uint8_t* frame = portrait_ ? portrait_->compose(pixels_).data() : pixels_.data();
    if (!encoder_->add_frame(frame, clip_.width * 4)) {
        error_ = encoder_->error();
        grab_failed_ = true;
        return;
    }
    ++frames_;
}

bool RaceRecorder::run(const std::function<void(const RecordProgress&)>& progress) {
    const game::GameOptions& race = *options_.race;
    planned_laps_ = planned_laps(static_cast<int>(race.participants.size()), race.elim_per_lap);
    const int shares = std::max(1, clip_.workers);
    if (shares == 1) {
        if (!play(progress, 0, 1, clip_.sound)) return false;
        if (span_frames_ == 0) {
            error_ = "no frame of the race was in the clip's span";
            return false;
        }
        if (!encoder_->finish()) {
            error_ = encoder_->error();
            return false;
        }
        return true;
    }

    std::error_code ec;
    std::string dir_name = (fs::temp_directory_path(ec) / "quandrel-clip-XXXXXX").string();
    // mkdtemp replaces the X's inside dir_name itself, so the string holds the real folder name
    // afterwards.
    if (ec || !::mkdtemp(dir_name.data())) {
        error_ = "cannot make a folder for the clip's parts";
        return false;
    }
    parts_dir_ = dir_name;
    std::vector<int> pids;
    // The fork comes before play(), while there is no game, encoder or SDL video for the children
    // to inherit. This process then takes share 0 itself.
    const bool started = start_workers(&pids);
    bool ok = started && play(progress, 0, shares, clip_.sound);
    if (ok && encoder_ && !encoder_->finish()) {
        error_ = encoder_->error();
        ok = false;
    }
    if (ok && sound_encoder_ && !sound_encoder_->finish()) {
        error_ = sound_encoder_->error();
        ok = false;
    }
    encoder_.reset();
    sound_encoder_.reset();
    // The wait stands first in the expression so that the children are reaped even when ok is
    // already false; in that case they are told to stop first.
    ok = wait_workers(pids, !ok) && ok;
    // parts_ counts the parts of all shares, since each process steps through the whole span. Zero
    // therefore means an empty span, not merely that this share had nothing to draw.
    if (ok && parts_ == 0) {
        error_ = "no frame of the race was in the clip's span";
        ok = false;
    }
    ok = ok && join_parts();
    fs::remove_all(parts_dir_, ec);
    return ok;
}

bool RaceRecorder::start_workers(std::vector<int>* pids) {
    // Nothing buffered may be written twice, once by each process.
    std::fflush(stdout);
    std::fflush(stderr);
    const int shares = std::max(1, clip_.workers);
    // Shares start at 1 and pids are stored in that order, so pids[i] belongs to share i + 1.
    // wait_workers() relies on this to find the error file.
    for (int share = 1; share < shares; ++share) {
        const pid_t pid = ::fork();
        if (pid < 0) {
            error_ = std::string("cannot start a worker: ") + std::strerror(errno);
            return false;
        }
        if (pid > 0) {
            pids->push_back(pid);
            continue;
        }
#ifdef __linux__
        // A worker stops with the process it works for (a cancel ends that one).
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
#endif
        // The lap lines and progress are the first process's to print.
        const int quiet = ::open("/dev/null", O_WRONLY);
        if (quiet >= 0) {
            ::dup2(quiet, STDOUT_FILENO);
            ::dup2(quiet, STDERR_FILENO);
            ::close(quiet);
        }
        // A child plays without progress or sound, then closes its last part, which no later
        // start_part() would finish. encoder_ is still null if the span was too short to reach
        // this share.
        bool ok = play({}, share, shares, false);
        if (ok && encoder_ && !encoder_->finish()) {
            error_ = encoder_->error();
            ok = false;
        }
        if (!ok) {
            std::ofstream(parts_dir_ / ("worker-" + std::to_string(share) + ".error")) << error_;
        }
        // Quits without the destructors: they belong to the first process.
        ::_exit(ok ? 0 : 1);
    }
    return true;
}

bool RaceRecorder::wait_workers(const std::vector<int>& pids, bool stop) {
    bool ok = true;
    for (std::size_t i = 0; i < pids.size(); ++i) {
        // When stopping, exit codes are ignored and error_ is left alone, so the failure that
        // caused the stop stays the one reported. Otherwise the first failed worker's message is
        // kept, while the rest are still waited for.
        if (stop) ::kill(pids[i], SIGTERM);
        int status = 0;
        while (::waitpid(pids[i], &status, 0) < 0 && errno == EINTR) {
        }
        if (stop || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) continue;
        if (ok) {
            std::ifstream in(parts_dir_ / ("worker-" + std::to_string(i + 1) + ".error"));
            std::string why((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            error_ = "a worker failed: " + (why.empty() ? std::string("it stopped") : why);
        }
        ok = false;
    }
    return ok;
}

static fs::path part_path(const fs::path& dir, std::int64_t part, const fs::path& ext) {
    return dir / ("part-" + std::to_string(part) + ext.string());
}

bool RaceRecorder::start_part(std::int64_t part) {
    if (encoder_ && !encoder_->finish()) {
        error_ = encoder_->error();
        return false;
    }
    platform::VideoFormat format;
    format.width = clip_.width;
    format.height = clip_.height;
    format.fps = clip_.fps;
    // Parts are silent: the sound is one separate file for the whole span, added when the parts
    // are joined.
    format.sample_rate = 0;
    format.threads = clip_.threads;
    std::string why;
    encoder_ = platform::open_video_encoder(part_path(parts_dir_, part, clip_.path.extension()),
                                            format, &why);
    if (!encoder_) error_ = why;
    return encoder_ != nullptr;
}

bool RaceRecorder::join_parts() {
    std::vector<fs::path> parts;
    std::error_code ec;
    // Ascending part numbers are playing order, whichever process wrote the file. The check names
    // a missing part before the join is tried.
    for (std::int64_t part = 0; part < parts_; ++part) {
        parts.push_back(part_path(parts_dir_, part, clip_.path.extension()));
        if (!fs::exists(parts.back(), ec)) {
            error_ = "the clip's part " + std::to_string(part) + " is missing";
            return false;
        }
    }
    const fs::path sound =
        clip_.sound ? parts_dir_ / ("sound" + clip_.path.extension().string()) : fs::path();
    std::string why;
    if (!platform::join_clip_parts(clip_.path, parts, sound, &why)) {
        error_ = why;
        return false;
    }
    return true;
}

bool RaceRecorder::play(const std::function<void(const RecordProgress&)>& progress, int share,
                        int shares, bool sound) {
    platform::VideoFormat format;
    format.width = clip_.width;
    format.height = clip_.height;
    format.fps = clip_.fps;
    format.sample_rate = sound ? kSampleRate : 0;
    format.threads = clip_.threads;
    // At 30 fps and 10 seconds a part has 300 frames. With two workers, span frames 0-299 go to
    // share 0, 300-599 to share 1 and 600-899 to share 0 again.
    part_frames_ = static_cast<std::int64_t>(std::max(1, clip_.part_seconds)) * clip_.fps;
    std::string why;
    if (shares == 1) {
        encoder_ = platform::open_video_encoder(clip_.path, format, &why);
        if (!encoder_) {
            error_ = why;
            return false;
        }
    } else if (sound) {
        // A size of zero asks for a file with sound and no pictures.
        format.width = 0;
        format.height = 0;
        sound_encoder_ = platform::open_video_encoder(
            parts_dir_ / ("sound" + clip_.path.extension().string()), format, &why);
        if (!sound_encoder_) {
            error_ = why;
            return false;
        }
    }
    platform::VideoEncoder* const sound_out = !sound        ? nullptr
                                              : shares == 1 ? encoder_.get()
                                                            : sound_encoder_.get();
    // Off screen: nothing is shown, and the software renderer draws into a
    // surface of the clip's size.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    draw_width_ = clip_.width;
    draw_height_ = clip_.height;
    if (clip_.height > clip_.width) {
        // The view is landscape: letterboxed upright it would fill a third of
        // the frame, so it is drawn at its own size and laid out again.
        draw_width_ = 1920;
        draw_height_ = 1080;
        portrait_ =
            std::make_unique<PortraitLayout>(draw_width_, draw_height_, clip_.width, clip_.height);
    }
    options_.width = draw_width_;
    options_.height = draw_height_;
    options_.vsync = false;
    options_.sound = false;
    options_.frames = 0;
    // The game calls this to get its audio backend. mix_ keeps a plain pointer to it, so it is
    // valid only as long as the game's services are.
    options_.audio = [this](const engine::Resources& resources) {
        auto mix = std::make_unique<platform::MixdownAudioBackend>(resources, kSampleRate);
        mix_ = mix.get();
        return mix;
    };
    game_ = std::make_unique<WindowedGame>(options_);
    pixels_.assign(static_cast<std::size_t>(draw_width_) * draw_height_ * 4, 0);
    bool drawing = false;
    // The floating buttons are the player's, not the race's: a clip shows the
    // race without them. Hidden only while the frame is drawn, so nothing
    // that reads them in a step ever sees the difference.
    std::vector<engine::Node*> hidden;
    // Both render hooks refer to locals of play(), so the game's frames have to be run from the
    // loop below. Buttons that were already hidden are not listed, and so are not shown again by
    // mistake afterwards.
    game_->set_before_render([this, &hidden] {
        hidden.clear();
        game::App* app = game_->app();
        if (!app) return;
        for (const char* path : {"UI/B_Pause", "UI/B_Speed", "UI/B_Camera"}) {
            engine::Node* button = app->find_as<engine::Node>(path);
            if (button && button->visible()) {
                button->set_visible(false);
                hidden.push_back(button);
            }
        }
    });
    game_->set_after_render([this, &drawing, &hidden] {
        if (drawing && !grab_failed_) grab_frame();
        for (engine::Node* button : hidden) button->set_visible(true);
        hidden.clear();
    });
    if (!game_->open()) {
        result_ = game_->result();
        error_ = "the race cannot be played off screen";
        return false;
    }

    std::int64_t frame = 0;
    std::int64_t samples_done = 0;
    // The race advances by this much per frame however long the drawing takes. clip_.fps must be
    // above zero, as it divides here and in the sample count.
    const double step = 1.0 / clip_.fps;
    for (;;) {
        if (cancelled_) break;
        const bool clip_frame = in_span();
        drawing = clip_frame;
        if (shares > 1 && clip_frame) {
            // The parts go round the workers in turn.
            const std::int64_t part = span_frames_ / part_frames_;
            drawing = part % shares == share;
            // The first frame of an own part opens its encoder before the frame runs, because the
            // hook writes to encoder_ during frame().
            if (drawing && span_frames_ % part_frames_ == 0 && !start_part(part)) {
                grab_failed_ = true;
                break;
            }
            parts_ = part + 1;
        }
        game_->set_drawing(drawing);
        if (!game_->frame(step)) break;
        if (clip_frame) ++span_frames_;
        // The sound of this frame: what its steps started, for one frame's
        // time, counted over every frame so that it stays with the pictures.
        ++frame;
        // Taking the difference of running totals keeps rounding from piling up. At 29 fps the
        // first frame gets 1655 samples and the sixth 9931 - 8275 = 1656.
        const std::int64_t samples_due = frame * kSampleRate / clip_.fps;
        const int samples = static_cast<int>(samples_due - samples_done);
        samples_done = samples_due;
        if (mix_) {
            sound_.resize(2 * static_cast<std::size_t>(samples));
            // Mixed outside the span too, so that sounds begun earlier have moved on by the right
            // amount when the clip starts.
            mix_->mix(sound_.data(), samples);
            if (clip_frame && sound_out && !sound_out->add_audio(sound_.data(), samples)) {
                error_ = sound_out->error();
                grab_failed_ = true;
            }
        }
        if (grab_failed_) break;
        if (progress) progress(progress_now());
    }
    // Taken before the failure checks, so the race's result is there even when the clip fails. A
    // grab error is reported ahead of a cancel.
    result_ = game_->result();
    if (grab_failed_) return false;
    if (cancelled_) {
        error_ = "cancelled";
        return false;
    }
    return true;
}

}  // namespace frontend
