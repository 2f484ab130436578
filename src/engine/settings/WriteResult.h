#pragma once

#include <string>
#include <utility>

namespace engine {

// How writing a file went: done, or failed with a reason a person can act on
// ("cannot create a temporary file beside '/data/settings.cfg': No space left
// on device"). The store's writes return it; the game's writers check it and
// report what failed.
class WriteResult {
public:
    static WriteResult done() { return WriteResult(); }
    // A failure; an empty reason still reads as one.
    static WriteResult failed(std::string reason) {
        WriteResult r;
        r.failed_ = true;
        r.reason_ = reason.empty() ? "the write failed" : std::move(reason);
        return r;
    }

    bool ok() const { return !failed_; }
    explicit operator bool() const { return ok(); }
    // Why it failed; empty when it did not.
    const std::string& reason() const { return reason_; }

private:
    WriteResult() = default;
    bool failed_ = false;
    std::string reason_;
};

}  // namespace engine
