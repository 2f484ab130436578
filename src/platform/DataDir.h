#pragma once

#include <string>

namespace platform {

// The per-user data folder (SDL's preference path for the game), ending in '/'.
// Empty when the platform has none.
std::string user_data_dir();

// Makes `path` ready to be the per-user data folder: created with its parents
// when missing, then checked to be a folder the game can write into. The
// reason it cannot be one ("--data-dir '...': File name too long"), or empty.
std::string prepare_data_dir(const std::string& path);

}  // namespace platform
