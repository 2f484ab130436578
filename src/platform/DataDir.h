#pragma once

#include <string>

namespace platform {

// The per-user data folder (SDL's preference path for the game), ending in '/'.
// Empty when the platform has none.
std::string user_data_dir();

}  // namespace platform
