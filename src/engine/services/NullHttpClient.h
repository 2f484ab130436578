#pragma once

#include "engine/services/HttpClient.h"

namespace engine {

// The client of a platform without network access: every request starts
// and, at the next poll, ends as a connection failure, as with no network.
class NullHttpClient : public HttpClient {
public:
    bool request(const std::string& url) override;
    bool is_idle() const override { return !pending_; }
    void poll() override;

private:
    bool pending_ = false;
};

}  // namespace engine
