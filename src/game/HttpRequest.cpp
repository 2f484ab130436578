/*
 * Wraps an HTTP client in a scene node and passes its completions on as the request_completed
 * signal. Results depend on the node's physics steps, which poll the client.
 */
#include "game/HttpRequest.h"

#include "engine/core/SceneTree.h"
#include "engine/services/Services.h"

namespace game {

HttpRequest::HttpRequest(std::string name) : engine::Node(std::move(name)) {
    set_pause_mode(engine::PauseMode::Always);
    set_physics_processing(true);
}

void HttpRequest::enter_tree() {
    // The platform's client, unless a test or the front end gave one already.
    if (!client_) set_client(tree()->services().create_http_client());
}

bool HttpRequest::request(const std::string& url) {
    return client_ && client_->request(url);
}

bool HttpRequest::is_idle() const {
    return !client_ || client_->is_idle();
}

// Each client taken gets the completion handler here, whether given from outside or made in
// enter_tree(), so listeners of request_completed need not know which one is in use.
void HttpRequest::set_client(std::unique_ptr<engine::HttpClient> client) {
    client_ = std::move(client);
    if (client_)
        client_->set_completion(
            [this](engine::HttpResult result, int code) { request_completed.emit(result, code); });
}

void HttpRequest::physics_process(double /*dt*/) {
    if (client_) client_->poll();
}

}  // namespace game
