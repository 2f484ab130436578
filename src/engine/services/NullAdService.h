#pragma once

#include "engine/services/AdService.h"

namespace engine {

// The advertising service of a platform that has none: never initialised,
// never a loaded advertisement, every operation a no-op; the game then runs
// without the chest.
class NullAdService : public AdService {
public:
    bool is_initialized() const override { return false; }
    void initialize() override {}
    void request_user_consent() override {}
    bool is_rewarded_ad_loaded() const override { return false; }
    void load_rewarded_ad() override {}
    void show_rewarded_ad() override {}
    void destroy_banner() override {}
};

}  // namespace engine
