#pragma once

#include <sys/types.h>

#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "game/ClipMaker.h"

namespace frontend {

// Makes a clip by replaying the race in a child process of the game's own
// executable (`race ... --record`), watched from a worker thread that reads
// its progress lines: the game's thread only reads the status, so it stays
// responsive, and the replay shares nothing with the running game (its own
// scene, its own sound mix, its own renderer). Clips go to `folder`.
class ProcessClipMaker : public game::ClipMaker {
public:
    ProcessClipMaker(std::filesystem::path executable, std::filesystem::path folder);
    // Cancels a clip being made and waits for the worker.
    ~ProcessClipMaker() override;
    ProcessClipMaker(const ProcessClipMaker&) = delete;
    ProcessClipMaker& operator=(const ProcessClipMaker&) = delete;

    bool start(const game::ClipRequest& request) override;
    Status status() const override;
    void cancel() override;

    // The race command's words that replay `request` into `file`.
    static std::vector<std::string> arguments(const game::ClipRequest& request,
                                              const std::filesystem::path& file);
    // A file name in `folder` not taken yet for `request`'s clip.
    static std::filesystem::path file_for(const game::ClipRequest& request,
                                          const std::filesystem::path& folder);

private:
    // The worker: reads the child's progress until it ends.
    void watch(pid_t child, int progress_fd, std::filesystem::path file);

    std::filesystem::path executable_;
    std::filesystem::path folder_;
    mutable std::mutex mutex_;
    Status status_;
    pid_t child_ = -1;
    bool cancelled_ = false;
    std::thread worker_;
};

}  // namespace frontend
