/*
 * Makes the browser's fetch-based client, passing both time limits on in seconds.
 */
#include "platform/HttpBackend.h"

#include "platform/web/FetchHttpClient.h"

namespace platform {

std::unique_ptr<engine::HttpClient> make_http_client(double connect_timeout, double total_timeout) {
    return std::make_unique<FetchHttpClient>(connect_timeout, total_timeout);
}

}  // namespace platform
