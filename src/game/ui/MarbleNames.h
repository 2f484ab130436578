#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {
class Resources;
}  // namespace engine

namespace game {

class Catalogue;

// Every packaged marble's name in the game's current language, by code:
// the countries of the catalogue and the subdivisions of its folders.
class MarbleNames {
public:
    MarbleNames() = default;
    // The names as the catalogue has them now (the subdivisions' read from
    // their scenes in `resources`).
    MarbleNames(const Catalogue& catalogue, engine::Resources& resources);

    // The marble's name, or its code when it has none.
    const std::string& of(const std::string& code) const;
    bool empty() const { return names_.empty(); }

    // `text` in lower case, for a search that ignores case: ASCII, the Latin
    // letters with accents, Greek and Cyrillic; other scripts have no case
    // or are kept as they are.
    static std::string folded(std::string_view text);

private:
    std::unordered_map<std::string, std::string> names_;
};

}  // namespace game
