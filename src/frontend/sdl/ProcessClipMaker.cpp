/*
 * Makes a video clip by running an executable as a child process and following what it prints.
 * start() builds the command line, spawns the child with its error output on a pipe and hands both
 * to a worker thread running watch(). That thread turns progress lines into a fraction and, once
 * the child has exited, settles the final state. mutex_ guards status_, child_ and cancelled_,
 * which the worker shares with callers of start(), status() and cancel().
 */
#include "frontend/sdl/ProcessClipMaker.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

extern char** environ;

namespace frontend {
namespace {

std::string joined(const std::vector<std::string>& words) {
    std::string out;
    for (const auto& w : words) out += (out.empty() ? "" : ",") + w;
    return out;
}

// The share a progress line ("recording: 42% (...)") gives, or -1.
double progress_of(const std::string& line) {
    constexpr std::string_view kPrefix = "recording: ";
    // rfind from position 0 tests only the start of the line. atoi then stops at the percent sign,
    // so "recording: 42% (...)" gives 0.42.
    if (line.rfind(kPrefix, 0) != 0) return -1;
    return std::atoi(line.c_str() + kPrefix.size()) / 100.0;
}

}  // namespace

ProcessClipMaker::ProcessClipMaker(std::filesystem::path executable, std::filesystem::path folder)
    : executable_(std::move(executable)), folder_(std::move(folder)) {}

// The worker uses this object's members, so it must have ended before they go. Cancelling first
// makes the join wait for the child to stop, not for the whole clip.
ProcessClipMaker::~ProcessClipMaker() {
    cancel();
    if (worker_.joinable()) worker_.join();
}

std::vector<std::string> ProcessClipMaker::arguments(const game::ClipRequest& request,
                                                     const std::filesystem::path& file) {
    // The program's own name is not among the words; start() puts it in front. Adding 0.5 before
    // the cast rounds a volume to the nearest whole number, 69.6 to 70.
    std::vector<std::string> words = {"race",
                                      "--track",
                                      request.track,
                                      "--marbles",
                                      joined(request.participants),
                                      "--elim",
                                      std::to_string(request.elim_per_lap),
                                      "--seed",
                                      std::to_string(request.seed),
                                      "--drum-steps",
                                      std::to_string(request.drum_steps),
                                      "--music-volume",
                                      std::to_string(static_cast<int>(request.music_volume + 0.5)),
                                      "--sfx-volume",
                                      std::to_string(static_cast<int>(request.sfx_volume + 0.5))};
    if (!request.lap_waits.empty()) {
        std::vector<std::string> waits;
        for (const std::uint64_t w : request.lap_waits) waits.push_back(std::to_string(w));
        words.insert(words.end(), {"--lap-waits", joined(waits)});
    }
    if (!request.follow.empty()) words.insert(words.end(), {"--follow", request.follow});
    // The unlocked tracks are passed only along with random tracks, and left out when the list is
    // empty.
    if (request.random_tracks) {
        words.push_back("--random-tracks");
        if (!request.unlocked_tracks.empty())
            words.insert(words.end(), {"--unlocked", joined(request.unlocked_tracks)});
    }
    // One drawing process: the game keeps the other cores, and a cancel
    // (which ends the child) leaves no worker's parts behind.
    words.insert(words.end(), {"--record", file.string(), "--record-jobs", "1"});
    // Either the finale or a lap number is given, not both.
    if (request.finale)
        words.push_back("--finale");
    else
        words.insert(words.end(), {"--laps", std::to_string(request.lap)});
    return words;
}

// Existing clips are kept: when the name for seed 7 and lap 3, ending in "7-lap3.webm", is taken,
// "7-lap3-2.webm" is tried next, then "-3" and so on.
std::filesystem::path ProcessClipMaker::file_for(const game::ClipRequest& request,
                                                 const std::filesystem::path& folder) {
    const std::string stem = "quandrel-" + std::to_string(request.seed) + "-" +
                             (request.finale ? "finale" : "lap" + std::to_string(request.lap));
    std::filesystem::path file = folder / (stem + ".webm");
    for (int n = 2; std::filesystem::exists(file); ++n)
        file = folder / (stem + "-" + std::to_string(n) + ".webm");
    return file;
}

// False means only that a clip is still in the making. A child that could not be started returns
// true, and the reason is found in status().
bool ProcessClipMaker::start(const game::ClipRequest& request) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (status_.state == State::Working) return false;
    // Joining with the mutex held cannot deadlock: watch() leaves Working in its last locked block
    // and takes the mutex no more after it. A joinable thread must also be joined before worker_
    // is assigned again.
    if (worker_.joinable()) worker_.join();  // the last one has ended
    status_ = Status{};
    cancelled_ = false;
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    const std::filesystem::path file = file_for(request, folder_);
    status_.file = file.string();

