#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/services/AdService.h"
#include "engine/services/GamesService.h"
#include "engine/services/HttpClient.h"
#include "engine/services/Services.h"
#include "game/Console.h"
#include "game/GameServices.h"

namespace services_test {

// Collects the console lines of `services` while it lives (declare it after
// the scene, so that it goes first).
struct ConsoleCapture {
    std::vector<std::string> lines;
    explicit ConsoleCapture(engine::Services& services) : services_(services) {
        services_.set_console_sink([this](const std::string& l) { lines.push_back(l); });
    }
    ~ConsoleCapture() { services_.set_console_sink({}); }
    ConsoleCapture(const ConsoleCapture&) = delete;
    ConsoleCapture& operator=(const ConsoleCapture&) = delete;

private:
    engine::Services& services_;
};

// A games service that records every call, in order. attach() makes it the
// handle of a built scene's wrapper; handed to Services (set_games) before
// a scene is built, the scene takes it. It outlives the scenes that use it.
struct RecordingGames : engine::GamesService {
    std::vector<std::string> calls;     // "initialize", "sign_in", "show", ...
    std::vector<std::string> unlocked;  // identifiers
    std::vector<std::pair<std::string, int>> incremented;
    bool signed_in = true;
    const game::GameServices* wrapper = nullptr;

    ~RecordingGames() override {
        if (wrapper && wrapper->service == this)
            const_cast<game::GameServices*>(wrapper)->service = nullptr;
    }
    void attach(game::GameServices& gs) {
        gs.service = this;
        wrapper = &gs;
    }
    // The wrapper went with its scene (a reload): forget it.
    void detach() { wrapper = nullptr; }

    void initialize(bool popups, bool email, bool profile, const std::string& token) override {
        calls.push_back("initialize " + std::to_string(popups) + std::to_string(email) +
                        std::to_string(profile) + " '" + token + "'");
    }
    void sign_in() override { calls.push_back("sign_in"); }
    bool is_signed_in() const override { return signed_in; }
    void show_achievements() override { calls.push_back("show_achievements"); }
    void unlock_achievement(const std::string& id) override {
        unlocked.push_back(id);
        calls.push_back("unlock " + name_of(id));
    }
    void increment_achievement(const std::string& id, int steps) override {
        incremented.emplace_back(id, steps);
        calls.push_back("increment " + name_of(id) + " " + std::to_string(steps));
    }
    std::string name_of(const std::string& id) const {
        return wrapper ? wrapper->constant_name(id) : id;
    }

    // The unlocked achievements under their constant names.
    std::vector<std::string> unlocked_names() const {
        std::vector<std::string> out;
        for (const auto& id : unlocked) out.push_back(name_of(id));
        return out;
    }
};

// An advertising service whose answers a test sets and whose events a test
// sends; records the operations asked of it. Handed to Services (set_ads)
// by the test; it outlives the scenes that use it.
struct ScriptedAds : engine::AdService {
    bool initialised = false;
    bool loaded = false;
    std::vector<std::string> calls;

    bool is_initialized() const override { return initialised; }
    void initialize() override { calls.push_back("initialize"); }
    void request_user_consent() override { calls.push_back("request_user_consent"); }
    bool is_rewarded_ad_loaded() const override { return loaded; }
    void load_rewarded_ad() override { calls.push_back("load_rewarded_ad"); }
    void show_rewarded_ad() override { calls.push_back("show_rewarded_ad"); }
    void destroy_banner() override { calls.push_back("destroy_banner"); }

    // The service finished initialising.
    void complete_initialisation() {
        initialised = true;
        if (listener()) listener()->initialization_complete(0, "test");
    }
    // A rewarded advertisement finished loading.
    void finish_loading() {
        loaded = true;
        if (listener()) listener()->rewarded_ad_loaded();
    }
};

// An HTTP client whose requests a test ends by hand.
struct ScriptedHttp : engine::HttpClient {
    std::vector<std::string> urls;
    bool busy = false;
    bool refuse = false;  // request() cannot start

    bool request(const std::string& url) override {
        if (busy || refuse) return false;
        urls.push_back(url);
        busy = true;
        return true;
    }
    bool is_idle() const override { return !busy; }
    void poll() override {}
    void answer(engine::HttpResult result, int code) {
        busy = false;
        complete(result, code);
    }
};

}  // namespace services_test
