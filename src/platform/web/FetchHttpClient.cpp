#include "platform/web/FetchHttpClient.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <memory>

#include "game/ServicesConfig.h"

// The browser side keeps each request's state in a table the game polls, so no
// call ever comes back into the game from a browser callback.
// State codes: 0 under way, 1 answered, 2 failed, 3 timed out.
EM_JS(int, quandrel_fetch_start, (const char* url, int connect_ms, int total_ms), {
    const table = Module.quandrelFetches || (Module.quandrelFetches = {next : 1, requests : {}});
    const id = table.next++;
    const state = {code : 0, status : 0, timer : 0};
    const abort = new AbortController();
    state.cancel = () = > abort.abort();
    table.requests[id] = state;
    const end = (code, status) = > {
        if (state.code != 0) return;
        state.code = code;
        state.status = status;
        clearTimeout(state.timer);
        abort.abort();
    };
    const started = performance.now();
    state.timer = setTimeout(() = > end(3, 0), Math.min(connect_ms, total_ms));
    fetch(UTF8ToString(url), {
        method : "GET",
        cache : "no-store",
        credentials : "omit",
        redirect : "follow",
        signal : abort.signal
    })
        .then((response) = >
                           {
                               if (state.code != 0) return;
                               clearTimeout(state.timer);
                               const left = Math.max(1, total_ms - (performance.now() - started));
                               state.timer = setTimeout(() = > end(3, 0), left);
                               return response.arrayBuffer().then(() = > end(1, response.status));
                           })
        .catch(() = > end(2, 0));
    return id;
});

// The state code of request `id` (see above), its HTTP status in *status; a
// finished request is forgotten once read.
EM_JS(int, quandrel_fetch_take, (int id, int* status), {
    const table = Module.quandrelFetches;
    const state = table && table.requests[id];
    if (!state) return 2;
    if (state.code == 0) return 0;
    HEAP32[status >> 2] = state.status;
    delete table.requests[id];
    return state.code;
});

EM_JS(void, quandrel_fetch_cancel, (int id), {
    const table = Module.quandrelFetches;
    const state = table && table.requests[id];
    if (!state) return;
    state.code = 2;
    state.cancel();
    delete table.requests[id];
});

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
    request_ = 0;  // idle before the report, so the listener may start another
    switch (code) {
        case 1:
            complete(game::HttpResult::Success, status);
            break;
        case 3:
            complete(game::HttpResult::Timeout, 0);
            break;
        default:
            complete(game::HttpResult::RequestFailed, 0);
            break;
    }
}

void FetchHttpClient::install_as_default() {
    game::HttpClient::set_factory([] {
        const game::ServicesConfig cfg = game::ServicesConfig::load();
        return std::make_unique<FetchHttpClient>(cfg.connect_timeout, cfg.total_timeout);
    });
}

}  // namespace platform