    std::vector<std::string> words = arguments(request, file);
    words.insert(words.begin(), executable_.string());
    // The pointers lead into the strings of words, which must therefore stay unchanged until the
    // child is spawned.
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);

    int pipe_fds[2];
    // Close-on-exec keeps the pipe's own descriptors out of the child; the copy made for its error
    // output below does not inherit the flag and stays open.
    if (::pipe2(pipe_fds, O_CLOEXEC) != 0) {
        status_.state = State::Failed;
        status_.error = "no pipe for the clip's progress";
        return true;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], STDERR_FILENO);
    pid_t child = -1;
    const int rc =
        posix_spawn(&child, executable_.c_str(), &actions, nullptr, argv.data(), environ);
    // Once the child is spawned, this side's write end has to be closed as well, or watch() would
    // never read an end of file.
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe_fds[1]);
    if (rc != 0) {
        ::close(pipe_fds[0]);
        status_.state = State::Failed;
        status_.error = "cannot start " + executable_.string();
        return true;
    }
    child_ = child;
    status_.state = State::Working;
    // The mutex is still held here, so the worker cannot settle the status before start() is done.
    // It also takes over the pipe's read end and closes it.
    worker_ = std::thread([this, child, fd = pipe_fds[0], file] { watch(child, fd, file); });
    return true;
}

void ProcessClipMaker::watch(pid_t child, int progress_fd, std::filesystem::path file) {
    std::string pending, last_line;
    char buf[512];
    for (ssize_t n; (n = ::read(progress_fd, buf, sizeof buf)) != 0;) {
        if (n < 0) {
            if (errno == EINTR) continue;
            break;
        }
        pending.append(buf, static_cast<std::size_t>(n));
        // A read may end in the middle of a line, so the rest waits in pending for the next one.
        // '\r' counts as a line end too, and the empty line that "\r\n" then yields is skipped.
        for (std::size_t end; (end = pending.find_first_of("\r\n")) != std::string::npos;) {
            const std::string line = pending.substr(0, end);
            pending.erase(0, end + 1);
            if (line.empty()) continue;
            if (const double share = progress_of(line); share >= 0) {
                // Locked only for the update, so status() and cancel() are not held up while the
                // worker waits for output.
                std::lock_guard<std::mutex> lock(mutex_);
                status_.fraction = share;
            } else {
                // The last line that is not progress is kept as the error text in case the child
                // fails.
                last_line = line;
            }
        }
    }
    ::close(progress_fd);
    int wstatus = 0;
    // Waits for the child's exit code and is repeated when a signal interrupts it.
    while (::waitpid(child, &wstatus, 0) < 0 && errno == EINTR) {
    }
    std::lock_guard<std::mutex> lock(mutex_);
    child_ = -1;
    // A child ended by a signal has not exited in this sense, so it counts as not written.
    const bool written = WIFEXITED(wstatus) && WEXITSTATUS(wstatus) == 0;
    // A cancel wins even when the child managed to finish: the file is removed and the state
    // becomes Cancelled.
    if (cancelled_ || !written) {
        std::error_code ec;
        std::filesystem::remove(file, ec);  // nothing of an unfinished clip is kept
    }
    if (cancelled_) {
        status_.state = State::Cancelled;
    } else if (written) {
        status_.state = State::Saved;
        status_.fraction = 1;
    } else {
        status_.state = State::Failed;
        status_.error = last_line.empty() ? "the replay ended early" : last_line;
    }
}

game::ClipMaker::Status ProcessClipMaker::status() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return status_;
}

// Only sends the signal and returns. The state stays Working until watch() has seen the child end,
// so start() keeps refusing until then.
void ProcessClipMaker::cancel() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (status_.state != State::Working || child_ < 0) return;
    cancelled_ = true;
    ::kill(child_, SIGTERM);
}

}  // namespace frontend
