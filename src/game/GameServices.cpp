/*
 * Passes achievement reports to the platform's games service and keeps a copy of those it can name
 * in the settings file. Entering the tree loads the identifiers, and ready() then fetches the
 * service, registers this node as its listener and signs in. The identifiers have to be loaded
 * before the first report, since the local copy is filed under the name found through them. The
 * sign-in and save callbacks only print their outcome.
 */
#include "game/GameServices.h"

#include "engine/core/SceneTree.h"
#include "engine/services/Services.h"
#include "game/AchievementRecord.h"
#include "game/App.h"
#include "game/Console.h"
#include "game/ServicesConfig.h"

namespace game {

GameServices::GameServices(std::string name) : engine::Node(std::move(name)) {}

GameServices::~GameServices() {
    stop_listening();
}

void GameServices::load_ids() {
    const ServicesConfig cfg = ServicesConfig::load(tree()->resources());
    // A key the configuration lacks leaves its field as it was, which is empty at first.
    auto id = [&](const char* key, std::string& field) {
        const auto it = cfg.achievements.find(key);
        if (it != cfg.achievements.end()) field = it->second;
    };
    id("a_quandrel", a_quandrel);
    id("a_top100", a_top100);
    id("a_top50", a_top50);
    id("a_top10", a_top10);
    id("a_bronze", a_bronze);
    id("a_silver", a_silver);
    id("a_gold", a_gold);
    id("a_shopping", a_shopping);
    id("a_collector", a_collector);
    id("a_odds", a_odds);
    id("a_unlucky", a_unlucky);
}

std::string GameServices::constant_name(const std::string& id) const {
    const std::pair<const char*, const std::string*> all[] = {
        {"a_quandrel", &a_quandrel}, {"a_top100", &a_top100},     {"a_top50", &a_top50},
        {"a_top10", &a_top10},       {"a_bronze", &a_bronze},     {"a_silver", &a_silver},
        {"a_gold", &a_gold},         {"a_shopping", &a_shopping}, {"a_collector", &a_collector},
        {"a_odds", &a_odds},         {"a_unlucky", &a_unlucky}};
    // Unset identifiers are skipped, else an empty argument would match the first of them.
    for (const auto& [name, value] : all)
        if (!value->empty() && *value == id) return name;
    return {};
}

void GameServices::enter_tree() {
    // The identifiers come from the packaged configuration of this tree's store.
    load_ids();
}

void GameServices::ready() {
    service = tree()->services().games();
    if (!service) return;
    service->initialize(true, false, false, "");
    // Registered before signing in, so that the outcome reaches this node's callbacks.
    service->set_listener(this);
    sign_in();
}

void GameServices::exit_tree() {
    stop_listening();
}

void GameServices::stop_listening() {
    // Withdraws this node only while it is still the registered listener, so one set since then
    // stays. Both exit_tree() and the destructor come here, as the service must not keep a pointer
    // to a destroyed node.
    if (service && service->listener() == this) service->set_listener(nullptr);
}

void GameServices::sign_in() {
    if (service) service->sign_in();
}

void GameServices::show_achievements() {
    if (!service) return;
    if (service->is_signed_in()) {
        service->show_achievements();
        return;
    }
    // The achievements screen does not follow by itself: sign_in_succeeded() only prints, so the
    // player has to ask again.
    Console::print(*this, "Retrying to sign in");
    service->sign_in();
}

void GameServices::unlock_achievement(const std::string& achievement) {
    if (service) service->unlock_achievement(achievement);
    // The local record goes by constant name, not by identifier: one that matches no field is
    // reported to the service alone.
    const std::string name = constant_name(achievement);
    if (name.empty()) return;
    if (const auto written =
            AchievementRecord::unlock(App::settings_path(tree()->resources()), name);
        !written)
        record_failed.emit(written);
}

void GameServices::increment_achievement(const std::string& achievement, int step) {
    if (service) service->increment_achievement(achievement, step);
    const std::string name = constant_name(achievement);
    if (name.empty()) return;
    // The goal is counted afresh for each report and passed along whichever achievement is named.
    if (const auto written = AchievementRecord::increment(App::settings_path(tree()->resources()),
                                                          name, step, collector_goal());
        !written)
        record_failed.emit(written);
}

int GameServices::collector_goal() const {
    // Every subdivision marble of the catalogue.
    if (!game()) return 0;
    // Adds up the files of each folder: two folders with 50 and 13 files give 63.
    int n = 0;
    for (const auto& [folder, files] : game()->catalogue.state_scene_files())
        n += static_cast<int>(files.size());
    return n;
}

void GameServices::sign_in_succeeded(const std::string& /*account_id*/) {
    Console::print(*this, "Successful sign in");
}

void GameServices::sign_in_failed(int error_code) {
    Console::print(*this, "Failed to sign in with error code " + std::to_string(error_code));
}

void GameServices::game_saved() {
    Console::print(*this, "Game saved successfully");
}

void GameServices::game_save_failed() {
    Console::print(*this, "Failed to save game");
}

}  // namespace game
