#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {
class Resources;
}

namespace game {

// Plain marble scenes for a content set that lacks the packaged catalogue
// (a partial checkout, a test fixture): one country marble per code, named by
// its code, with the standard marble values, on a 22 px grid in the drum.
class StandInCatalogue {
public:
    // Writes scenes/countries/<CODE>.scene under `root` for every code.
    static void write(const std::filesystem::path& root, const std::vector<std::string>& codes);
    // When `resources` has no country scenes, writes the stand-ins under `root`
    // and adds it as a content root. True when it did.
    static bool ensure(engine::Resources& resources, const std::filesystem::path& root,
                       const std::vector<std::string>& codes);
};

}  // namespace game
