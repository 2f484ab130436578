#pragma once

#include <functional>
#include <string>

#include "game/HttpClient.h"
#include "game/ProbeCounts.h"

namespace engine {
class Timer;
}

namespace game {

class HttpRequest;

// Asks a known address now and then whether the device is online; the first
// answer with 200 of each probe starts the advertising service, or, when it
// runs already, loads a rewarded advertisement.
class ConnectivityProbe {
public:
    // Probes `url` through `request`, again on every timeout of `timer`,
    // which is started with a period of `period` s (either may be nullptr).
    void attach(HttpRequest* request, engine::Timer* timer, std::string url, double period);
    // What load_ads() does once a rewarded advertisement is loaded: shows
    // the chest unless a race runs.
    void set_on_ad_loaded(std::function<void()> on_ad_loaded) {
        on_ad_loaded_ = std::move(on_ad_loaded);
    }

    // Starts a probe unless one is under way.
    void check();
    // A probe ended: result and HTTP response code.
    void completed(HttpResult result, int response_code);
    // Runs the ad-loaded action when a rewarded advertisement is loaded,
    // else asks the advertising service for one.
    void load_ads();

    // Probes started and answered, as the autosave keeps them.
    ProbeCounts& counts() { return counts_; }
    const ProbeCounts& counts() const { return counts_; }
    const std::string& url() const { return url_; }
    engine::Timer* timer() const { return timer_; }

private:
    HttpRequest* request_ = nullptr;
    engine::Timer* timer_ = nullptr;
    std::string url_;
    ProbeCounts counts_;
    std::function<void()> on_ad_loaded_;
};

}  // namespace game
