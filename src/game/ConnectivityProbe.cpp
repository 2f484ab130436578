/*
 * Each timer tick sends one HTTP request if the last one has ended. A successful answer with code
 * 200 initializes the advertising service when it is not yet running, and otherwise asks it for a
 * rewarded ad or, once one is loaded, runs the callback.
 */
#include "game/ConnectivityProbe.h"

#include "engine/time/Timer.h"
#include "game/AdService.h"
#include "game/HttpRequest.h"

namespace game {

void ConnectivityProbe::attach(HttpRequest* request, engine::Timer* timer, std::string url,
                               double period) {
    request_ = request;
    timer_ = timer;
    url_ = std::move(url);
    if (timer_) {
        timer_->timeout.connect([this] { check(); });
        timer_->start(period);
    }
    if (request_)
        request_->request_completed.connect(
            [this](HttpResult result, int code) { completed(result, code); });
}

void ConnectivityProbe::check() {
    if (!request_ || !request_->is_idle()) return;
    if (request_->request(url_)) counts_.started += 1;
}

// With 3 probes started and 3 answered, a further 200 is dropped, so one probe cannot count twice.
void ConnectivityProbe::completed(HttpResult result, int response_code) {
    if (result != HttpResult::Success || response_code != 200 ||
        counts_.answered >= counts_.started)
        return;
    counts_.answered += 1;
    AdService& ads = AdService::get();
    if (ads.is_initialized())
        load_ads();
    else
        ads.initialize();
}

void ConnectivityProbe::load_ads() {
    AdService& ads = AdService::get();
    if (!ads.is_rewarded_ad_loaded()) {
        ads.load_rewarded_ad();
        return;
    }
    if (on_ad_loaded_) on_ad_loaded_();
}

}  // namespace game
