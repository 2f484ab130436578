#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/settings/Variant.h"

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
// that cannot be read is skipped, and what it held is simply absent.
class ConfigFile {
public:
    // The section every game file uses.
    static constexpr std::string_view kSettingsSection = "Settings";

    // Replaces the content with the file's. False when the file cannot be
    // opened or read (the store is then empty); garbled lines are skipped.
    bool load(const std::string& path);
    // Replaces the content with parsed text; garbled lines are skipped.
    void parse(std::string_view text);
    // Writes the whole store to `path`, replacing the file atomically.
    bool save(const std::string& path) const;
    std::string to_text() const;

    // The value, or nullopt when the section or key is absent.
    std::optional<Variant> get_value(std::string_view section, std::string_view key) const;
    // The value, or `fallback` when absent.
    Variant get_value(std::string_view section, std::string_view key, Variant fallback) const;
    // Sets a key (an existing key keeps its place, a new one goes last).
    // False, and nothing stored, when the section or key name cannot be
    // written (empty, a line break, '=' in a key, ']' in a section, ...).
    bool set_value(std::string_view section, std::string_view key, Variant value);

    bool has_section(std::string_view section) const;
    bool has_section_key(std::string_view section, std::string_view key) const;
    // Section names and a section's keys, in file (or insertion) order.
    std::vector<std::string> sections() const;
    std::vector<std::string> section_keys(std::string_view section) const;
    void erase_section_key(std::string_view section, std::string_view key);
    void erase_section(std::string_view section);
    void clear() { data_ = Variant::object(); }

    // The one way every writer updates a file: read it into a fresh store (a
    // missing or unreadable file gives an empty one), set `values` in
    // `section`, write the whole store back. Keys set by other writers keep
    // their values. False when the write fails.
    static bool write_keys(const std::string& path,
                           const std::vector<std::pair<std::string, Variant>>& values,
                           std::string_view section = kSettingsSection);

    static bool valid_section_name(std::string_view name);
    static bool valid_key(std::string_view key);

private:
    Variant data_ = Variant::object();  // section -> (key -> value), ordered
};

}  // namespace engine
