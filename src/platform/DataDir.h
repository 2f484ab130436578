#pragma once

#include <string>

namespace platform {

// The per-user data folder (SDL's preference path for the game), ending in '/'.
// Empty when the platform has none, or only a relative one: a game started
// elsewhere must never read or write files of the current folder.
std::string user_data_dir();
// What a command says when user_data_dir() is empty.
extern const char* const kNoUserDataDir;

// Checks that `path` is a folder whose files can be read, changing nothing
// (a read-only command's --data-dir). The reason it is not, or empty.
std::string readable_data_dir(const std::string& path);

// Makes `path` ready to be the per-user data folder: created with its parents
// when missing, then checked to be a folder the game can write into. The
// reason it cannot be one ("--data-dir '...': File name too long"), or empty.
std::string prepare_data_dir(const std::string& path);

}  // namespace platform
