#pragma once

#include <string>

#include "engine/services/HttpClient.h"

namespace platform {

// The HTTP client over libcurl's multi interface: one GET at a time, moved
// on by poll() without ever blocking. Certificates and host names are always
// verified for https; a connect time limit and a total time limit make a
// server that never answers end as a Timeout. Only http and https addresses
// are accepted. The body is read and dropped.
class CurlHttpClient : public engine::HttpClient {
public:
    // Time limits in seconds.
    CurlHttpClient(double connect_timeout, double total_timeout);
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    bool request(const std::string& url) override;
    bool is_idle() const override { return easy_ == nullptr; }
    void poll() override;

private:
    void finish(int curl_code);

    void* multi_ = nullptr;  // CURLM*
    void* easy_ = nullptr;   // CURL* of the request under way
    long connect_timeout_ms_;
    long total_timeout_ms_;
};

}  // namespace platform
