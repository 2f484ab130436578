#pragma once

#include <map>
#include <string>

namespace engine {
class Resources;
}

namespace game {

// The packaged configuration of the platform services (config/services.cfg):
// the connectivity probe's address and period, the HTTP client's time
// limits and the games service's achievement identifiers. Missing or
// unreadable values keep the defaults below.
struct ServicesConfig {
    static constexpr const char* config_path = "config/services.cfg";

    std::string probe_url;
    double check_internet_period = 30.0;  // s between two probes
    double connect_timeout = 10.0;        // s to reach the server
    double total_timeout = 20.0;          // s for a whole request
    // Identifier per achievement constant name ("a_quandrel" ...).
    std::map<std::string, std::string> achievements;

    // The packaged configuration of a store.
    static ServicesConfig load(const engine::Resources& resources);
    // The configuration in a settings text.
    static ServicesConfig parse(const std::string& text);
};

}  // namespace game
