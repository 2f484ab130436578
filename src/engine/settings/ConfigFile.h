#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/settings/Variant.h"
#include "engine/settings/WriteResult.h"

namespace engine {

// The settings store: named sections of key = typed value pairs, kept in the
// order they were read or first set. Text form (docs/settings-format.md):
//
//   [Settings]
//   version=9
//   music_volume=50.0
//   results=[["FRA","DEU"],[]]
//
// Each value is one JSON literal, so integers, reals, booleans, strings and
// nested lists read back with their types. Reading never fails hard: a line
// that cannot be read is skipped, and what it held is simply absent. Reading,
// setting and writing take time linear in the number of keys.
class ConfigFile {
public:
    // The section every game file uses.
    static constexpr std::string_view kSettingsSection = "Settings";
    // Lists nest at most this deep in a value; a deeper value is a garbled
    // line (the game's own values nest two deep).
    static constexpr int kMaxNesting = 32;
    // The name a file that cannot be used is moved to, beside it; later
    // ones are numbered (".bad.1", ".bad.2", ...), never replacing one.
    static constexpr std::string_view kSetAsideSuffix = ".bad";
    // Set-aside copies kept of one file; past that the oldest goes.
    static constexpr int kMaxSetAside = 5;
    // The largest file read: the game's own files are a few kilobytes, and a
    // huge one would only slow every start and every write.
    static constexpr std::size_t kMaxFileBytes = 1u << 20;

    // Replaces the content with the file's. False when the file cannot be
    // opened or read, is not a plain file or is larger than kMaxFileBytes
    // (the store is then empty); garbled lines are skipped.
    bool load(const std::string& path);
    // Replaces the content with parsed text; garbled lines are skipped. A
    // leading UTF-8 byte-order mark is skipped; lines end in LF, CRLF or CR.
    void parse(std::string_view text);
    // Writes the whole store to `path`, replacing the file atomically.
    WriteResult save(const std::string& path) const;
    std::string to_text() const;

    // The value, or nullopt when the section or key is absent.
    std::optional<Variant> get_value(std::string_view section, std::string_view key) const;
    // The value, or `fallback` when absent.
    Variant get_value(std::string_view section, std::string_view key, Variant fallback) const;
    // Sets a key (an existing key keeps its place, a new one goes last).
    // False, and nothing stored, when the section or key name cannot be
    // written (empty, a line break, '=' in a key, ']' in a section, ...) or
    // the value cannot be (nested deeper than kMaxNesting, a real that is
    // not finite).
    bool set_value(std::string_view section, std::string_view key, Variant value);

    bool has_section(std::string_view section) const;
    bool has_section_key(std::string_view section, std::string_view key) const;
    // Section names and a section's keys, in file (or insertion) order.
    std::vector<std::string> sections() const;
    std::vector<std::string> section_keys(std::string_view section) const;
    void erase_section_key(std::string_view section, std::string_view key);
    void erase_section(std::string_view section);
    void clear();

    // Lines of the last parse or load that were neither blank, a comment, a
    // header nor a readable entry.
    std::size_t skipped_lines() const { return skipped_lines_; }

    // The one way every writer changes a file: under the lock of the file's
    // folder (FolderLock), read it into a fresh store, let `change` change
    // it, write the whole store back, so that a value computed from the one
    // read (a count added to) never loses another process's change. A
    // missing file gives an empty store; one that is there but cannot be
    // read is set aside first, never overwritten. `change` returns false to
    // write nothing. Fails, saying why, when the folder cannot be locked, an
    // unreadable file cannot be set aside or the write fails.
    static WriteResult update(const std::string& path,
                              const std::function<bool(ConfigFile&)>& change);
    // update() setting `values` in `section`. Keys set by other writers, in
    // this process or another, keep their values.
    static WriteResult write_keys(const std::string& path,
                                  const std::vector<std::pair<std::string, Variant>>& values,
                                  std::string_view section = kSettingsSection);
    // Renames `path` (the file its links name) to the first free set-aside
    // name beside it, so that a file the game cannot use is kept rather than
    // overwritten; with kMaxSetAside taken the oldest of them goes. Call
    // under the folder's lock. False when the rename fails.
    static bool set_aside(const std::string& path);
    // Keeps a copy of `path` under the next set-aside name, the file itself
    // staying; for a file read in part. False when no copy could be made.
    static bool set_aside_copy(const std::string& path);

    static bool valid_section_name(std::string_view name);
    static bool valid_key(std::string_view key);
    // Whether a value can be stored and read back the same: lists and
    // objects nested at most kMaxNesting deep, reals finite.
    static bool storable(const Variant& value);

private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const noexcept {
            return std::hash<std::string_view>{}(s);
        }
    };
    using NameIndex = std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>>;

    // One section's entries in order, and where each key stands among them.
    struct Section {
        std::string name;
        std::vector<std::pair<std::string, Variant>> entries;
        NameIndex index;

        const Variant* find(std::string_view key) const;
        void set(std::string_view key, Variant value);
        void erase(std::string_view key);
    };

    const Section* find_section(std::string_view name) const;
    Section& section(std::string_view name);  // created when absent

    std::vector<Section> sections_;
    NameIndex section_index_;
    std::size_t skipped_lines_ = 0;
};

}  // namespace engine
