/*
 * Records failed writes and unknown settings keys on one node under the tree's root, which callers
 * reach through the of() lookup. A failed write is logged with a sentence chosen by file and then
 * counted, and that count decides whether the caller is asked to tell the player. Unknown keys are
 * remembered in a set instead, and the message key for the player's note depends on the file
 * alone.
 */
#include "game/SaveProblems.h"

#include <memory>

#include "engine/core/SceneTree.h"
#include "engine/services/Services.h"

namespace game {
namespace {

// What was lost, as the log says it.
std::string_view what_failed(SaveProblems::File file) {
    switch (file) {
        case SaveProblems::File::Settings:
            return "the settings could not be saved";
        case SaveProblems::File::Autosave:
            return "the race could not be saved to continue later";
        case SaveProblems::File::History:
            return "the race could not be booked in the race history";
        case SaveProblems::File::Championship:
            return "the championship could not be saved";
    }
    return "a file could not be saved";
}

}  // namespace

SaveProblems::SaveProblems(std::string name) : engine::Node(std::move(name)) {}

SaveProblems& SaveProblems::of(engine::SceneTree& tree) {
    for (const auto& c : tree.root().children())
        if (auto* record = dynamic_cast<SaveProblems*>(c.get())) return *record;
    // The tree takes ownership of the new node; the cast holds because the object handed over is a
    // SaveProblems.
    return *static_cast<SaveProblems*>(tree.add_global(std::make_unique<SaveProblems>()));
}

bool SaveProblems::failed(File file, const engine::WriteResult& result) {
    if (result.ok()) return false;
    if (tree()) tree()->services().print(std::string(what_failed(file)) + ": " + result.reason());
    // Counted even without a tree to log through. The increment comes before the comparison, so
    // the first failure of a file gives 1 and true, the second 2 and false.
    return ++failures_[static_cast<std::size_t>(file)] == 1;
}

void SaveProblems::unknown_key(const std::string& path, const std::string& key) {
    // The newline keeps path and key apart: without it, "a" with "bc" and "ab" with "c" would
    // share one entry.
    if (!keys_told_.insert(path + '\n' + key).second || !tree()) return;
    tree()->services().print(path + ": \"" + key +
                             "\" is not a setting of this game; it is ignored and kept");
}

std::string_view SaveProblems::note_key(File file) {
    switch (file) {
        case File::Settings:
            return "SAVE_FAILED_SETTINGS";
        case File::Autosave:
            return "SAVE_FAILED_RACE";
        case File::History:
            return "SAVE_FAILED_HISTORY";
        case File::Championship:
            return "SAVE_FAILED_CHAMPIONSHIP";
    }
    return "SAVE_FAILED_SETTINGS";
}

}  // namespace game
