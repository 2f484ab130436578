#pragma once

#include <string>

namespace engine {

// The events of an advertising service, reported on the game's thread.
class AdListener {
public:
    virtual ~AdListener() = default;

    virtual void initialization_complete(int status, const std::string& adapter_name) = 0;
    virtual void banner_loaded() = 0;
    virtual void banner_failed_to_load(int error_code) = 0;
    virtual void banner_opened() = 0;
    virtual void banner_clicked() = 0;
    virtual void banner_closed() = 0;
    virtual void banner_recorded_impression() = 0;
    virtual void banner_destroyed() = 0;
    virtual void rewarded_ad_failed_to_load(int error_code) = 0;
    virtual void rewarded_ad_loaded() = 0;
    virtual void rewarded_ad_failed_to_show(int error_code) = 0;
    virtual void rewarded_ad_opened() = 0;
    virtual void rewarded_ad_closed() = 0;
    // Once per completed viewing; the game ignores currency and amount.
    virtual void user_earned_reward(const std::string& currency, int amount) = 0;
};

// A platform's advertising service, rewarded video advertisements only: the
// operations the game uses and no others. The front end hands its service to Services;
// without one the null service answers no and does nothing.
class AdService {
public:
    virtual ~AdService() = default;

    virtual bool is_initialized() const = 0;
    // Permission to initialise; the service reports initialization_complete.
    virtual void initialize() = 0;
    // Asks the user for advertising consent as the service requires.
    virtual void request_user_consent() = 0;
    virtual bool is_rewarded_ad_loaded() const = 0;
    virtual void load_rewarded_ad() = 0;
    virtual void show_rewarded_ad() = 0;
    virtual void destroy_banner() = 0;

    // Where the events go (not owned; nullptr stops them).
    void set_listener(AdListener* listener) { listener_ = listener; }
    AdListener* listener() const { return listener_; }

private:
    AdListener* listener_ = nullptr;
};

}  // namespace engine
