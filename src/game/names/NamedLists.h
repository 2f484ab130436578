#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/settings/WriteResult.h"
#include "game/names/NamedField.h"

namespace engine {
class Resources;
}  // namespace engine

namespace game {

// The lists of names a player keeps to race again: one file a list,
// `lists/<name>.json` in the data folder, written whole (atomically) as
// the other saved files are, and the same text as a file to export and
// import. A file that cannot be read as a list is reported with the reason,
// never taken in part.
class NamedLists {
public:
    static constexpr char kFolder[] = "lists";
    static constexpr int kVersion = 1;
    // A list's name stays short: it is a file's name and a line on screen.
    static constexpr std::size_t kMaxListNameChars = 40;
    // Far beyond a full list of the longest names; a larger file is not one.
    static constexpr std::size_t kMaxFileBytes = 1u << 20;

    // A list read back, or why it could not be.
    struct Loaded {
        std::optional<NamedField> field;
        std::string problem;
        // An import of plain text: the lines left out (NameList's notes).
        std::vector<std::string> notes;
    };

    // Whether `name` can name a list (and so a file): not empty, at most
    // kMaxListNameChars characters, no path separators, control characters
    // or leading dot.
    static bool valid_list_name(std::string_view name);

    // The file's text for a list, and reading it back.
    static std::string to_text(std::string_view list_name, const NamedField& field);
    static Loaded from_text(std::string_view text);

    // The names of the saved lists, sorted.
    static std::vector<std::string> saved(const engine::Resources& resources);
    [[nodiscard]] static engine::WriteResult save(const engine::Resources& resources,
                                                  std::string_view list_name,
                                                  const NamedField& field);
    static Loaded load(const engine::Resources& resources, std::string_view list_name);

    // Export and import as a file anywhere: the same text. An import also
    // takes a plain text file of names, one a line.
    [[nodiscard]] static engine::WriteResult export_to(const std::string& path,
                                                       std::string_view list_name,
                                                       const NamedField& field);
    static Loaded import_from(const std::string& path);
};

}  // namespace game
