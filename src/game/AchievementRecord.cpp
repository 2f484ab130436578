/*
 * Keeps the state of each achievement as separate keys in the settings file. The two writers give
 * ConfigFile::update a callback that reads the current state from the file it is handed, sets the
 * new values and returns whether there is anything to write. Reading and writing both decode
 * through entry_of, so a value that is missing or of the wrong kind gives the same default
 * everywhere.
 */
#include "game/AchievementRecord.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <limits>
#include <utility>
#include <vector>

#include "engine/settings/ConfigFile.h"

namespace game {
namespace {

std::string key(std::string_view name, const char* part) {
    return std::string(name) + "_" + part;
}

// An achievement's state as the store holds it.
AchievementRecord::Entry entry_of(const engine::ConfigFile& file, std::string_view name) {
    AchievementRecord::Entry e;
    const auto value = [&](const char* part) {
        return file.get_value(AchievementRecord::kSection, key(name, part), engine::Variant());
    };
    e.unlocked = engine::as_bool(value("unlocked")).value_or(false);
    e.when = engine::as_string(value("when")).value_or("");
    e.count = static_cast<int>(engine::as_int(value("count")).value_or(0));
    return e;
}

}  // namespace

// Both change the file as one step under its folder's lock: two copies of
// the game counting steps at once add up.
engine::WriteResult AchievementRecord::unlock(const std::string& path, std::string_view name) {
    // Without a path there is nowhere to keep the record; that counts as success, so the caller
    // has no failure to report.
    if (path.empty()) return engine::WriteResult::done();
    return engine::ConfigFile::update(path, [&](engine::ConfigFile& file) {
        // Leaving before any value is set keeps the time of the first unlock when the same
        // achievement is reported again.
        if (entry_of(file, name).unlocked) return false;
        file.set_value(kSection, key(name, "unlocked"), true);
        file.set_value(kSection, key(name, "when"), now_utc());
        return true;
    });
}

engine::WriteResult AchievementRecord::increment(const std::string& path, std::string_view name,
                                                 int steps, int goal) {
    if (path.empty() || steps <= 0) return engine::WriteResult::done();
    return engine::ConfigFile::update(path, [&](engine::ConfigFile& file) {
        const Entry e = entry_of(file, name);
        // The sum is made in long long and capped, so a stored 2147483647 plus 1 stays 2147483647
        // instead of overflowing int.
        const int count = static_cast<int>(std::min<long long>(
            static_cast<long long>(e.count) + steps, std::numeric_limits<int>::max()));
        file.set_value(kSection, key(name, "count"), count);
        // Steps may jump past the goal: a count of 48 plus 5 with goal 50 gives 53 and unlocks.
        // Once unlocked, later steps still raise the count but leave the time alone.
        if (!e.unlocked && goal > 0 && count >= goal) {
            file.set_value(kSection, key(name, "unlocked"), true);
            file.set_value(kSection, key(name, "when"), now_utc());
        }
        return true;
    });
}

AchievementRecord::Entry AchievementRecord::read(const std::string& path, std::string_view name) {
    engine::ConfigFile file;
    if (path.empty() || !file.load(path)) return {};
    return entry_of(file, name);
}

std::string AchievementRecord::now_utc() {
    const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    // gmtime_r writes into the caller's own tm, so no static buffer is shared between threads.
    gmtime_r(&t, &utc);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M", &utc);
    return buf;
}

}  // namespace game
