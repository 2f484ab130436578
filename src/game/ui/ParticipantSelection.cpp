/*
 * Builds two lists for each subdivision folder of the catalogue, the display names and the codes,
 * and finds such a list by its folder. The member overload hands its own two lists to the static
 * one, which does the work.
 */
#include "game/ui/ParticipantSelection.h"

#include "engine/resources/PackedScene.h"
#include "engine/resources/Resources.h"
#include "game/Catalogue.h"
#include "game/RaceRules.h"

namespace game {

ParticipantSelection::~ParticipantSelection() = default;

void ParticipantSelection::add_subdivision_lists(const Catalogue& catalogue,
                                                 engine::Resources& resources) {
    add_subdivision_lists(catalogue, resources, state_names, state_isos);
}

void ParticipantSelection::add_subdivision_lists(const Catalogue& catalogue,
                                                 engine::Resources& resources,
                                                 FolderLists& names_out, FolderLists& isos_out) {
    for (const auto& [folder, files] : catalogue.state_scene_files()) {
        std::vector<std::string> names;
        std::vector<std::string> codes;
        names.reserve(files.size());
        codes.reserve(files.size());
        for (const auto& file : files) {
            const std::string path = "scenes/states/" + folder + "/" + file;
            const auto scene = resources.load_scene(path);
            // A scene that does not load still adds an empty name, so an index means the same
            // subdivision in both lists.
            names.push_back(scene ? scene->root_name() : std::string());
            codes.push_back(race_rules::marble_code(path));
        }
        names_out.emplace_back(folder, std::move(names));
        isos_out.emplace_back(folder, std::move(codes));
    }
}

const std::vector<std::string>* ParticipantSelection::folder_list(const FolderLists& lists,
                                                                  const std::string& folder) {
    // The first match wins. The pointer leads into lists, so it must not be kept while that vector
    // grows.
    for (const auto& [name, list] : lists)
        if (name == folder) return &list;
    return nullptr;
}

}  // namespace game
