#pragma once

#include <memory>

#include "engine/services/HttpClient.h"

namespace platform {

// The platform's HTTP client, with time limits in seconds: libcurl on a
// desktop (net/), the browser's fetch in a page (web/).
std::unique_ptr<engine::HttpClient> make_http_client(double connect_timeout, double total_timeout);

}  // namespace platform
