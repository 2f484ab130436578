#include "game/AchievementRecord.h"

#include <chrono>
#include <ctime>
#include <utility>
#include <vector>

#include "engine/settings/ConfigFile.h"

namespace game {
namespace {

std::string key(std::string_view name, const char* part) {
    return std::string(name) + "_" + part;
}

}  // namespace

AchievementRecord::Entry AchievementRecord::read(const std::string& path, std::string_view name) {
    Entry e;
    engine::ConfigFile file;
    if (path.empty() || !file.load(path)) return e;
    const auto value = [&](const char* part) {
        return file.get_value(kSection, key(name, part), engine::Variant());
    };
    e.unlocked = engine::as_bool(value("unlocked")).value_or(false);
    e.when = engine::as_string(value("when")).value_or("");
    e.count = static_cast<int>(engine::as_int(value("count")).value_or(0));
    return e;
}

void AchievementRecord::unlock(const std::string& path, std::string_view name) {
    if (path.empty()) return;
    const Entry e = read(path, name);
    if (e.unlocked) return;
    engine::ConfigFile::write_keys(
        path, {{key(name, "unlocked"), true}, {key(name, "when"), now_utc()}}, kSection);
}

void AchievementRecord::increment(const std::string& path, std::string_view name, int steps,
                                  int goal) {
    if (path.empty() || steps <= 0) return;
    const Entry e = read(path, name);
    const int count = e.count + steps;
    std::vector<std::pair<std::string, engine::Variant>> values = {{key(name, "count"), count}};
    if (!e.unlocked && goal > 0 && count >= goal) {
        values.emplace_back(key(name, "unlocked"), true);
        values.emplace_back(key(name, "when"), now_utc());
    }
    engine::ConfigFile::write_keys(path, values, kSection);
}

std::string AchievementRecord::now_utc() {
    const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&t, &utc);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M", &utc);
    return buf;
}

}  // namespace game
