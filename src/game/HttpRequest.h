#pragma once

#include <memory>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/Signal.h"
#include "engine/services/HttpClient.h"

namespace game {

// The HTTP client of the game scene (a child of App named HTTPRequest): owns
// the platform's client (made from the tree's services on entering it) and polls it every physics
// step, also while the game is paused, so that a request under way always ends.
class HttpRequest : public engine::Node {
public:
    explicit HttpRequest(std::string name = "HTTPRequest");
    std::string_view type_name() const override { return "Node"; }

    // Starts a GET; false when it could not be started.
    bool request(const std::string& url);
    bool is_idle() const;
    // Replaces the client (tests, or a platform that builds its own).
    void set_client(std::unique_ptr<engine::HttpClient> client);

    // A request ended: result and HTTP response code (0 without an answer).
    engine::Signal<engine::HttpResult, int> request_completed;

    void enter_tree() override;
    void physics_process(double dt) override;

private:
    std::unique_ptr<engine::HttpClient> client_;
};

}  // namespace game
