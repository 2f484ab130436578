#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/settings/WriteResult.h"

namespace engine {

// Replaces a file's whole content so that a crash or a failed write leaves
// either the old file or the new one, never a mix: the bytes go to a
// temporary file of a name of its own in the same folder
// ("<name>.tmp-XXXXXX"), which is flushed to disk and then renamed over the
// target. Two processes writing the same file at once each publish a whole
// file; readers see the old one or a new one, never a part. A symbolic link
// is written through: the temporary goes beside the file the link names and
// is renamed there, so the link stays a link.
class AtomicFile {
public:
    // What the temporaries' names add to the target's: mkstemp fills the X's.
    static constexpr std::string_view kTempSuffix = ".tmp-XXXXXX";

    // Writes `contents` to `path`. A failure says which step failed and why;
    // the target is then untouched and the temporary file removed.
    static WriteResult write(const std::string& path, std::string_view contents);
    // Writes `contents` to a fresh temporary beside `target`, flushed to
    // disk: its name, or empty when that failed (nothing is left then, and
    // `why`, when given, says what went wrong).
    static std::string write_temporary(const std::string& target, std::string_view contents,
                                       std::string* why = nullptr);
    // The file `path` names once its symbolic links are followed (a dangling
    // link names the file it would create); `path` itself when it is none.
    static std::string resolved(const std::string& path);
    // Removes the temporaries that writes of `names` in `folder` left when
    // the process died between creating and renaming them. Only safe while
    // every writer of the folder is shut out (under its FolderLock). The
    // number removed.
    static int remove_stale_temporaries(const std::filesystem::path& folder,
                                        std::initializer_list<std::string_view> names);
};

}  // namespace engine
