/*
 * Runs one HTTP GET at a time on libcurl's multi interface. request() sets up an easy handle and
 * adds it to the multi handle, repeated poll() calls move it on, and finish() frees it and reports
 * the outcome. A non-null easy_ marks a request under way, so nothing progresses or is reported
 * unless poll() keeps being called.
 */
#include "platform/net/CurlHttpClient.h"

#include <curl/curl.h>

#include <memory>

namespace platform {
namespace {

// Returning the full byte count tells libcurl the data was consumed; a smaller number would abort
// the transfer.
size_t discard_body(char* /*data*/, size_t size, size_t count, void* /*user*/) {
    return size * count;
}

CURLM* multi(void* p) {
    return static_cast<CURLM*>(p);
}

CURL* easy(void* p) {
    return static_cast<CURL*>(p);
}

// Success means the exchange completed, whatever the server answered: a 404 is Success with
// response code 404.
engine::HttpResult result_of(int code) {
    switch (static_cast<CURLcode>(code)) {
        case CURLE_OK:
            return engine::HttpResult::Success;
        case CURLE_COULDNT_CONNECT:
            return engine::HttpResult::CantConnect;
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
            return engine::HttpResult::CantResolve;
        case CURLE_OPERATION_TIMEDOUT:
            return engine::HttpResult::Timeout;
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_CERTPROBLEM:
            return engine::HttpResult::TlsError;
        default:
            return engine::HttpResult::RequestFailed;
    }
}

// 2.5 s gives 2500. Zero or less gives 1 ms, because libcurl reads 0 as its default limit or none.
long milliseconds(double seconds) {
    return seconds > 0 ? static_cast<long>(seconds * 1000.0) : 1;
}

}  // namespace

CurlHttpClient::CurlHttpClient(double connect_timeout, double total_timeout)
    : connect_timeout_ms_(milliseconds(connect_timeout)),
      total_timeout_ms_(milliseconds(total_timeout)) {
    // The static runs libcurl's global setup once per process. If it failed, multi_ stays null and
    // request() refuses.
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (initialised) multi_ = curl_multi_init();
}

CurlHttpClient::~CurlHttpClient() {
    // A request under way is dropped without a report. The easy handle leaves the multi handle
    // before either is freed.
    if (easy_) {
        curl_multi_remove_handle(multi(multi_), easy(easy_));
        curl_easy_cleanup(easy(easy_));
    }
    if (multi_) curl_multi_cleanup(multi(multi_));
}

bool CurlHttpClient::request(const std::string& url) {
    if (!multi_ || easy_) return false;
    if (!url.starts_with("https://") && !url.starts_with("http://")) return false;
    CURL* e = curl_easy_init();
    if (!e) return false;
    // libcurl copies the string, so `url` need not outlive this call.
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, connect_timeout_ms_);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, total_timeout_ms_);
    // Keeps libcurl from using signals for its timeouts, which would be unsafe with several
    // threads.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, discard_body);
    if (curl_multi_add_handle(multi(multi_), e) != CURLM_OK) {
        curl_easy_cleanup(e);
        return false;
    }
    easy_ = e;
    return true;
}

void CurlHttpClient::poll() {
    if (!easy_) return;
    int running = 0;
    if (curl_multi_perform(multi(multi_), &running) != CURLM_OK) {
        // This code has no case of its own in result_of(), so it is reported as RequestFailed.
        finish(CURLE_FAILED_INIT);
        return;
    }
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi(multi_), &left)) {
        if (msg->msg == CURLMSG_DONE && msg->easy_handle == easy(easy_)) {
            finish(msg->data.result);
            // Removing the handle invalidates `msg`, and the listener may have started a new
            // request, so the loop must not go on.
            return;
        }
    }
}

void CurlHttpClient::finish(int curl_code) {
    long response = 0;
    // The response code must be read before the handle is freed; it stays 0 if no answer came.
    curl_easy_getinfo(easy(easy_), CURLINFO_RESPONSE_CODE, &response);
    curl_multi_remove_handle(multi(multi_), easy(easy_));
    curl_easy_cleanup(easy(easy_));
    easy_ = nullptr;  // idle before the report, so the listener may start another
    complete(result_of(curl_code), static_cast<int>(response));
}

}  // namespace platform
