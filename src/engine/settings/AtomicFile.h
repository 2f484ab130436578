#pragma once

#include <string>
#include <string_view>

namespace engine {

// Replaces a file's whole content so that a crash or a failed write leaves
// either the old file or the new one, never a mix: the bytes go to a
// temporary file of a name of its own in the same folder
// ("<name>.tmp-XXXXXX"), which is flushed to disk and then renamed over the
// target. Two processes writing the same file at once each publish a whole
// file; readers see the old one or a new one, never a part.
class AtomicFile {
public:
    // Writes `contents` to `path`. False when any step fails; the target is
    // then untouched and the temporary file removed.
    static bool write(const std::string& path, std::string_view contents);
};

}  // namespace engine
