#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Localisation;
class PackedScene;
class PhysicsBody;
class Resources;
}  // namespace engine

namespace game {

// The packaged marbles and tracks: country scenes, subdivision scenes per
// folder and track ids, scanned once at start-up and read-only after; the
// country names follow the language. The static helpers read the store
// they are given.
class Catalogue {
public:
    // Scans the packaged country, subdivision and track folders.
    void build(engine::Resources& resources);
    // country_names in the current language of `localisation`.
    void translate_country_names(const engine::Localisation& localisation);

    // File names in catalogue order.
    const std::vector<std::string>& country_scene_files() const { return country_scene_files_; }
    // "COUNTRY_<i+1>" in the current language.
    const std::vector<std::string>& country_names() const { return country_names_; }
    // (folder name, file names sorted like the countries) per subdivision folder.
    const std::vector<std::pair<std::string, std::vector<std::string>>>& state_scene_files() const {
        return state_scene_files_;
    }
    // Track ids in ascending numeric order.
    const std::vector<std::string>& track_folders_ids() const { return track_folders_ids_; }

    // Entries of a packaged folder under their whole names (see Resources::list_dir).
    static std::vector<std::string> get_dir_files(const engine::Resources& resources,
                                                  const std::string& path);
    // Catalogue order: by the root names of the scenes, compared by code point.
    static bool sort_countries_alphabetically(const std::string& name_a, const std::string& name_b);
    // The packaged scene path of a marble code, or nullopt when it has none.
    // With subdivision_only, the countries folder is not tried.
    static std::optional<std::string> marble_scene_path(const engine::Resources& resources,
                                                        const std::string& code,
                                                        bool subdivision_only = false);
    // The packaged scene path of a country marble file of country_scene_files().
    static std::string country_scene_path(const std::string& file);
    // The texture of a marble scene's round flag (ColShape/S_Round), read
    // from the parsed file without building the marble; empty when it has none.
    static std::string round_flag_texture(const engine::PackedScene& marble_scene);
    // A new marble body for a code (nullptr when the code has no scene).
    static std::unique_ptr<engine::PhysicsBody> create_marble(engine::Resources& resources,
                                                              const std::string& code,
                                                              bool subdivision_only = false);
    // Whether a track id names a packaged track scene.
    static bool track_exists(const engine::Resources& resources, const std::string& id);
    // The packaged scene path of a track.
    static std::string track_scene_path(const std::string& id);
    // The tracks of `unlocked` a race can run on: those with a scene, each
    // once, in their order.
    static std::vector<std::string> raceable_tracks(const engine::Resources& resources,
                                                    const std::vector<std::string>& unlocked);

private:
    std::vector<std::string> country_scene_files_;
    std::vector<std::string> country_names_;
    std::vector<std::pair<std::string, std::vector<std::string>>> state_scene_files_;
    std::vector<std::string> track_folders_ids_;
};

}  // namespace game
