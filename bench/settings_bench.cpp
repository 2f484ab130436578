// A settings file of 40,000 keys (a hand-edited or runaway file): reading it
// as start-up does (goal: well under 100 ms), and one writer's
// read-set-write of a key into it (the same goal). Both grow linearly with
// the number of keys; the argument is that number.

#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/settings/ConfigFile.h"

namespace {

namespace fs = std::filesystem;

// A settings file of `keys` keys of the game's kinds of values, in a folder
// of its own.
struct BigSettingsFile {
    fs::path dir = fs::temp_directory_path() / "quandrel_settings_bench";
    std::string path = (dir / "settings.cfg").string();

    explicit BigSettingsFile(int keys) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        engine::ConfigFile file;
        for (int i = 0; i < keys; ++i) {
            const std::string key = "key_" + std::to_string(i);
            switch (i % 4) {
                case 0:
                    file.set_value("Settings", key, i);
                    break;
                case 1:
                    file.set_value("Settings", key, i * 0.5);
                    break;
                case 2:
                    file.set_value("Settings", key, "FRA");
                    break;
                default:
                    file.set_value("Settings", key, engine::Variant::array({"1", "2"}));
                    break;
            }
        }
        file.save(path);
    }
    ~BigSettingsFile() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

void BM_SettingsLoad(benchmark::State& state) {
    const BigSettingsFile big(static_cast<int>(state.range(0)));
    std::size_t keys = 0;
    for (auto _ : state) {
        engine::ConfigFile file;
        file.load(big.path);
        // Start-up walks every key and reads its value.
        for (const auto& key : file.section_keys(engine::ConfigFile::kSettingsSection))
            keys += file.get_value(engine::ConfigFile::kSettingsSection, key) ? 1 : 0;
        benchmark::DoNotOptimize(keys);
    }
    state.counters["keys"] = static_cast<double>(state.range(0));
}

void BM_SettingsWriteKey(benchmark::State& state) {
    const BigSettingsFile big(static_cast<int>(state.range(0)));
    int hearts = 0;
    for (auto _ : state) engine::ConfigFile::write_keys(big.path, {{"hearts", ++hearts}});
}

}  // namespace

BENCHMARK(BM_SettingsLoad)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SettingsWriteKey)->Arg(40000)->Unit(benchmark::kMillisecond);
