#include "game/GameSettings.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <type_traits>
#include <variant>

#include "engine/settings/ConfigFile.h"
#include "engine/settings/FolderLock.h"

namespace game {
namespace {

using Member =
    std::variant<int GameSettings::*, double GameSettings::*, bool GameSettings::*,
                 std::string GameSettings::*, std::optional<std::string> GameSettings::*,
                 std::vector<std::string> GameSettings::*, std::optional<int> GameSettings::*,
                 std::optional<std::vector<std::string>> GameSettings::*>;

// How a boolean is stored: true/false, or 1/0 read as any truth value.
enum class BoolForm { Boolean, Number };

// One key of settings.cfg: the field it holds and, for numbers, the range a
// value read is brought into.
struct SettingsKey {
    std::string_view key;
    Member member;
    double lo = 0;
    double hi = 0;
    BoolForm bool_form = BoolForm::Boolean;
};

constexpr double kIntMax = std::numeric_limits<int>::max();

// "version" and "language" are not here: the format version is the game's
// and the language the localisation's. Race progress is not here either: it
// lives in the autosave only.
const SettingsKey kSettingsKeys[] = {
    {"hearts", &GameSettings::hearts, 0, GameSettings::max_hearts},
    {"ob_presets_idx", &GameSettings::saved_presets_idx, 0, 8},
    {"selected_isos", &GameSettings::saved_selected_isos},
    {"sel_country_iso", &GameSettings::sel_country_iso},
    {"sel_track_id", &GameSettings::sel_track_id},
    {"unlocked_tracks", &GameSettings::unlocked_tracks},
    {"unlocked_states_isos", &GameSettings::unlocked_states_isos},
    // The upper end is the mode settings' slider's, applied with it.
    {"elim_per_lap", &GameSettings::elim_per_lap, 1, kIntMax},
    {"random_tracks", &GameSettings::random_tracks, 0, 0, BoolForm::Number},
    {"highlight_country", &GameSettings::highlight_country},
    {"music_volume", &GameSettings::music_volume, 0, 100},
    {"sfx_volume", &GameSettings::sfx_volume, 0, 100},
    {"slow_motion", &GameSettings::slow_motion},
};

// Keys older versions of the game stored in settings.cfg that this one no
// longer reads: kept in the file, never reported as unknown.
constexpr std::string_view kRetiredKeys[] = {
    "watch_speed",  // the speed a race is watched at; each race's own now (the autosave)
};

// A field's value type: the field's own, or the one its optional holds.
template <typename T>
struct ValueOf {
    using type = T;
};
template <typename T>
struct ValueOf<std::optional<T>> {
    using type = T;
};

// The value a key's field takes from `v`: nullopt when `v` has another type,
// a number brought into the key's range.
template <typename T>
std::optional<T> parse(const engine::Variant& v, const SettingsKey& k) {
    if constexpr (std::is_same_v<T, int>)
        return engine::as_int_clamped(v, static_cast<int>(k.lo), static_cast<int>(k.hi));
    else if constexpr (std::is_same_v<T, double>)
        return engine::as_real_clamped(v, k.lo, k.hi);
    else if constexpr (std::is_same_v<T, bool>)
        return k.bool_form == BoolForm::Number ? engine::as_truth(v) : engine::as_bool(v);
    else if constexpr (std::is_same_v<T, std::string>)
        return engine::as_string(v);
    else
        return engine::as_string_list(v);
}

void read_into(GameSettings& s, const SettingsKey& k, const engine::Variant& v) {
    std::visit(
        [&](auto member) {
            auto& field = s.*member;
            using Value = typename ValueOf<std::remove_reference_t<decltype(field)>>::type;
            if (auto value = parse<Value>(v, k)) field = std::move(*value);
        },
        k.member);
}

// The stored form of one field; nullopt for an unset optional other than
// the followed marble, which is stored as "" when none is followed.
std::optional<engine::Variant> stored(const GameSettings& s, const SettingsKey& k) {
    return std::visit(
        [&](auto member) -> std::optional<engine::Variant> {
            const auto& field = s.*member;
            using Field = std::remove_cvref_t<decltype(field)>;
            if constexpr (std::is_same_v<Field, bool>) {
                if (k.bool_form == BoolForm::Number) return engine::Variant(field ? 1 : 0);
                return engine::Variant(field);
            } else if constexpr (std::is_same_v<Field, std::optional<std::string>>) {
                return engine::Variant(field.value_or(""));
            } else if constexpr (std::is_same_v<Field, std::optional<int>> ||
                                 std::is_same_v<Field, std::optional<std::vector<std::string>>>) {
                if (!field) return std::nullopt;
                return engine::Variant(*field);
            } else {
                return engine::Variant(field);
            }
        },
        k.member);
}

}  // namespace

GameSettings::Loaded GameSettings::load(const std::string& path) {
    using engine::ConfigFile;
    ConfigFile file;
    if (!path.empty()) {
        // Under the folder's lock, so that a file another process has just
        // written is never the one moved aside.
        const engine::FolderLock lock(path);
        std::error_code ec;
        const bool present = std::filesystem::exists(std::filesystem::symlink_status(path, ec));
        const bool read = file.load(path);
        if (lock.locked() && present &&
            (!read ||
             (file.skipped_lines() > 0 && file.section_keys(ConfigFile::kSettingsSection).empty())))
            ConfigFile::set_aside(path);
    }
    Loaded loaded;
    const auto section = ConfigFile::kSettingsSection;
    for (const auto& key : file.section_keys(section)) {
        const auto value = file.get_value(section, key);
        if (!value || key == "version") continue;
        if (key == "language") {
            if (auto locale = engine::as_string(*value)) loaded.language = std::move(*locale);
            continue;
        }
        if (!assign(key, *value) && !known_key(key)) loaded.unknown_keys.push_back(key);
    }
    return loaded;
}

bool GameSettings::known_key(std::string_view key) {
    if (key == "version" || key == "language") return true;
    for (const SettingsKey& k : kSettingsKeys)
        if (k.key == key) return true;
    for (const std::string_view retired : kRetiredKeys)
        if (retired == key) return true;
    return false;
}

bool GameSettings::assign(std::string_view key, const engine::Variant& value) {
    for (const SettingsKey& k : kSettingsKeys) {
        if (k.key != key) continue;
        read_into(*this, k, value);
        return true;
    }
    return false;
}

std::vector<std::pair<std::string, engine::Variant>> GameSettings::values(
    std::initializer_list<std::string_view> keys) const {
    std::vector<std::pair<std::string, engine::Variant>> out;
    auto add = [&](const SettingsKey& k) {
        if (auto v = stored(*this, k)) out.emplace_back(std::string(k.key), std::move(*v));
    };
    if (keys.size() == 0)
        for (const SettingsKey& k : kSettingsKeys) add(k);
    for (std::string_view key : keys)
        for (const SettingsKey& k : kSettingsKeys)
            if (k.key == key) add(k);
    return out;
}

engine::WriteResult GameSettings::save(const std::string& path,
                                       std::initializer_list<std::string_view> keys) const {
    if (path.empty()) return engine::WriteResult::done();
    return engine::ConfigFile::write_keys(path, values(keys));
}

namespace {

// The list field a key names (unlocked_tracks, unlocked_states_isos), or
// nullptr (no key: hearts alone).
template <typename Settings>
auto* list_field(Settings& s, std::string_view key) {
    return key == "unlocked_tracks"        ? &s.unlocked_tracks
           : key == "unlocked_states_isos" ? &s.unlocked_states_isos
                                           : nullptr;
}

// Takes the hearts and the list `list_key` from the file's store where it
// holds them.
void read_economy(const engine::ConfigFile& store, std::string_view list_key, GameSettings& s) {
    const auto section = engine::ConfigFile::kSettingsSection;
    if (const auto v = store.get_value(section, "hearts")) s.assign("hearts", *v);
    if (list_field(s, list_key))
        if (const auto v = store.get_value(section, list_key)) s.assign(list_key, *v);
}

void write_economy(const GameSettings& s, std::string_view list_key, engine::ConfigFile& store) {
    const auto section = engine::ConfigFile::kSettingsSection;
    store.set_value(section, "hearts", s.hearts);
    if (const auto* list = list_field(s, list_key)) store.set_value(section, list_key, *list);
}

// Spends `cost` hearts (negative: earns) on `item` of the list `list_key`
// (none: hearts alone). False when fewer are held; nothing then changes.
// Whether anything changed goes to `changed`.
bool spend(GameSettings& s, std::string_view list_key, const std::string& item, int cost,
           bool& changed) {
    changed = false;
    std::vector<std::string>* list = list_field(s, list_key);
    if (list && std::find(list->begin(), list->end(), item) != list->end()) return true;
    if (s.hearts < cost) return false;
    s.hearts = static_cast<int>(std::clamp<long long>(static_cast<long long>(s.hearts) - cost, 0,
                                                      GameSettings::max_hearts));
    if (list) list->push_back(item);
    changed = true;
    return true;
}

}  // namespace

GameSettings::HeartsChange GameSettings::add_hearts(const std::string& path, int delta) {
    return unlock(path, {}, {}, -delta);
}

GameSettings::HeartsChange GameSettings::unlock(const std::string& path, std::string_view list_key,
                                                const std::string& item, int cost) {
    HeartsChange result;
    bool changed = false;
    if (path.empty()) {
        result.done = spend(*this, list_key, item, cost, changed);
        return result;
    }
    // Keys the file lacks keep the values in memory (what start-up read).
    GameSettings file_state = *this;
    bool ran = false;
    result.written = engine::ConfigFile::update(path, [&](engine::ConfigFile& store) {
        ran = true;
        read_economy(store, list_key, file_state);
        result.done = spend(file_state, list_key, item, cost, changed);
        if (changed) write_economy(file_state, list_key, store);
        return changed;
    });
    // The file could not be read under the folder's lock: the change is made
    // in memory alone, as with any write that fails.
    if (!ran) {
        result.done = spend(*this, list_key, item, cost, changed);
        return result;
    }
    hearts = file_state.hearts;
    if (auto* list = list_field(*this, list_key)) *list = *list_field(file_state, list_key);
    return result;
}

std::vector<std::string_view> GameSettings::keys() {
    std::vector<std::string_view> out;
    for (const SettingsKey& k : kSettingsKeys) out.push_back(k.key);
    return out;
}

}  // namespace game
