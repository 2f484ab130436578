/*
 * Publishes a file in steps whose order matters: follow the links, fill and sync a temporary
 * beside the real target, rename it into place, then sync the folder. write_temporary() does the
 * first half and can be used alone, in which case the caller owns the file it names. Helpers
 * report failures through errno, so its text has to be taken before another system call can change
 * it.
 */
#include "engine/settings/AtomicFile.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

// Links followed before a path is taken for a loop.
constexpr int kMaxLinkHops = 40;

// The last system error in words.
std::string error_text() {
    return std::strerror(errno);
}

// One write() may take only part of the data, so the loop drops what was taken and goes on with
// the rest. Empty data succeeds without a call.
bool write_all(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            // A signal interrupted the call before it wrote anything; the same bytes are tried
            // again.
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) {
            errno = ENOSPC;  // nothing written and no error: the device is full
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Makes the rename itself durable; failure here does not undo the write.
void sync_folder(const std::string& path) {
    const std::string parent = std::filesystem::path(path).parent_path().string();
    // A bare file name has no parent part and lies in the current folder.
    const char* folder = parent.empty() ? "." : parent.c_str();
    const int fd = ::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool is_temp_tail(std::string_view tail) {
    // The marker is 5 of the suffix's 11 characters, which leaves 6 random ones: ".tmp-a1B2c3"
    // matches, ".tmp-a1B2" is too short.
    const std::string_view marker = AtomicFile::kTempSuffix.substr(0, 5);  // ".tmp-"
    const std::size_t random_chars = AtomicFile::kTempSuffix.size() - marker.size();
    if (!tail.starts_with(marker) || tail.size() != marker.size() + random_chars) return false;
    for (const char c : tail.substr(marker.size()))
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

}  // namespace

std::string AtomicFile::resolved(const std::string& path) {
    namespace fs = std::filesystem;
    fs::path p = path;
    std::error_code ec;
    for (int hop = 0; hop < kMaxLinkHops && fs::is_symlink(fs::symlink_status(p, ec)); ++hop) {
        const fs::path target = fs::read_symlink(p, ec);
        if (ec) break;
        // A relative link counts from the folder the link is in: "a/link" pointing to "b.cfg"
        // gives "a/b.cfg".
        p = target.is_absolute() ? target : p.parent_path() / target;
    }
    return p.string();
}

std::string AtomicFile::write_temporary(const std::string& target, std::string_view contents,
                                        std::string* why) {
    std::string tmp = target;
    tmp += kTempSuffix;
    // The call fills in the X's inside `tmp` itself, which holds the real name from here on.
    const int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
    if (fd < 0) {
        if (why) *why = "cannot create a temporary file beside '" + target + "': " + error_text();
        return {};
    }
    // mkostemp creates the file readable by its owner alone, and the rename carries that mode to
    // the target, so it is widened here.
    bool ok = ::fchmod(fd, 0644) == 0;
    ok = ok && write_all(fd, contents);
    // The bytes must reach the disk before the rename, or a crash could leave the new name on
    // incomplete content.
    ok = ok && ::fsync(fd) == 0;
    // The first error is the one that tells (close after a failed write
    // reports nothing new).
    const std::string error = ok ? std::string() : error_text();
    const bool closed = ::close(fd) == 0;
    if (ok && closed) return tmp;
    if (why) *why = "cannot write '" + tmp + "': " + (ok ? error_text() : error);
    ::unlink(tmp.c_str());
    return {};
}

WriteResult AtomicFile::write(const std::string& path, std::string_view contents) {
    if (path.empty()) return WriteResult::failed("no file named to write");
    const std::string target = resolved(path);
    std::string why;
    const std::string tmp = write_temporary(target, contents, &why);
    if (tmp.empty()) return WriteResult::failed(why);
    if (std::rename(tmp.c_str(), target.c_str()) != 0) {
        // The message is built before unlink(), which may change errno.
        why = "cannot replace '" + target + "': " + error_text();
        ::unlink(tmp.c_str());
        return WriteResult::failed(why);
    }
    sync_folder(target);
    return WriteResult::done();
}

int AtomicFile::remove_stale_temporaries(const std::filesystem::path& folder,
                                         std::initializer_list<std::string_view> names) {
    namespace fs = std::filesystem;
    std::error_code ec;
    int removed = 0;
    // A folder that cannot be opened ends the loop at once and gives 0.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string file = it->path().filename().string();
        for (const std::string_view name : names) {
            // The prefix test comes first because substr() throws when the name is longer than the
            // file's.
            if (!file.starts_with(name) ||
                !is_temp_tail(std::string_view(file).substr(name.size())))
                continue;
            std::error_code remove_ec;
            if (it->is_regular_file(remove_ec) && fs::remove(it->path(), remove_ec)) ++removed;
        }
    }
    return removed;
}

}  // namespace engine
