/*
 * Turns the packaged settings text into a ServicesConfig, starting from the defaults and
 * overwriting a field only when its value is usable. A missing file gives the plain defaults.
 */
#include "game/ServicesConfig.h"

#include "engine/resources/Resources.h"
#include "engine/settings/ConfigFile.h"

namespace game {

ServicesConfig ServicesConfig::load(const engine::Resources& resources) {
    const auto text = resources.read_text(config_path);
    return text ? parse(*text) : ServicesConfig{};
}

ServicesConfig ServicesConfig::parse(const std::string& text) {
    ServicesConfig out;
    engine::ConfigFile cfg;
    cfg.parse(text);
    const auto section = engine::ConfigFile::kSettingsSection;
    // Zero, negative and non-numeric values leave the field alone: a connect_timeout of 0 or -5
    // stays at 10 seconds.
    auto real = [&](const char* key, double& field) {
        if (const auto v = cfg.get_value(section, key))
            if (const auto r = engine::as_real(*v); r && *r > 0) field = *r;
    };
    if (const auto v = cfg.get_value(section, "probe_url"))
        if (const auto s = engine::as_string(*v)) out.probe_url = *s;
    real("check_internet_period", out.check_internet_period);
    real("connect_timeout", out.connect_timeout);
    real("total_timeout", out.total_timeout);
    // The keys are not known beforehand, so the section is walked; an entry that is not a string
    // is skipped without dropping the others.
    for (const auto& key : cfg.section_keys("Achievements"))
        if (const auto v = cfg.get_value("Achievements", key))
            if (const auto s = engine::as_string(*v)) out.achievements[key] = *s;
    return out;
}

}  // namespace game
