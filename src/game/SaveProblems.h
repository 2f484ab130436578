#pragma once

#include <array>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Node.h"
#include "engine/settings/WriteResult.h"

namespace engine {
class SceneTree;
}  // namespace engine

namespace game {

// What went wrong with the data folder's files in this session of the game:
// the failed writes and the unknown settings keys, each logged on the
// services console. It lives under the tree's root beside the game scene
// (SceneTree::add_global), because the scene is rebuilt at every return to
// the menu and a folder that cannot be written fails again each time: the
// player is told once per file, the log names every failure and each unknown
// key once.
class SaveProblems : public engine::Node {
public:
    // The files the game writes.
    enum class File { Settings, Autosave, History, Championship };
    static constexpr std::size_t kFiles = 4;

    explicit SaveProblems(std::string name = "SaveProblems");
    std::string_view type_name() const override { return "SaveProblems"; }

    // The tree's record, made on first use.
    static SaveProblems& of(engine::SceneTree& tree);

    // A write of `file` that failed (`result` says why): logged. True the
    // first time `file` failed in this session, when the player is to be
    // told. Nothing for a write that succeeded (false).
    bool failed(File file, const engine::WriteResult& result);
    // Writes of `file` that failed in this session.
    int failures(File file) const { return failures_[static_cast<std::size_t>(file)]; }

    // A key of the settings file `path` that names no setting: logged the
    // first time in this session.
    void unknown_key(const std::string& path, const std::string& key);

    // The message key of the note that tells the player `file` failed.
    static std::string_view note_key(File file);

private:
    std::array<int, kFiles> failures_{};
    std::set<std::string> keys_told_;
};

}  // namespace game
