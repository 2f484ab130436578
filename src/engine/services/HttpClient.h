#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

// How a request ended.
enum class HttpResult {
    Success,        // an answer arrived (any response code)
    CantConnect,    // refused, unreachable, or no network at all
    CantResolve,    // the host name has no address
    Timeout,        // no complete answer within the client's time limits
    TlsError,       // the certificate or the secure channel was refused
    RequestFailed,  // any other failure
};

// A client for one GET at a time, never blocking: request() starts it, poll()
// (called every physics step) moves it on, and the completion callback
// reports the result and the HTTP response code (0 without an answer) on the
// game's thread, from inside poll(). Services makes the clients, from the front
// end's factory; without one (headless) the null client is made.
class HttpClient {
public:
    using Completion = std::function<void(HttpResult result, int response_code)>;
    using Factory = std::function<std::unique_ptr<HttpClient>()>;

    virtual ~HttpClient() = default;

    // Starts a GET of `url`; false when it could not be started (a request
    // is under way, or the address is unusable), and then nothing is reported.
    virtual bool request(const std::string& url) = 0;
    // True while no request is under way.
    virtual bool is_idle() const = 0;
    // Moves the request on; reports its completion when it has ended.
    virtual void poll() = 0;

    void set_completion(Completion completion) { completion_ = std::move(completion); }

protected:
    void complete(HttpResult result, int response_code) {
        if (completion_) completion_(result, response_code);
    }

private:
    Completion completion_;
};

}  // namespace engine
