#pragma once

namespace game {

// Settings file format version, written as "version".
inline constexpr int kCurrentVersion = 9;
// Version shown in the credits.
inline constexpr const char* kVersionName = "1.4";

}  // namespace game
