#include "platform/web/FetchHttpClient.h"

#include <emscripten/emscripten.h>

#include <memory>

// The browser side, in library.js: each request's state waits in a table the
// game polls, so no call ever comes back into the game from a browser callback.
extern "C" {
int quandrel_fetch_start(const char* url, int connect_ms, int total_ms);
int quandrel_fetch_take(int id, int* status);
void quandrel_fetch_cancel(int id);
}

namespace platform {
namespace {

int milliseconds(double seconds) {
    return seconds > 0 ? static_cast<int>(seconds * 1000.0) : 1;
}

}  // namespace

FetchHttpClient::FetchHttpClient(double connect_timeout, double total_timeout)
    : connect_timeout_ms_(milliseconds(connect_timeout)),
      total_timeout_ms_(milliseconds(total_timeout)) {}

FetchHttpClient::~FetchHttpClient() {
    if (request_) quandrel_fetch_cancel(request_);
}

bool FetchHttpClient::request(const std::string& url) {
    if (request_) return false;
    if (!url.starts_with("https://") && !url.starts_with("http://")) return false;
    request_ = quandrel_fetch_start(url.c_str(), connect_timeout_ms_, total_timeout_ms_);
    return true;
}

void FetchHttpClient::poll() {
    if (!request_) return;
    int status = 0;
    const int code = quandrel_fetch_take(request_, &status);
    if (code == 0) return;
    request_ = 0;    // idle before the report, so the listener may start another
    switch (code) {  // the states of library.js
        case 1:
            complete(engine::HttpResult::Success, status);
            break;
        case 3:
            complete(engine::HttpResult::Timeout, 0);
            break;
        default:
            complete(engine::HttpResult::RequestFailed, 0);
            break;
    }
}

}  // namespace platform
