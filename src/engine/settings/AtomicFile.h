#pragma once

#include <string>
#include <string_view>

namespace engine {

// Replaces a file's whole content so that a crash or a failed write leaves
// either the old file or the new one, never a mix: the bytes go to a
// temporary file in the same folder ("<name>.tmp"), which is flushed to disk
// and then renamed over the target.
class AtomicFile {
public:
    // Writes `contents` to `path`. False when any step fails; the target is
    // then untouched and the temporary file removed.
    static bool write(const std::string& path, std::string_view contents);
    // The temporary file write() uses for `path`.
    static std::string temp_path(const std::string& path);
};

}  // namespace engine
