/*
 * Finds the per-user data folder and checks folders named on the command line. Both checks build
 * their message from the folder's name and return at the first failed test, so an empty string
 * means success. File system errors come back as text instead of exceptions.
 */
#include "platform/DataDir.h"

#include <filesystem>
#include <system_error>

#include <SDL.h>
#include <unistd.h>

namespace platform {

std::string user_data_dir() {
    char* path = SDL_GetPrefPath("Quandrel", "Quandrel");
    if (!path) return {};
    std::string result(path);
    // SDL allocated the path, so SDL must free it, after the copy.
    SDL_free(path);
    // A relative answer would be a folder of wherever the game was started.
    if (!std::filesystem::path(result).is_absolute()) return {};
    return result;
}

const char* const kNoUserDataDir =
    "no data folder: neither XDG_DATA_HOME nor HOME names one (give --data-dir DIR)";

std::string readable_data_dir(const std::string& path) {
    const std::string what = "--data-dir '" + path + "'";
    if (path.empty()) return what + ": no folder given";
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (!std::filesystem::exists(status)) return what + ": no such folder";
    if (!std::filesystem::is_directory(status)) return what + ": not a folder";
    // Listing a folder takes read permission; reaching the files in it takes search permission
    // (X_OK).
    if (::access(path.c_str(), R_OK | X_OK) != 0)
        return what + ": " + std::error_code(errno, std::generic_category()).message();
    return {};
}

std::string prepare_data_dir(const std::string& path) {
    const std::string what = "--data-dir '" + path + "'";
    if (path.empty()) return what + ": no folder given";
    std::error_code ec;
    // A folder that already exists is no error here, so the call can be repeated.
    std::filesystem::create_directories(path, ec);
    if (ec) return what + ": " + ec.message();
    if (!std::filesystem::is_directory(path, ec))
        return what + ": " + (ec ? ec.message() : "not a folder");
    if (::access(path.c_str(), W_OK | X_OK) != 0)
        return what + ": " + std::error_code(errno, std::generic_category()).message();
    return {};
}

}  // namespace platform
