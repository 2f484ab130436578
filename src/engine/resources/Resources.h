#pragma once

#include <cstddef>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/NodeRegistry.h"
#include "engine/resources/TextureCache.h"

namespace engine {

class PackedScene;

// The game's packaged content, read by packaged path ("scenes/countries/FRA.scene"):
// an ordered list of content roots (the source assets first, then the
// folder the build stages fonts into); the first root that has a file wins.
// Paths come from content and outside input, so any path that could leave
// the roots (a ".." step, an absolute path, a backslash) is refused.
// Also holds the registry of node classes its scenes are built with, and
// knows the per-user data folder that holds settings.cfg and autosave.cfg.
// Owned by whoever starts the game (inside its engine::Services) and reached
// by nodes through tree()->resources().
class Resources {
public:
    Resources();
    ~Resources();
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;

    void set_roots(std::vector<std::filesystem::path> roots);
    void add_root(std::filesystem::path root);
    const std::vector<std::filesystem::path>& roots() const { return roots_; }

    // The canonical form of a packaged path ("a//b/./c/" -> "a/b/c"; "" is the
    // top of the roots), or nullopt when it is absolute, has a ".." step, a
    // backslash, a drive letter or a NUL byte.
    static std::optional<std::string> normalize(std::string_view path);

    // Entries of a packaged folder, merged over every root that has it:
    // whole names ("FRA.scene", "usa"), no "." "..", no hidden entries (names
    // beginning with a point), sorted by their bytes so every platform lists
    // the same order. Empty when no root has the folder or the path is refused.
    std::vector<std::string> list_dir(std::string_view path) const;
    bool exists(std::string_view path) const;
    bool is_dir(std::string_view path) const;
    // The file's bytes (at most max_bytes), or nullopt when missing, a folder,
    // unreadable or refused.
    std::optional<std::string> read_text(std::string_view path) const;
    std::optional<std::string> read_bytes(
        std::string_view path,
        std::size_t max_bytes = std::numeric_limits<std::size_t>::max()) const;
    // The file system path of the first root's copy; empty when missing or refused.
    std::string absolute(std::string_view path) const;

    // The parsed scene, loaded once and shared; nullptr when the file, or a
    // scene it includes, is missing or cannot be read as a scene, and then
    // `why` (when given) says which and what is wrong.
    std::shared_ptr<const PackedScene> load_scene(std::string_view path,
                                                  std::string* why = nullptr);
    // A new node tree of the scene at `path`; nullptr when it cannot be
    // loaded or built, and then `why` (when given) says why.
    std::unique_ptr<Node> instantiate(std::string_view path, std::string* why = nullptr);
    void clear_scene_cache() { scenes_.clear(); }

    TextureCache& textures() { return textures_; }

    // The classes load_scene()'s scenes are instantiated with.
    NodeRegistry& registry() { return registry_; }
    const NodeRegistry& registry() const { return registry_; }

    // The per-user data folder; user_path("settings.cfg") is the file in it
    // (empty when the name is refused or no folder is set).
    void set_user_dir(std::filesystem::path dir) { user_dir_ = std::move(dir); }
    const std::filesystem::path& user_dir() const { return user_dir_; }
    std::string user_path(std::string_view name) const;

private:
    friend class PackedScene;
    // Finds the first root's copy of a normalized path.
    std::optional<std::filesystem::path> locate(const std::string& normalized) const;

    std::vector<std::filesystem::path> roots_;
    std::filesystem::path user_dir_;
    std::map<std::string, std::shared_ptr<const PackedScene>, std::less<>> scenes_;
    std::set<std::string, std::less<>> loading_;  // scenes being parsed, to catch cycles
    TextureCache textures_;
    NodeRegistry registry_;
};

}  // namespace engine
