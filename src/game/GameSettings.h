#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/settings/Variant.h"

namespace game {

// The player's selections and options. Every field but sel_country_id is
// kept in settings.cfg under the key of the same name; the table in
// GameSettings.cpp names each key once, with its type and valid range, and
// both reading and writing follow from it.
struct GameSettings {
    // The most hearts a settings file can hold: far more than a player
    // earns, and room to add to without overflow.
    static constexpr int max_hearts = 1'000'000;

    int hearts = 1;
    std::optional<int> sel_country_id;  // the selection screen's list index, not persisted
    std::optional<std::string> sel_country_iso;
    std::string sel_track_id = "1";
    std::vector<std::string> unlocked_tracks{"1"};
    std::vector<std::string> unlocked_states_isos;
    int elim_per_lap = 20;
    bool random_tracks = false;
    bool highlight_country = true;
    double music_volume = 50;  // 0..100
    double sfx_volume = 100;   // 0..100
    // Whether the race's decisive moments play in slow motion. (The speed
    // belongs to each race, see RaceState::watch_speed; files from before
    // keep a "watch_speed" key that nothing reads.)
    bool slow_motion = true;
    // The participant selection ("ob_presets_idx", "selected_isos"), kept for
    // the marble selection screen to take.
    std::optional<int> saved_presets_idx;
    std::optional<std::vector<std::string>> saved_selected_isos;

    // Reads the settings file at `path` into the fields (nothing when the
    // path is empty or there is no file) and returns its "language", if it
    // holds one. A file that is there but yields nothing (unreadable, or not
    // one line of it readable) is kept aside as "<path>.bad" (numbered when
    // one is there already).
    std::optional<std::string> load(const std::string& path);
    // Assigns a value read from settings.cfg to the field its key names;
    // false for any other key. A value of the wrong type leaves the field
    // alone; a number out of the field's range is brought into it.
    bool assign(std::string_view key, const engine::Variant& value);
    // The stored form of the fields named by `keys`, in that order (every
    // key of the table, in its order, when empty); an unset optional is
    // left out.
    std::vector<std::pair<std::string, engine::Variant>> values(
        std::initializer_list<std::string_view> keys = {}) const;
    // Writes values(keys) into the settings file at `path` (nothing when the
    // path is empty); false when the write fails.
    bool save(const std::string& path, std::initializer_list<std::string_view> keys) const;
    // Every key of the table, in its order.
    static std::vector<std::string_view> keys();

    // Hearts and unlocks change as one step on the settings file at `path`
    // (in memory only when the path is empty): under the folder's lock the
    // file's count and lists are read, changed and written back, and the
    // fields take the result, so that games sharing the folder add up
    // rather than write back what each read at its start.
    //
    // Adds `delta` hearts (negative: spends them), kept within 0 to
    // max_hearts. False, and nothing spent, when fewer than -delta are held.
    bool add_hearts(const std::string& path, int delta);
    // Spends `cost` hearts on adding `item` to the list under `list_key`
    // ("unlocked_tracks", "unlocked_states_isos"). False, and nothing spent,
    // when fewer hearts are held; true without spending when the item is
    // unlocked already.
    bool unlock(const std::string& path, std::string_view list_key, const std::string& item,
                int cost);
};

}  // namespace game
