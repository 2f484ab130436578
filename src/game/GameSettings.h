#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/settings/Variant.h"
#include "engine/settings/WriteResult.h"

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

    // What reading the settings file found besides the settings.
    struct Loaded {
        // Its "language", if it holds one.
        std::optional<std::string> language;
        // Keys of its section "Settings" that name no setting (mistyped or
        // hand-edited), in file order; they are ignored, and writers keep
        // them. Keys older versions of the game stored are not among them.
        std::vector<std::string> unknown_keys;
    };
    // Reads the settings file at `path` into the fields (nothing when the
    // path is empty or there is no file). A file that is there but yields
    // nothing (unreadable, or not one line of it readable) is kept aside as
    // "<path>.bad" (numbered when one is there already).
    Loaded load(const std::string& path);
    // Assigns a value read from settings.cfg to the field its key names;
    // false for any other key. A value of the wrong type leaves the field
    // alone; a number out of the field's range is brought into it.
    bool assign(std::string_view key, const engine::Variant& value);
    // The stored form of the fields named by `keys`, in that order (every
    // key of the table, in its order, when empty); an unset optional is
    // left out.
    std::vector<std::pair<std::string, engine::Variant>> values(
        std::initializer_list<std::string_view> keys = {}) const;
    // Writes values(keys) into the settings file at `path` (nothing, and
    // done, when the path is empty); a failure says why.
    [[nodiscard]] engine::WriteResult save(const std::string& path,
                                           std::initializer_list<std::string_view> keys) const;
    // Every key of the table, in its order.
    static std::vector<std::string_view> keys();

    // Hearts and unlocks change as one step on the settings file at `path`
    // (in memory only when the path is empty): under the folder's lock the
    // file's count and lists are read, changed and written back, and the
    // fields take the result, so that games sharing the folder add up
    // rather than write back what each read at its start.
    //
    // What a change of hearts came to: whether it was made (false: too few
    // hearts, nothing spent) and how writing it went. A change made when
    // the write failed holds in memory for this session.
    struct HeartsChange {
        bool done = false;
        engine::WriteResult written = engine::WriteResult::done();
        explicit operator bool() const { return done; }
    };
    // Adds `delta` hearts (negative: spends them), kept within 0 to
    // max_hearts; not done, and nothing spent, when fewer than -delta are
    // held.
    [[nodiscard]] HeartsChange add_hearts(const std::string& path, int delta);
    // Spends `cost` hearts on adding `item` to the list under `list_key`
    // ("unlocked_tracks", "unlocked_states_isos"). Not done, and nothing
    // spent, when fewer hearts are held; done without spending when the item
    // is unlocked already.
    [[nodiscard]] HeartsChange unlock(const std::string& path, std::string_view list_key,
                                      const std::string& item, int cost);
    // Every key of settings.cfg the game reads or keeps: the table's, the
    // format version, the language, and those of older versions.
    static bool known_key(std::string_view key);
};

}  // namespace game
