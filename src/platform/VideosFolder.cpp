/*
 * Works out the user's videos folder without creating it or checking that it exists. find() picks
 * the configuration folder from the environment and passes the text of user-dirs.dirs to
 * from_user_dirs(), which reads it as plain lines without running a shell. An empty path at that
 * stage leads to the fallback under the home folder.
 */
#include "platform/VideosFolder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace platform {

std::filesystem::path VideosFolder::from_user_dirs(const std::string& text,
                                                   const std::filesystem::path& home) {
    std::istringstream in(text);
    std::string found;
    for (std::string line; std::getline(in, line);) {
        const auto start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line[start] == '#') continue;
        constexpr std::string_view kKey = "XDG_VIDEOS_DIR=";
        // The key must include its '=' directly, so "XDG_VIDEOS_DIR = x" is passed over.
        if (line.compare(start, kKey.size(), kKey) != 0) continue;
        std::string value = line.substr(start + kKey.size());
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        found = value;  // the last entry holds, as the shell reads it
    }
    // A last entry of "" ends here too, even when an earlier line named a folder.
    if (found.empty()) return {};
    if (found.rfind("$HOME", 0) == 0) {
        if (home.empty()) return {};
        // With home /home/u, "$HOME/Clips" leaves "/Clips", then "Clips", giving /home/u/Clips.
        // The slash has to go because joining an absolute path would replace home.
        std::string rest = found.substr(5);
        if (!rest.empty() && rest.front() == '/') rest.erase(0, 1);
        // "$HOME/" alone means the home folder itself: no videos folder of its own.
        return rest.empty() ? std::filesystem::path{} : home / rest;
    }
    // Only absolute paths are valid in user-dirs.dirs.
    return found.front() == '/' ? std::filesystem::path(found) : std::filesystem::path{};
}

std::filesystem::path VideosFolder::find() {
    const char* home_env = std::getenv("HOME");
    // A variable set to nothing counts as unset.
    const std::filesystem::path home = home_env && *home_env ? home_env : "";
    const char* config_env = std::getenv("XDG_CONFIG_HOME");
    const std::filesystem::path config =
        config_env && *config_env ? std::filesystem::path(config_env)
                                  : (home.empty() ? std::filesystem::path{} : home / ".config");
    if (!config.empty()) {
        std::ifstream file(config / "user-dirs.dirs");
        if (file) {
            std::stringstream text;
            text << file.rdbuf();
            if (auto folder = from_user_dirs(text.str(), home); !folder.empty()) return folder;
        }
    }
    return home.empty() ? std::filesystem::path{} : home / "Videos";
}

}  // namespace platform
