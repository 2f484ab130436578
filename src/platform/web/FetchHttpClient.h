#pragma once

#include <string>

#include "engine/services/HttpClient.h"

namespace platform {

// The HTTP client over the browser's fetch(): one GET at a time, moved on by
// poll() without ever blocking. The browser hides why a request failed (a
// refused connection, an unknown host, a refused certificate and a cross-origin
// answer without permission all look alike), so every such failure is reported
// as RequestFailed and never as an answer. A connect time limit runs until the
// response's headers arrive and a total time limit until its body is read;
// either ends the request as a Timeout. Only http and https addresses are
// accepted; the body is read and dropped.
class FetchHttpClient : public engine::HttpClient {
public:
    // Time limits in seconds.
    FetchHttpClient(double connect_timeout, double total_timeout);
    ~FetchHttpClient() override;
    FetchHttpClient(const FetchHttpClient&) = delete;
    FetchHttpClient& operator=(const FetchHttpClient&) = delete;

    bool request(const std::string& url) override;
    bool is_idle() const override { return request_ == 0; }
    void poll() override;

private:
    int request_ = 0;  // the browser-side id of the request under way, 0 when idle
    int connect_timeout_ms_;
    int total_timeout_ms_;
};

}  // namespace platform
