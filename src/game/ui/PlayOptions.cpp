#include "game/ui/PlayOptions.h"

#include <filesystem>
#include <system_error>

#include "engine/settings/ConfigFile.h"
#include "engine/ui/BaseButton.h"
#include "engine/ui/Label.h"
#include "game/App.h"
#include "game/RaceLauncher.h"
#include "game/ui/Texts.h"

namespace game {
namespace {

bool autosave_exists() {
    const std::string path = App::autosave_path();
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

// A stored value the way the screen shows it: strings as they are, anything
// else in its file form; "" when the key is absent.
std::string value_text(const engine::ConfigFile& file, std::string_view key) {
    const auto value = file.get_value(engine::ConfigFile::kSettingsSection, key);
    if (!value) return {};
    if (auto s = engine::as_string(*value)) return *s;
    return value->dump();
}

}  // namespace

PlayOptions::PlayOptions(std::string name) : engine::Control(std::move(name)) {
    set_mouse_filter(engine::MouseFilter::Ignore);
}

void PlayOptions::ready() {
    last_race_info_ = find_descendant<engine::Label>("L_LastRaceInfo");
    if (auto* b = find_descendant<engine::BaseButton>("B_ContinueRace"))
        b->pressed.connect([this] { continue_race(); });
    if (auto* b = find_descendant<engine::BaseButton>("B_NewRace"))
        b->pressed.connect([this] { new_race(); });
}

void PlayOptions::set_visible(bool on) {
    const bool changed = on != visible();
    engine::Control::set_visible(on);
    if (changed && is_ready()) visibility_changed();
}

std::string PlayOptions::last_race_info() const {
    engine::ConfigFile file;
    file.load(App::autosave_path());  // unreadable: both values stay empty
    return Texts::tr(this, "MAP_L") + " " + value_text(file, "current_lap") + "\n" +
           Texts::tr(this, "MARBLES_M") + ": " + value_text(file, "countries_left");
}

void PlayOptions::visibility_changed() {
    if (autosave_exists()) {
        if (last_race_info_) last_race_info_->set_text(last_race_info());
        return;
    }
    if (visible()) set_visible(false);
    if (parent())
        if (engine::Node* mode_settings = parent()->find("ModeSettings"))
            mode_settings->set_visible(true);
}

void PlayOptions::continue_race() {
    if (App* app = App::of(this)) RaceLauncher::continue_race(*app);
}

void PlayOptions::new_race() {
    set_visible(false);
    if (parent())
        if (engine::Node* mode_settings = parent()->find("ModeSettings"))
            mode_settings->set_visible(true);
    if (App* app = App::of(this)) app->delete_autosave();
}

}  // namespace game
