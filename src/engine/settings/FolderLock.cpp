/*
 * Takes an exclusive flock on the folder that holds a given file and keeps it until the object is
 * destroyed. The constructor polls without blocking, so that it can report a long wait and stop at
 * a deadline. fd_ is set only once the lock is won; otherwise problem_ holds the reason, so
 * locked() has to be tested before writing.
 */
#include "engine/settings/FolderLock.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {
namespace {

constexpr auto kPoll = std::chrono::milliseconds(20);
constexpr auto kQuietWait = std::chrono::seconds(1);

}  // namespace

FolderLock::FolderLock(const std::string& file_path, double max_wait_seconds) {
    const std::string parent = std::filesystem::path(file_path).parent_path().string();
    const std::string folder = parent.empty() ? "." : parent;
    // flock belongs to the open file description, so a second FolderLock on this folder waits even
    // within one process. O_CLOEXEC keeps a program started by exec from inheriting the descriptor
    // and with it the lock.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        problem_ = "cannot open the folder '" + folder + "': " + std::strerror(errno);
        return;
    }
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    const auto limit = std::chrono::duration<double>(max_wait_seconds);
    bool said = false;
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            fd_ = fd;
            return;
        }
        // Only a busy lock or an interrupting signal is worth another try.
        if (errno != EWOULDBLOCK && errno != EINTR) {
            problem_ = "cannot lock the folder '" + folder + "': " + std::strerror(errno);
            break;
        }
        const auto waited = Clock::now() - start;
        // Tested after an attempt, so a limit of 0 still tries once.
        if (waited >= limit) {
            std::fprintf(stderr,
                         "quandrel: the data folder '%s' is still locked by another process "
                         "after %.0f s: giving up on %s\n",
                         folder.c_str(), max_wait_seconds,
                         std::filesystem::path(file_path).filename().c_str());
            problem_ = "the folder '" + folder + "' stays locked by another process";
            break;
        }
        if (!said && waited >= kQuietWait) {
            std::fprintf(stderr,
                         "quandrel: waiting for the data folder '%s', which another process "
                         "has locked (at most %.0f s)\n",
                         folder.c_str(), max_wait_seconds);
            said = true;
        }
        std::this_thread::sleep_for(kPoll);
    }
    ::close(fd);
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing the descriptor releases the lock
}

}  // namespace engine
