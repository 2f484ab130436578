#include "game/ui/ParticipantSelection.h"

#include "engine/core/SceneTree.h"
#include "engine/resources/PackedScene.h"
#include "engine/resources/Resources.h"
#include "game/App.h"
#include "game/RaceRules.h"

namespace game {

ParticipantSelection::~ParticipantSelection() = default;

void ParticipantSelection::add_subdivision_lists(const App& app) {
    add_subdivision_lists(app, state_names, state_isos);
}

void ParticipantSelection::add_subdivision_lists(const App& app, FolderLists& names_out,
                                                 FolderLists& isos_out) {
    auto& res = app.tree()->resources();
    for (const auto& [folder, files] : app.catalogue().state_scene_files()) {
        std::vector<std::string> names;
        std::vector<std::string> codes;
        names.reserve(files.size());
        codes.reserve(files.size());
        for (const auto& file : files) {
            const std::string path = "scenes/states/" + folder + "/" + file;
            const auto scene = res.load_scene(path);
            names.push_back(scene ? scene->root_name() : std::string());
            codes.push_back(race_rules::marble_code(path));
        }
        names_out.emplace_back(folder, std::move(names));
        isos_out.emplace_back(folder, std::move(codes));
    }
}

const std::vector<std::string>* ParticipantSelection::folder_list(const FolderLists& lists,
                                                                  const std::string& folder) {
    for (const auto& [name, list] : lists)
        if (name == folder) return &list;
    return nullptr;
}

}  // namespace game
