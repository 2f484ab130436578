#pragma once

#include <string>

namespace engine {

// An advisory lock on a folder, held for the lifetime of the object: the
// processes that share a data folder take it around each read-change-write
// of a file in it, so that two writers never interleave and lose each
// other's changes. It is the kernel's flock on the folder itself, so it needs
// no lock file and goes away with a process that dies holding it. The wait
// is bounded: past a second it says on stderr what it waits for, and past
// `max_wait_seconds` it gives up with a message; a writer must then not
// write. When the folder cannot be opened at all nothing can be written in
// it either, and locked() is false too.
class FolderLock {
public:
    static constexpr double kDefaultMaxWaitSeconds = 10;

    // Waits until the folder of `file_path` (the file's parent, "." for a
    // bare name) is locked, or the time is up.
    explicit FolderLock(const std::string& file_path,
                        double max_wait_seconds = kDefaultMaxWaitSeconds);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool locked() const { return fd_ >= 0; }
    // Why the folder is not locked ("cannot open the folder '/x': No such
    // file or directory"); empty while it is.
    const std::string& problem() const { return problem_; }

private:
    int fd_ = -1;
    std::string problem_;
};

}  // namespace engine
