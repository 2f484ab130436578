#pragma once

#include <string>

namespace engine {

// An advisory lock on a folder, held for the lifetime of the object: the
// processes that share a data folder take it around each read-set-write of a
// file in it, so that two writers never interleave and lose each other's
// keys. It is the kernel's flock on the folder itself, so it needs no lock
// file and goes away with a process that dies holding it. Best effort: when
// the folder cannot be opened or locked the caller goes on unlocked.
class FolderLock {
public:
    // Blocks until the folder of `file_path` (the file's parent, "." for a
    // bare name) is locked.
    explicit FolderLock(const std::string& file_path);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool locked() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

}  // namespace engine
