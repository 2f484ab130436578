/*
 * Lists the packaged marbles and tracks and turns their codes and ids into scene paths. build()
 * fills the lists from the folders and has to run before translate_country_names(), which numbers
 * its keys by the country order. The static functions use no catalogue state and look straight
 * into the resources, so they work without a build.
 */
#include "game/Catalogue.h"

#include <algorithm>

#include "engine/locale/Localisation.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/resources/PackedScene.h"
#include "engine/resources/Resources.h"
#include "game/RaceRules.h"

namespace game {
namespace {

constexpr const char* kCountriesDir = "scenes/countries";
constexpr const char* kStatesDir = "scenes/states";
constexpr const char* kTracksDir = "scenes/tracks";
constexpr const char* kSceneExt = ".scene";

bool has_scene_ext(const std::string& name) {
    // The strict comparison rejects a file named just ".scene", which has no code before the
    // extension.
    return name.size() > std::string_view(kSceneExt).size() && name.ends_with(kSceneExt);
}

bool all_digits(const std::string& s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Scene files of a packaged folder, sorted by the root names of the scenes.
std::vector<std::string> sorted_marble_files(engine::Resources& res, const std::string& dir) {
    // The order comes from the root name inside each scene, but callers need the file name, so
    // both travel together through the sort.
    std::vector<std::pair<std::string, std::string>> pairs;  // (root name, file name)
    for (const auto& name : Catalogue::get_dir_files(res, dir)) {
        if (!has_scene_ext(name)) continue;
        const auto scene = res.load_scene(dir + "/" + name);
        // A scene that fails to load is left out of the list instead of stopping the build.
        if (!scene) continue;
        pairs.emplace_back(scene->root_name(), name);
    }
    std::sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) {
        return race_rules::display_name_less(a.first, b.first);
    });
    std::vector<std::string> files;
    files.reserve(pairs.size());
    for (auto& p : pairs) files.push_back(std::move(p.second));
    return files;
}

}  // namespace

void Catalogue::build(engine::Resources& resources) {
    country_scene_files_ = sorted_marble_files(resources, kCountriesDir);

    // Subdivisions, folder by folder in listing order.
    state_scene_files_.clear();
    for (const auto& folder : get_dir_files(resources, kStatesDir)) {
        const std::string dir = std::string(kStatesDir) + "/" + folder;
        // Loose files beside the folders are skipped. A folder without usable scenes still gets an
        // entry, with an empty list.
        if (!resources.is_dir(dir)) continue;
        state_scene_files_.emplace_back(folder, sorted_marble_files(resources, dir));
    }

    // Tracks, by numeric id.
    std::vector<long long> ids;
    for (const auto& name : get_dir_files(resources, kTracksDir))
        if (all_digits(name)) ids.push_back(std::stoll(name));
    // Sorted as numbers, so 2 comes before 10; as text, "10" would come first.
    std::sort(ids.begin(), ids.end());
    track_folders_ids_.clear();
    for (long long id : ids) track_folders_ids_.push_back(std::to_string(id));
}

void Catalogue::translate_country_names(const engine::Localisation& localisation) {
    country_names_.clear();
    // Keys count from 1 in the sorted order: the file at index 0 takes COUNTRY_1. The names stay
    // parallel to the country files, so a change in that order shifts which key each country gets.
    for (std::size_t i = 0; i < country_scene_files_.size(); ++i)
        country_names_.push_back(localisation.tr("COUNTRY_" + std::to_string(i + 1)));
}

std::vector<std::string> Catalogue::get_dir_files(const engine::Resources& resources,
                                                  const std::string& path) {
    return resources.list_dir(path);
}

bool Catalogue::sort_countries_alphabetically(const std::string& name_a,
                                              const std::string& name_b) {
    return race_rules::display_name_less(name_a, name_b);
}

// Looks among the countries first, unless subdivision_only is set, then in the one states folder
// its code selects. "US-TX" tries scenes/countries/US-TX.scene, then
// scenes/states/usa/US-TX.scene. The result is empty for an empty code, an unmatched prefix or a
// file that does not exist.
std::optional<std::string> Catalogue::marble_scene_path(const engine::Resources& res,
                                                        const std::string& code,
                                                        bool subdivision_only) {
    if (code.empty()) return std::nullopt;
    if (!subdivision_only) {
        std::string p = std::string(kCountriesDir) + "/" + code + kSceneExt;
        if (res.exists(p)) return p;
    }
    const char* folder = nullptr;
    // The tag is found anywhere in the code, and the first match in this order decides the folder.
    if (code.find("US-") != std::string::npos)
        folder = "usa";
    else if (code.find("CA-") != std::string::npos)
        folder = "can";
    else if (code.find("GB-") != std::string::npos)
        folder = "eng";
    if (!folder) return std::nullopt;
    std::string p = std::string(kStatesDir) + "/" + folder + "/" + code + kSceneExt;
    if (!res.exists(p)) return std::nullopt;
    return p;
}

std::string Catalogue::country_scene_path(const std::string& file) {
    return std::string(kCountriesDir) + "/" + file;
}

// Reads the texture from the scene's stored nodes without instantiating the marble. Only an
// S_Round directly under a ColShape, itself directly under the root, counts; one without a string
// texture is passed over, and the result is empty when none fits.
std::string Catalogue::round_flag_texture(const engine::PackedScene& marble_scene) {
    for (const auto& shape : marble_scene.root().children) {
        if (shape->name != "ColShape") continue;
        for (const auto& sprite : shape->children) {
            if (sprite->name != "S_Round") continue;
            const auto it = sprite->props.find("texture");
            if (it != sprite->props.end() && it->is_string()) return it->get<std::string>();
        }
    }
    return {};
}

// Returns null when the code has no scene file or that scene does not load, so callers must check
// before using the body.
std::unique_ptr<engine::PhysicsBody> Catalogue::create_marble(engine::Resources& resources,
                                                              const std::string& code,
                                                              bool subdivision_only) {
    const auto path = marble_scene_path(resources, code, subdivision_only);
    if (!path) return nullptr;
    const auto scene = resources.load_scene(*path);
    if (!scene) return nullptr;
    return scene->instantiate_as<engine::PhysicsBody>();
}

bool Catalogue::track_exists(const engine::Resources& resources, const std::string& id) {
    // An empty id fails the digit check, so no path is looked up for it.
    return all_digits(id) && resources.exists(track_scene_path(id));
}

std::string Catalogue::track_scene_path(const std::string& id) {
    return std::string(kTracksDir) + "/" + id + "/track.scene";
}

// Keeps the order of the unlocked list and drops repeats and ids without a track scene: "3", "1",
// "3" gives "3", "1" when both tracks exist. The linear search for repeats suits short lists.
std::vector<std::string> Catalogue::raceable_tracks(const engine::Resources& resources,
                                                    const std::vector<std::string>& unlocked) {
    std::vector<std::string> out;
    for (const auto& id : unlocked)
        if (track_exists(resources, id) && std::find(out.begin(), out.end(), id) == out.end())
            out.push_back(id);
    return out;
}

}  // namespace game
