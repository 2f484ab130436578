#pragma once

#include <filesystem>

namespace platform {

// Where the user keeps videos, as the XDG user directories say: the
// XDG_VIDEOS_DIR entry of $XDG_CONFIG_HOME/user-dirs.dirs (~/.config by
// default), else ~/Videos; empty without a home folder.
class VideosFolder {
public:
    static std::filesystem::path find();
    // The folder an XDG user-dirs.dirs file's text names for videos, with
    // $HOME expanded; empty when it names none.
    static std::filesystem::path from_user_dirs(const std::string& text,
                                                const std::filesystem::path& home);
};

}  // namespace platform
