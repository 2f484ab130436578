/*
 * Plays out a failed request with one flag that request() raises and poll() lowers.
 */
#include "engine/services/NullHttpClient.h"

namespace engine {

bool NullHttpClient::request(const std::string& url) {
    if (pending_ || url.empty()) return false;
    pending_ = true;
    return true;
}

void NullHttpClient::poll() {
    if (!pending_) return;
    // Lowered before the callback runs, so that the callback can start another request.
    pending_ = false;
    complete(HttpResult::CantConnect, 0);
}

}  // namespace engine
